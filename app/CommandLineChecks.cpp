/*
 * Parses option text strictly and refuses bad values with a message. Each validator looks at one
 * option's text through a shared parser and wrapper. The last two checks take options already
 * read, compare them with each other or with the level table, and return an error line, or nullopt
 * when all is well.
 */
#include "CommandLineChecks.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace app {
namespace {

// The parse counts only when it uses up the whole text: "12x" stops at the x and an empty text has
// no digits, so both give nullopt, as does a number too large for the type. With double it reads
// fractions too.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// CLI11 calls the check with the option's text; an empty answer accepts it.
CLI::Validator Check(std::function<bool(const std::string&)> accepts, std::string allowed) {
  return CLI::Validator(
      [accepts = std::move(accepts), allowed](std::string& text) {
        return accepts(text) ? std::string() : fmt::format("'{}' is not {}", text, allowed);
      },
      "");
}

}  // namespace

CLI::Validator FramesCheck() {
  return Check(
      [](const std::string& text) {
        const std::optional<int> frames = text.starts_with('+') ? std::nullopt : WholeNumber<int>(text);
        return frames && *frames >= 1 && *frames <= kMostFrames;
      },
      fmt::format("a whole number of frames from 1 to {}", kMostFrames));
}

CLI::Validator SecondsCheck() {
  return Check(
      [](const std::string& text) {
        // from_chars also reads "inf" and "nan" as doubles, so the value must be tested for being
        // finite.
        const std::optional<double> seconds = WholeNumber<double>(text);
        return seconds && std::isfinite(*seconds) && *seconds > 0.0 && *seconds <= kMostSeconds;
      },
      fmt::format("a number of seconds above 0 and at most {:.0f}", kMostSeconds));
}

CLI::Validator SeedCheck() {
  // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of wrapping
  // round.
  return Check([](const std::string& text) { return WholeNumber<std::uint64_t>(text).has_value(); },
               "a seed from 0 to 18446744073709551615");
}

CLI::Validator LevelCheck() {
  return Check(
      [](const std::string& text) {
        const std::optional<int> level = WholeNumber<int>(text);
        return level && *level >= 1;
      },
      "a level number from 1");
}

CLI::Validator LevelsCheck() {
  return Check([](const std::string& text) { return ParseLevelRange(text).has_value(); },
               "A-B (or A) with 1 <= A <= B");
}

std::optional<LevelRange> ParseLevelRange(std::string_view text) {
  // The first dash splits the text: "3-7" gives 3 and 7, and "5" alone gives 5 to 5. "-3" leaves
  // the first part empty and "2-5-7" leaves "5-7" as the last, so neither parses.
  const size_t dash = text.find('-');
  const std::optional<int> first = WholeNumber<int>(text.substr(0, dash));
  const std::optional<int> last = dash == std::string_view::npos ? first : WholeNumber<int>(text.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
  return LevelRange{*first, *last};
}

std::optional<std::string> CheckCombination(const RunOptions& options) {
  if (options.frames && options.seconds) return "--frames and --seconds both limit the run: give one of them";
  if (options.levels && !options.autoplay) return "--levels plays with the autopilot: it needs --autoplay";
  return std::nullopt;
}

std::optional<std::string> CheckLevelsExist(std::optional<int> level, std::optional<LevelRange> levels, int highest) {
  if (level && *level > highest) return fmt::format("--level takes a level from 1 to {}, not {}", highest, *level);
  // Comparing the last level is enough, since a parsed range has first <= last.
  if (levels && levels->last > highest) {
    return fmt::format("--levels takes levels from 1 to {}, not up to {}", highest, levels->last);
  }
  return std::nullopt;
}

}  // namespace app
