// The command line: the words (split at NUL bytes) go through the game's option checks; a value is
// accepted only within its range, and an accepted level range is ordered.
#include "fuzz/FuzzWorld.h"
#include "CommandLineChecks.h"

#include <cmath>
#include <vector>

// Builds an argument list from the input bytes, parses it with the same checks the game's options
// use, and aborts if a value that got through lies outside its range. A refused command line ends
// the run early as a normal result. The two checks at the end are called without looking at their
// results, so there only a crash or an escaping exception would show.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"gearfall"};
  for (const char c : fuzz::Text(data, size)) {
    if (c == '\0') {
      words.emplace_back();
    } else {
      // Opens the first argument, so the bytes do not run on into the program name: "--level",
      // NUL, "3" gives three words.
      if (words.size() == 1) words.emplace_back();
      words.back() += c;
    }
  }
  // The pointers refer into `words`, which must not grow from here on.
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());

  CLI::App app;
  std::optional<int> frames;
  std::optional<double> seconds;
  std::uint64_t seed = 1;
  std::optional<int> level;
  std::optional<std::string> levels;
  bool autoplay = false;
  app.add_option("--frames", frames)->check(app::FramesCheck());
  app.add_option("--seconds", seconds)->check(app::SecondsCheck());
  app.add_option("--seed", seed)->check(app::SeedCheck());
  app.add_option("--level", level)->check(app::LevelCheck());
  app.add_option("--levels", levels)->check(app::LevelsCheck());
  app.add_flag("--autoplay", autoplay);
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::Error&) {
    return 0;
  }
  FUZZ_CHECK(!frames || (*frames >= 1 && *frames <= app::kMostFrames));
  FUZZ_CHECK(!seconds || (std::isfinite(*seconds) && *seconds > 0.0 && *seconds <= app::kMostSeconds));
  FUZZ_CHECK(!level || *level >= 1);
  const std::optional<app::LevelRange> range = levels ? app::ParseLevelRange(*levels) : std::nullopt;
  FUZZ_CHECK(!levels || (range && range->first >= 1 && range->first <= range->last));
  app::CheckCombination({frames.has_value(), seconds.has_value(), level.has_value(), levels.has_value(), autoplay});
  app::CheckLevelsExist(level, range, 400);
  return 0;
}
