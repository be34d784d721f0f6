// The curve helpers and the modelled player's pace.
#include "tools/tables/Balance.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tools {

double Balance::Curve(double base, double growth, int level) { return base * std::pow(growth, level - 1); }

game::BigInteger Balance::Round3(double value) {
  if (value < 1000.0) return game::BigInteger(static_cast<long long>(std::max(1.0, std::round(value))));
  int zeros = static_cast<int>(std::floor(std::log10(value))) - 2;
  long long digits = std::llround(value / std::pow(10.0, zeros));
  if (digits >= 1000) {
    digits /= 10;
    ++zeros;
  }
  return game::BigInteger(std::to_string(digits) + std::string(static_cast<size_t>(zeros), '0'));
}

// Prices and income both grow about 5.5 % per game level, so a player keeps a steady distance to
// the price curve: early levels pay for a quick run of cheap upgrades, later about three upgrades
// every four levels.
int Balance::ExpectedAttackLevel(int level) {
  const double early = 12.0 * (1.0 - std::exp(-(level - 1) / 15.0));
  return 1 + static_cast<int>(std::lround(0.72 * (level - 1) + early));
}

game::BigInteger Rising::Next(double value) {
  const game::BigInteger rounded = Balance::Round3(value);
  last_ = rounded > last_ ? rounded : last_ + 1;
  return last_;
}

}  // namespace tools
