// The page's side of the game, linked into gearfall.js: the data folder kept in IndexedDB, the
// services the C++ asks for (Module.gearfall...), and figures for the tests. Under node (headless
// test runs) the data folder stays in memory.
var gearfallStore = {mounted: false, running: false, again: false, stored: 0};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (ENVIRONMENT_IS_NODE || typeof indexedDB === 'undefined') return;
  // The save is read at start-up: the folder is filled from IndexedDB before main() runs.
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  gearfallStore.mounted = true;
  addRunDependency('gearfall-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('gearfall: cannot read the stored data folder: ' + error);
    removeRunDependency('gearfall-data');
  });
});

// After each finished write (temporary file, then rename): one copy to IndexedDB at a time, and
// one more after it when writes came meanwhile.
Module.gearfallPersist = function () {
  if (!gearfallStore.mounted) return;
  if (gearfallStore.running) {
    gearfallStore.again = true;
    return;
  }
  gearfallStore.running = true;
  FS.syncfs(false, function (error) {
    gearfallStore.running = false;
    if (error) console.error('gearfall: cannot store the data folder: ' + error);
    else gearfallStore.stored++;
    if (gearfallStore.again) {
      gearfallStore.again = false;
      Module.gearfallPersist();
    }
  });
};
Module.gearfallStoredWrites = function () {
  return gearfallStore.running || gearfallStore.again ? -1 : gearfallStore.stored;
};

// Web addresses only: nothing the game is handed can run script in the page.
Module.gearfallOpenAddress = function (url) {
  if (!/^https?:\/\//i.test(url)) {
    console.warn('gearfall: not opening ' + url + ': only http and https addresses open');
    return;
  }
  window.open(url, '_blank', 'noopener');
};

Module.gearfallSetClipboard = function (text) {
  if (!navigator.clipboard) return;
  navigator.clipboard.writeText(text).catch(function (error) {
    console.warn('gearfall: clipboard refused the text: ' + error);
  });
};

Module.gearfallVibrate = function (milliseconds) {
  if (typeof navigator !== 'undefined' && navigator.vibrate) navigator.vibrate(milliseconds);
};

// Time from navigation to the first drawn frame, and the time spent inside frames.
Module.gearfallFrames = {first: 0, count: 0, totalMs: 0, maxMs: 0};
Module.gearfallFrameDone = function (milliseconds) {
  var frames = Module.gearfallFrames;
  if (frames.count === 0) frames.first = performance.now();
  frames.count++;
  frames.totalMs += milliseconds;
  if (milliseconds > frames.maxMs) frames.maxMs = milliseconds;
};

// Browsers start sound only inside a user gesture, and a touch that began counts only once it
// ends: the first lifted finger, click or key resumes the audio.
if (typeof document !== 'undefined') {
  var gearfallResumeSound = function () {
    if (typeof AL === 'undefined' || !AL.currentCtx) return;
    var audio = AL.currentCtx.audioCtx;
    if (audio.state === 'running') return;
    audio.resume();
  };
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, gearfallResumeSound, true);
  });
}
