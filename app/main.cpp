// gearfall: reads the command line, picks the backends, builds the scene around the root and runs the loop.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioBackend.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/OpenAlBackend.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/backend/SceneFrame.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/StopSignal.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Platform.h"
#include "Autoplay.h"
#include "BackKey.h"
#include "PageVisibility.h"
#include "CommandLineChecks.h"
#include "RunEnd.h"
#include "SimulatedClock.h"
#include "game/core/GameArt.h"
#include "game/core/GameScene.h"
#include "game/core/God.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/level/LevelManager.h"
#include "game/platform/GameSdksManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/ViewPanel.h"
#include "game/core/RecordingHost.h"
#include "game/data/SaveTool.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace {

// Turns the command line into one options record, refuses combinations that cannot work, and then
// either serves a save command or runs one game session. AddOptions binds the record's fields,
// main checks them, and RunGame reads them to choose between a month run, a headless autoplay run,
// the window loop and the plain headless loop. RunGame sets things up in a fixed order: log,
// assets, window and sound, folder lock, host, engine, resources, scene. The engine lives in an
// inner block, so it ends before the objects it was started on.
struct Options {
  bool headless = false;
  // Takes precedence over seconds where the run's length is worked out.
  std::optional<int> frames;
  std::optional<double> seconds;
  // Feeds both the engine's random numbers and the autopilot, so the two repeat together.
  std::uint64_t seed = 1;
  std::optional<std::string> dataDir;
  std::optional<std::string> assets;
  std::optional<std::string> lang;
  std::optional<std::string> logFile;
  std::optional<std::string> screenshot;
  bool stats = false;
  bool verbose = false;
  // Filled only by the save import command; a game run does not read it.
  std::string importFile;
  std::optional<int> level;
  std::optional<std::string> levels;
  // Not bound to an option: main derives it after parsing from whether a pilot was named.
  bool autoplay = false;
  std::string pilot;  // "expert" or "casual" once --autoplay is given
  int tries = app::kTriesPerLevel;
  bool economy = false;
  bool memory = false;
  bool noUpgrades = false;
  std::optional<int> days;
  int levelsPerDay = 5;
  std::optional<std::string> screen;
  std::string installSource{game::GameSdksManager::kOrganic};
};

// The parser keeps references to the fields of `o` and writes them during parsing, so the record
// must outlive the parse call. A field whose option is not given keeps its default, and an empty
// optional therefore means "not asked for".
void AddOptions(CLI::App& app, Options& o) {
  app.add_flag("--headless", o.headless, "Run without a window or sound device");
  app.add_option("--frames", o.frames, "Run this many frames as fast as possible, then exit")
      ->check(app::FramesCheck());
  app.add_option("--seconds", o.seconds, "Run this many simulated seconds as fast as possible, then exit")
      ->check(app::SecondsCheck());
  app.add_option("--seed", o.seed, "Seed of the game's random numbers (one seed replays a run)")
      ->check(app::SeedCheck());
  app.add_option("--data-dir", o.dataDir, "Folder of the save and settings (default: $XDG_DATA_HOME/gearfall)");
  app.add_option("--assets", o.assets, "Asset folder (default: ./assets)");
  app.add_option("--lang", o.lang, "Text language, overriding the system's")->check(CLI::IsMember({"en", "zh"}));
  app.add_option("--log", o.logFile, "Also write the log to this file");
  app.add_flag("--verbose", o.verbose, "Also print the log's information lines (services, host calls) on stderr");
  app.add_flag("--stats", o.stats, "Print draw calls, sprites and frame time once a second (window only)");
  app.add_option("--screenshot", o.screenshot, "Save the last frame as PNG (window only; with --frames or --seconds)");
  app.add_option("--level", o.level, "Enter this level at once")->check(app::LevelCheck());
  app.add_option("--levels", o.levels,
                 "With --autoplay: play from the main screen until level B is won (a save below level A starts at A)")
      ->check(app::LevelsCheck());
  app.add_option("--screen", o.screen, "Open this screen (View_main, View_over, ...) at start, to look at its layout");
  app.add_option("--install-source", o.installSource, "Campaign the install came from (default: organic)");
  // The braces hold the value that a bare --autoplay stores, so the text is "expert" without a
  // value and "casual" only when that is written out. Any other word fails the membership check.
  app.add_flag("--autoplay{expert}", o.pilot,
               "Let the built-in player play (headless, with --level, --levels or --days); --autoplay=casual "
               "steers like a new player: a quarter-second reaction, a finger of limited speed that misses a "
               "little, and moments of looking away")
      ->check(CLI::IsMember({"expert", "casual"}));
  app.add_option("--tries", o.tries, "With --levels: a level lost this many times in a row ends the run (default 2)")
      ->check(CLI::Range(1, 100));
  app.add_flag("--economy", o.economy,
               "With --levels: after each result line an economy line (the level's gold, gold held, ship levels, "
               "the next ship upgrade's price)");
  app.add_flag("--memory", o.memory,
               "With --headless --autoplay: after each result line a memory line (resident memory, heap in use, "
               "scene objects), read between levels once the spare memory is given back");
  app.add_flag("--no-upgrades", o.noUpgrades,
               "With --levels: the built-in player buys no ship or weapon upgrades but what a tutorial page asks for "
               "(a new player who plays at once)");
  app.add_option("--days", o.days,
                 "With --headless --autoplay: live this many days on a simulated clock, taking the daily rewards")
      ->check(CLI::Range(1, 3650));
  app.add_option("--levels-per-day", o.levelsPerDay, "With --days: levels played each day (default 5)")
      ->check(CLI::Range(1, 1000));
}

