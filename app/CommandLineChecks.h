// The checks of the command line's numbers and combinations: a value outside its range or an option
// that would be ignored is refused with one line naming the option and what it takes.
#pragma once

#include "Autoplay.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr int kMostFrames = 1'000'000'000;
// About 190 days of play: the frame count still fits an int.
inline constexpr double kMostSeconds = 16'000'000.0;

// CLI11 validators: whole numbers of frames, finite seconds, seeds of 0 to 2^64 - 1 (no sign),
// and "A-B" (or "A") with 1 <= A <= B.
CLI::Validator FramesCheck();
CLI::Validator SecondsCheck();
CLI::Validator SeedCheck();
CLI::Validator LevelCheck();
CLI::Validator LevelsCheck();

// Strict: digits only, nothing around them.
std::optional<LevelRange> ParseLevelRange(std::string_view text);

struct RunOptions {
  bool frames = false;
  bool seconds = false;
  bool level = false;
  bool levels = false;
  bool autoplay = false;
};

// An option that would be silently ignored (--levels without --autoplay, --frames with --seconds).
std::optional<std::string> CheckCombination(const RunOptions& options);

// A level the tables do not hold (`highest`: the last level of the level table).
std::optional<std::string> CheckLevelsExist(std::optional<int> level, std::optional<LevelRange> levels, int highest);

}  // namespace app
