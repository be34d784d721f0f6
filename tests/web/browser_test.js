// The browser build on an emulated phone (390 x 844 CSS pixels, touch, device scale 3) in Debian's
// headless Chromium: it draws, the finger starts a level and steers the ship, a hidden page pauses
// the level, the autopilot wins a level, and a reload keeps the progress. Prints the figures.
// Usage: node browser_test.js WEB_FOLDER
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kBrowsers = ['/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];
const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kTypes = {'.html': 'text/html', '.json': 'application/json', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream'};

function fail(message) {
  console.error('web: browser test FAILED: ' + message);
  process.exit(1);
}

function check(condition, message) {
  if (!condition) fail(message);
}

// A static server for the build folder on a free port of 127.0.0.1.
function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
    const file = path.join(folder, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// RGB(A) rows of an 8-bit PNG (what Chromium's screenshots are).
function decodePng(buffer) {
  const width = buffer.readUInt32BE(16);
  const height = buffer.readUInt32BE(20);
  const channels = buffer[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    if (buffer.toString('ascii', at + 4, at + 8) === 'IDAT') chunks.push(buffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = left + up - upLeft;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - upLeft)
        ? left : Math.abs(p - up) <= Math.abs(p - upLeft) ? up : upLeft;
      const predictor = [0, left, up, (left + up) >> 1, paeth][filter];
      pixels[y * stride + x] = (value + predictor) & 0xff;
    }
  }
  return {width, height, channels, pixels};
}

function distinctColours(png) {
  const colours = new Set();
  for (let i = 0; i < png.pixels.length && colours.size < 64; i += png.channels * 7) {
    colours.add((png.pixels[i] << 16) | (png.pixels[i + 1] << 8) | png.pixels[i + 2]);
  }
  return colours.size;
}

const probe = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._gearfall_probe())));

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await probe(page).catch(() => null);
    if (state && test(state)) return state;
    if (Date.now() > end) fail(`${what} within ${seconds} s; last state ${JSON.stringify(state)}`);
    await page.waitForTimeout(100);
  }
}

async function open(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => fail('page error: ' + error.message));
  await page.goto(url);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.gearfallFrames && Module.gearfallFrames.count > 0,
    null, {timeout: 30000});
  return page;
}

// Reference pixels of the 1080 x 1920 picture (from the top left) to CSS pixels of the page: the
// picture keeps 9:16 in the middle of the canvas.
function at(x, y) {
  const width = Math.min(kPhone.viewport.width, kPhone.viewport.height * 9 / 16);
  const height = width * 16 / 9;
  const top = (kPhone.viewport.height - height) / 2;
  const left = (kPhone.viewport.width - width) / 2;
  return {x: left + x * width / 1080, y: top + y * height / 1920};
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points.map((p) => ({x: p.x, y: p.y, id: 1}))});
}

async function drag(page, cdp, from, to) {
  await touch(cdp, 'touchStart', [from]);
  for (let step = 1; step <= 20; ++step) {
    const t = step / 20;
    await touch(cdp, 'touchMove', [{x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t}]);
    await page.waitForTimeout(30);
  }
  await touch(cdp, 'touchEnd', []);
}

async function storedWrites(page) {
  await page.waitForFunction(() => Module.gearfallStoredWrites() > 0, null, {timeout: 10000});
}