// Finds the shipped assets: the option, the installed folder beside the binary, the working folder,
// and last the source tree the build came from (a run from the build tree).
std::filesystem::path AssetRoot(const Options& o) {
  if (o.assets) return *o.assets;
  std::error_code error;
  // The error-code form does not throw: where the link cannot be read it yields an empty path and
  // sets the error, which the test below checks before the installed folder is accepted.
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path installed = (binary.parent_path() / GEARFALL_INSTALLED_ASSETS).lexically_normal();
  if (!error && std::filesystem::is_directory(installed, error)) return installed;
  if (std::filesystem::is_directory("assets", error)) return "assets";
  // Returned without a look at the disk, since there is nothing further to fall back on.
  return GEARFALL_SOURCE_ASSETS;
}

// The lock, the engine and the save commands all get their folder here, so that the folder locked
// is also the folder used.
std::filesystem::path DataFolder(const Options& o) {
  return engine::ResolveDataFolder(o.dataDir ? std::optional<std::filesystem::path>(*o.dataDir) : std::nullopt);
}

engine::EngineOptions MakeEngineOptions(const Options& o) {
  engine::EngineOptions options;
  options.seed = o.seed;
  options.dataFolder = DataFolder(o);
  // The dereference relies on the --lang check, which lets only "en" and "zh" through; a language
  // added there must also be known to ParseLanguageOption.
  options.language =
      o.lang ? *engine::ParseLanguageOption(*o.lang) : engine::DetectSystemLanguage(engine::SystemEnvironment());
  return options;
}

// The game's sounds, pictures and templates are made by the program; they exist before the root starts.
void RegisterResources(bool windowed) {
  game::GameScene::RegisterResources();
  // A headless run shows no pictures, so drawing and packing them is left out.
  if (!windowed) return;
  // Drawn and packed before anything copies a sprite; the pages stay with the texture registry.
  engine::TextureAtlas atlas(game::GameArt::kPageSize);
  game::GameArt::PackAll(atlas);
}

// Every text but "casual" means the expert, the empty one included.
app::PilotProfile Profile(const Options& o) {
  return o.pilot == "casual" ? app::PilotProfile::Casual : app::PilotProfile::Expert;
}

// Frames a limited run lasts; none without a limit.
std::optional<int> FrameLimit(const Options& o, const engine::Engine& engine) {
  if (o.frames) return *o.frames;
  // A part of a frame counts as a whole one, but the small deduction keeps a rounding error from
  // adding a frame. With a step of 1/60, 0.51 seconds is 30.6 and gives 31 frames, while 2 seconds
  // gives 120 even if the division lands a hair above it.
  if (o.seconds) return static_cast<int>(std::ceil(*o.seconds / engine.FrameStep() - 1e-9));
  return std::nullopt;
}

// Headless: a limited run goes as fast as the CPU allows; without a limit it keeps real time.
void RunHeadless(engine::Engine& engine, const Options& o) {
  if (const auto limit = FrameLimit(o, engine)) {
    engine.RunFrames(*limit);
    return;
  }
  const auto step = std::chrono::duration<double>(engine.FrameStep());
  // The deadline moves on by one step from the previous deadline, not from the time the frame
  // ended, so the time spent on a frame does not add up as drift. With a 20 ms step, a 5 ms frame
  // sleeps for 15 ms; after a 30 ms frame the sleep returns at once and the next frames catch up.
  // The steady clock is not moved by changes of the system time.
  auto next = std::chrono::steady_clock::now();
  while (!engine.QuitRequested()) {
    engine.StepFrame();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
    std::this_thread::sleep_until(next);
  }
}

