// The curve helpers and the modelled player's pace.
#include "tools/tables/Balance.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tools {

double Balance::Curve(double base, double growth, int level) { return base * std::pow(growth, level - 1); }

double Balance::Bent(double base, double early, double late, int knee, int level) {
  if (level <= knee) return Curve(base, early, level);
  return Curve(base, early, knee) * std::pow(late, level - knee);
}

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

// The first step is small; each next one is bigger, up to a steady step while the boss blocks are
// met in the first tens, then a slow climb. The steps are big: a closing boss block's thirty-one
// pieces crowd the field while it lasts, and a person cannot keep them off for long.
double Balance::ShotSpeed(int level) {
  constexpr int kSteadyFrom = 8;
  constexpr int kSlowFrom = 40;
  double speed = 2.0;
  for (int step = 1; step < level; ++step) {
    speed += step >= kSlowFrom ? 0.125 : 0.05 + 0.25 * std::min(step - 1, kSteadyFrom - 1);
  }
  return speed;
}

// The cheaper upgrade is bought first: the rate level climbs while its price stays below the attack's.
int Balance::ExpectedShotLevel(int level) {
  const double attackPrice = AttackPrice(ExpectedAttackLevel(level));
  int shot = 1;
  while (ShotPrice(shot) < attackPrice) ++shot;
  return shot;
}

double Balance::ExpectedRateGain(int level) {
  return std::min(ShotSpeed(ExpectedShotLevel(level)), kFrameRate) / ShotSpeed(1);
}

double Balance::TickDamage(int level) {
  if (level <= kFreshShipLevels) return ShipAttack(1);
  return ShipAttack(ExpectedAttackLevel(level)) * ExpectedRateGain(level);
}

game::BigInteger Rising::Next(double value) {
  const game::BigInteger rounded = Balance::Round3(value);
  last_ = rounded > last_ ? rounded : last_ + 1;
  return last_;
}

}  // namespace tools