async function main() {
  const folder = path.resolve(process.argv[2] || 'build/web');
  const browserPath = kBrowsers.find((file) => fs.existsSync(file));
  let playwright = null;
  try {
    playwright = require('playwright-core');
  } catch (error) {
    playwright = null;
  }
  if (!browserPath || !playwright) {
    console.log('web: browser test SKIPPED: ' + (browserPath ? 'playwright-core is not installed' : 'no Chromium at ' + kBrowsers.join(' or ')));
    return;
  }
  const server = await serve(folder);
  const base = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await playwright.chromium.launch({executablePath: browserPath,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']});
  const context = await browser.newContext(kPhone);

  // A fresh player: the page draws, the logo and the start area start level 1.
  const started = Date.now();
  let page = await open(context, base);
  const firstFrameMs = await page.evaluate(() => Module.gearfallFrames.first);
  await page.waitForTimeout(500);
  const picture = decodePng(await page.screenshot());
  check(picture.width === 390 * 3 && picture.height === 844 * 3, `the page is ${picture.width} x ${picture.height} device pixels`);
  check(distinctColours(picture) > 8, 'the canvas is one flat colour');
  const cdp = await context.newCDPSession(page);
  let state = await waitFor(page, 'the logo', (s) => s.screens.includes('View_logo'), 10);
  // The login reward may lie over the screens on a first day: the back key closes it.
  if (state.screens.includes('View_loginReward')) {
    await page.keyboard.press('Escape');
    await waitFor(page, 'the login reward closing', (s) => !s.screens.includes('View_loginReward'), 5);
  }
  await page.touchscreen.tap(at(540, 960).x, at(540, 960).y);
  await waitFor(page, 'the main screen after the logo tap', (s) => s.screens.includes('View_main') && !s.screens.includes('View_logo'), 10);
  await page.touchscreen.tap(at(540, 900).x, at(540, 900).y);
  state = await waitFor(page, 'level 1 from the start area', (s) => s.leveling && s.ship !== null, 10);
  // Level 1 opens with its teaching page (a tap on the field would not reach the ship under it):
  // the back key closes it, as its OK button does.
  state = await waitFor(page, 'the teaching page of level 1', (s) => s.screens.includes('View_teach'), 10);
  await page.keyboard.press('Escape');
  state = await waitFor(page, 'the teaching page closing', (s) => !s.screens.includes('View_teach') && s.timeScale > 0, 10);

  // A touch drag moves the ship.
  const before = state.ship;
  await drag(page, cdp, at(540, 1500), at(240, 1300));
  state = await probe(page);
  const moved = Math.hypot(state.ship[0] - before[0], state.ship[1] - before[1]);
  check(moved > 0.5, `the ship moved ${moved.toFixed(2)} world units under the finger`);

  // A hidden page pauses the level on the settings panel and saves.
  await page.waitForTimeout(500);  // the lifted finger is seen first
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(500);
  state = await probe(page);
  check(state.settingsShown && state.timeScale === 0, `a hidden page pauses the level: ${JSON.stringify(state)}`);
  await storedWrites(page);
  await page.close();

  // The autopilot wins level 1 with the same touches; the frame time is taken while it plays.
  page = await open(context, base + '?arg=--autoplay&arg=--level&arg=1');
  const goldBefore = BigInt((await waitFor(page, 'a level', (s) => s.leveling, 20)).gold);
  const busy = await page.evaluate(() => ({count: Module.gearfallFrames.count, totalMs: Module.gearfallFrames.totalMs}));
  await page.waitForTimeout(5000);
  const frames = await page.evaluate(() => Module.gearfallFrames);
  // GEARFALL_WEB_SCREENSHOT=FILE.png: the picture of the phone's page in this level, for the docs.
  if (process.env.GEARFALL_WEB_SCREENSHOT) await page.screenshot({path: process.env.GEARFALL_WEB_SCREENSHOT});
  const frameMs = (frames.totalMs - busy.totalMs) / Math.max(frames.count - busy.count, 1);
  const framesPerSecond = (frames.count - busy.count) / 5;
  state = await waitFor(page, 'level 1 won', (s) => s.unlockedLevel >= 2 && !s.leveling, 240);
  await waitFor(page, 'the result\'s gold collected', (s) => BigInt(s.gold) > goldBefore, 90);
  await storedWrites(page);
  const kept = await probe(page);
  await page.close();

  // A reload keeps the unlocked level and the gold.
  page = await open(context, base);
  state = await probe(page);
  check(state.unlockedLevel === kept.unlockedLevel && state.gold === kept.gold,
    `a reload keeps level ${kept.unlockedLevel} and gold ${kept.gold}; it has ${JSON.stringify(state)}`);
  await browser.close();
  server.close();
  console.log(`web: browser test passed in ${((Date.now() - started) / 1000).toFixed(1)} s: first frame ${firstFrameMs.toFixed(0)} ms ` +
    `after navigation, ${frameMs.toFixed(2)} ms of work per frame in a level (${framesPerSecond.toFixed(0)} frames a second), level 1 won, ` +
    `after the reload level ${state.unlockedLevel} and gold ${state.gold}`);
}

main().catch((error) => fail(error.stack || String(error)));