// Once a second: draw calls and sprites of the last frame, and the mean frame time.
class StatsPrinter {
 public:
  void Frame(double now, const engine::RenderStats& stats) {
    ++frames_;
    // The mean covers the time that really passed, not an assumed second: 60 frames in 1.02
    // seconds print 17.00 ms.
    if (now - since_ < 1.0) return;
    std::printf("stats: %d draw calls, %d sprites, %.2f ms per frame\n", stats.drawCalls, stats.sprites,
                1000.0 * (now - since_) / frames_);
    // Flushed so that each line appears at once when the output goes to a pipe or a file.
    std::fflush(stdout);
    since_ = now;
    frames_ = 0;
  }

 private:
  double since_ = 0.0;
  int frames_ = 0;
};

// Windowed: a limited run steps at the fixed frame step (repeatable pictures); otherwise the frame
// time is measured and vsync paces the loop.
int RunWindowed(engine::Engine& engine, engine::Window& window, const Options& o) {
  engine::GlRenderer renderer;
  engine::SceneFrame scene;
  StatsPrinter stats;
  std::optional<app::Autoplayer> player;
  if (o.autoplay) player.emplace(Profile(o), o.seed);
  const std::optional<int> limit = FrameLimit(o, engine);
  double last = window.Seconds();
  int frame = 0;
  int status = 0;
  // The loop body returns false to stop and true to go on. It reaches the locals above by
  // reference, and `status` carries a failure out of it.
  engine::RunFrameLoop([&] {
    // Tested before any work, so a limit of N steps exactly frames 0 to N - 1, unless a quit
    // request or a failed screenshot ends the run sooner.
    if (engine.QuitRequested() || window.CloseRequested() || (limit && frame >= *limit)) return false;
    window.PollEvents();
    // The autopilot acts between the window's events and the step, so its input is in place when
    // the game runs this frame.
    if (player) player->BeforeFrame();
    const double now = window.Seconds();
    if (limit) {
      engine.StepFrame();
    } else {
      engine.StepFrame(now - last);
    }
    // The back key is handled after the step, and not at all while the autopilot plays.
    if (!player && engine::Input::BackPressed()) app::BackKey();
    last = now;
    const engine::Viewport picture = window.GameViewport();
    scene.Build(renderer.Frame(), engine.GetScene(),
                static_cast<float>(picture.width) / static_cast<float>(std::max(picture.height, 1)));
    renderer.Render(window.FramebufferWidth(), window.FramebufferHeight(), window.GameViewport());
    if (o.stats) stats.Frame(now, renderer.Stats());
    // The picture is read after rendering and before the swap, because the back buffer's content
    // is undefined once it is swapped. With a limit of 300 this happens at frame 299; if saving
    // fails, the run ends with status 1.
    if (o.screenshot && limit && frame + 1 == *limit && !engine::SaveScreenshot(window.GameViewport(), *o.screenshot)) {
      status = 1;
      return false;
    }
    window.SwapBuffers();
    ++frame;
    return true;
  });
  return status;
}

// A range wins over a single level, and a single level becomes a range of one: --level 7 gives 7
// to 7.
std::optional<app::LevelRange> Range(const Options& o) {
  if (o.levels) return app::ParseLevelRange(*o.levels);
  if (o.level) return app::LevelRange{*o.level, *o.level};
  return std::nullopt;
}

// --level in the window: once the screens are up, straight into the level, as the main screen's start
// area enters one.
void EnterRequestedLevel(engine::Engine& engine, const Options& o) {
  // With --levels the run plays from the main screen, so no level is entered directly.
  if (!o.level || o.levels) return;
  engine.StepFrame();
  const game::UIMananger& ui = game::UIMananger::Required();
  // These two can come up at the start and would cover the level, so both are hidden. The casts
  // give the list one common element type.
  for (game::ViewPanel* cover :
       {static_cast<game::ViewPanel*>(ui.view_logo.Get()), static_cast<game::ViewPanel*>(ui.view_loginReward.Get())}) {
    if (cover != nullptr) cover->Hide();
  }
  if (ui.view_game) ui.view_game->Show();
  game::LevelManager::Required().EnterLevel(*o.level);
}

// --screen: after the first frame (the logo and the login reward have come), only that screen shows.
bool ShowRequestedScreen(engine::Engine& engine, const Options& o) {
  if (!o.screen) return true;
  engine.StepFrame();
  engine::Transform& screens = game::UIMananger::Required().GetTransform();
  engine::Transform* const panel = screens.Find(*o.screen);
  // The name comes straight from the command line, so an unknown one is reported and ends the run
  // instead of opening an empty view.
  if (panel == nullptr) {
    std::fprintf(stderr, "gearfall: no screen '%s'\n", o.screen->c_str());
    return false;
  }
  // The loop also switches off the requested screen, so its activation has to come last; its
  // widgets are made before that, and it appears complete.
  for (int i = 0; i < screens.ChildCount(); ++i) screens.GetChild(i)->GetGameObject().SetActive(false);
  engine::UiLayout::MakeWidgets(panel->GetGameObject());
  panel->GetGameObject().SetActive(true);
  return true;
}

int RunGame(const Options& o) {
  engine::Log::SetVerbose(o.verbose);
  if (o.logFile && !engine::Log::OpenFile(*o.logFile)) return 2;
  engine::Resources::SetAssetRoot(AssetRoot(o));
  engine::Log::Info("assets: {}", engine::Resources::AssetRoot().string());
  // Stays null in a headless run, and the rest of the function tests this pointer, not the option,
  // to tell the two modes apart.
  std::unique_ptr<engine::Window> window;
  if (!o.headless) {
    std::string error;
    window = engine::Window::Open({}, &error);
    if (!window) {
      std::fprintf(stderr, "gearfall: cannot open a window: %s (try --headless)\n", error.c_str());
      return 1;
    }
  }
  // Sound plays through the device with the window; headless runs keep the silent, exactly timed backend.
  std::unique_ptr<engine::OpenAlBackend> sound;
  if (window) {
    sound = std::make_unique<engine::OpenAlBackend>();
    engine::AudioBackend::SetCurrent(sound.get());
    app::WatchPageVisibility(sound.get());
  }
  std::string lockError;
  // Taken before the engine exists and held until this function returns, past the engine's end, so
  // another run cannot take the same folder while this one may still write to it.
  const std::unique_ptr<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire(DataFolder(o), &lockError);
  if (!lock) {
    std::fprintf(stderr, "gearfall: %s\n", lockError.c_str());
    return 1;
  }
  game::RecordingHost host;
  game::HostActivity::SetCurrent(&host);
  // The block below ends the engine while the host, the sound backend and the folder lock are
  // still alive; moving the engine out of it would let the calls after the block pull the host and
  // sound away from a live engine.
  int status = 0;
  {
    // Headless autoplay runs on a simulated clock from today's date, so that a seed replays them.
    if (o.autoplay && !window) app::SimulatedClock::StartToday();
    engine::Engine engine(MakeEngineOptions(o));
    RegisterResources(window != nullptr);
    game::GameSdksManager::SetInstallSource(o.installSource);
    const game::God& god = game::GameScene::Build();
    if (!god.StartupFailure().empty()) {
      std::fprintf(stderr, "gearfall: cannot start: %s\n", god.StartupFailure().c_str());
      status = 1;
    } else if (const auto beyond =
                   app::CheckLevelsExist(o.level, Range(o), game::ConfigLoadManager::levelConfig().Highest())) {
      // The check needs the highest level of the level table, so it is made here once the scene is
      // built, unlike the option checks in main.
      std::fprintf(stderr, "gearfall: %s\n", beyond->c_str());
      status = 2;
    } else if (!ShowRequestedScreen(engine, o)) {
      status = 2;
    } else if (o.autoplay && !window && o.days) {
      // The month run is tested before the plain autoplay run, which would otherwise take it, as
      // both are headless autoplay.
      status = app::FinishRun(app::RunMonth(engine, {*o.days, o.levelsPerDay, o.memory}, stdout), false);
    } else if (o.autoplay && !window) {
      // Filled by position, so the order must match the fields of AutoplayOptions; the upgrades
      // flag is turned round on the way.
      const app::AutoplayOptions autoplay{Profile(o), o.seed, o.tries, o.economy, !o.noUpgrades, o.memory};
      // The range can be dereferenced because main refuses headless autoplay without a level, a
      // range or days, and the days case has been taken above.
      status = app::FinishRun(app::RunAutoplay(engine, *Range(o), o.levels.has_value(), stdout, autoplay), false);
    } else if (window) {
      EnterRequestedLevel(engine, o);
      status = app::FinishRun(RunWindowed(engine, *window, o), true);
    } else {
      EnterRequestedLevel(engine, o);
      RunHeadless(engine, o);
      status = app::FinishRun(0, false);
    }
  }
  // The listener, the host and the sound backend were registered for objects local to this
  // function, so they are detached before those objects are destroyed on return.
  engine::Platform::SetVisibilityListener(nullptr);
  game::HostActivity::SetCurrent(nullptr);
  engine::AudioBackend::SetCurrent(nullptr);
  engine::Log::CloseFile();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Gearfall: drag the ship, grind the blocks."};
  Options options;
  AddOptions(app, options);
  app.set_version_flag("--version", std::string("gearfall ") + GEARFALL_VERSION, "Print the version and exit");
  CLI::App* save = app.add_subcommand("save", "Inspect or repair the save file");
  // Lets the main options stand after the subcommand too, as in "gearfall save show --data-dir
  // DIR".
  save->fallthrough();
  // Zero is allowed so that a bare "save" gets through the parser and meets the clearer message
  // below.
  save->require_subcommand(0, 1);
  CLI::App* show = save->add_subcommand("show", "Print the save record as XML");
  CLI::App* import = save->add_subcommand("import", "Check an XML record and write it as the save");
  import->add_option("FILE", options.importFile, "The XML record")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The parser also reports --help and --version by throwing, with exit code 0; its own exit
    // call prints their text. Real mistakes get a single line and status 2.
    if (error.get_exit_code() == 0) return app.exit(error);  // --help
    std::fprintf(stderr, "gearfall: %s\n", error.what());
    return 2;
  }
  // Has to come before the combination checks below, which read this flag.
  options.autoplay = !options.pilot.empty();
  if (save->parsed() && !show->parsed() && !import->parsed()) {
    std::fprintf(stderr, "gearfall: save needs a command: show or import FILE\n");
    return 2;
  }
  // Takes no lock, so a running game does not block it.
  if (show->parsed()) return game::SaveTool::SaveShow(DataFolder(options), std::cout, std::cerr);
  if (import->parsed()) {
    // Writing the save beside a running game would lose one of the two records.
    std::string lockError;
    // The lock lives until the import has returned, so it covers the whole write.
    const std::unique_ptr<engine::DataFolderLock> lock =
        engine::DataFolderLock::Acquire(DataFolder(options), &lockError);
    if (!lock) {
      std::fprintf(stderr, "gearfall: %s\n", lockError.c_str());
      return 1;
    }
    return game::SaveTool::SaveImport(options.importFile, DataFolder(options), std::cout, std::cerr);
  }
  // The last frame can only be told in advance when the run has a limit, and only the window loop
  // has a picture to save.
  if (options.screenshot && (options.headless || (!options.frames && !options.seconds))) {
    std::fprintf(stderr, "gearfall: --screenshot needs the window and --frames or --seconds\n");
    return 2;
  }
  // A headless autoplay run needs a goal to end at; RunGame also counts on this test when it reads
  // the level range. In the window the autopilot may play without one.
  if (options.autoplay && options.headless && !(options.level || options.levels || options.days)) {
    std::fprintf(stderr, "gearfall: --headless --autoplay needs --level N, --levels A-B or --days N\n");
    return 2;
  }
  if (options.days && !(options.autoplay && options.headless)) {
    std::fprintf(stderr, "gearfall: --days needs --headless --autoplay\n");
    return 2;
  }
  if (options.memory && !(options.autoplay && options.headless)) {
    std::fprintf(stderr, "gearfall: --memory needs --headless --autoplay\n");
    return 2;
  }
  // The record is filled by position, so these values must stay in the order of its fields. Only
  // whether an option was given is passed, not its value, except for the autoplay flag.
  if (const auto problem =
          app::CheckCombination({options.frames.has_value(), options.seconds.has_value(), options.level.has_value(),
                                 options.levels.has_value(), options.autoplay})) {
    std::fprintf(stderr, "gearfall: %s\n", problem->c_str());
    return 2;
  }
  // Installed only for a game run; the save commands and refused command lines return before this
  // and keep the default signal handling.
  engine::StopSignal::Install();
  return RunGame(options);
}
