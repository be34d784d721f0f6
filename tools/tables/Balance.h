// The growth rules every table is generated from; tools/README.md explains the model behind them.
#pragma once

#include "game/core/BigInteger.h"

#include <cstdint>

namespace tools {

class Balance {
 public:
  static constexpr int kShipLevels = 600;     // PlayerConfig rows
  static constexpr int kLevels = 400;         // LevelConfig rows
  static constexpr int kGoldLevels = 250;     // GoldConfig rows
  static constexpr int kWeaponLevels = 300;   // armsConfig rows = the highest firepower level
  static constexpr int kStrengthLevels = 40;  // the strength brackets end at 32

  // base × growth^(level − 1): the one curve shape of the tables.
  static double Curve(double base, double growth, int level);
  // The same curve, growing by `late` instead of `early` from level `knee` on.
  static double Bent(double base, double early, double late, int knee, int level);
  // Three significant digits (whole numbers below 1000), at least 1.
  static game::BigInteger Round3(double value);

  // The ship (PlayerConfig).
  static double ShipAttack(int level) { return Curve(10.0, 1.12, level); }
  // Upgrade prices climb slowly through the steps a player buys in the first couple of hundred
  // levels, where a block pays what the starting weapon's gold value pays whatever the level, and
  // steeply beyond, into the P range at the end.
  static constexpr int kCheapUpgrades = 150;
  static double AttackPrice(int level) { return Bent(30.0, 1.025, 1.07, kCheapUpgrades, level); }
  // Steps that grow, so that a boss block (a hundred attacks, five times over with its splits) stays
  // a fight of seconds for a player who buys both upgrades.
  static double ShotSpeed(int level);
  static double ShotPrice(int level) { return Bent(40.0, 1.03, 1.08, kCheapUpgrades, level); }

  // The modelled player: the attack level a player who buys upgrades with what the levels pay
  // has when entering game level `level`. Block hit points follow its attack.
  static int ExpectedAttackLevel(int level);
  // The first levels are played before a new player finds the ship panel: their hit points are
  // counted in ticks of the ship as it starts, however strong the modelled player is by then.
  static constexpr int kFreshShipLevels = 2;
  // The damage per tick block hit points are counted in: the modelled player's saw, or the fresh one.
  static double TickDamage(int level);
  // Its rate-of-fire level, bought whenever it is the cheaper upgrade.
  static int ExpectedShotLevel(int level);
  // How many times faster than at the start its saw ticks: block hit points grow with it too. The saw
  // ticks at most once a frame, so the gain stops at the frame rate.
  static constexpr double kFrameRate = 60.0;
  static double ExpectedRateGain(int level);

  // Gold (GoldConfig); both ints stay within the 32-bit sums the screens make of them.
  static double GoldValue(int level) { return Curve(18.0, 1.075, level); }
  static double GoldValuePrice(int level) { return Curve(60.0, 1.085, level); }
  static double IdleIncome(int level) { return Curve(20.0, 1.04, level); }
  static double IdleIncomePrice(int level) { return Curve(100.0, 1.085, level); }

  // Weapons (armsConfig): firepower is a share of the ship's attack at the same level.
  static double WeaponStrength(int level) { return 5.0 * (level + 1); }
  static double StrengthPrice(int level) { return Curve(200.0, 1.2, level); }
  static double FirepowerPrice(int level) { return Curve(50.0, 1.075, level); }
};

// Round3 values forced strictly upwards, so that a price or a value never repeats the one before.
class Rising {
 public:
  game::BigInteger Next(double value);

 private:
  game::BigInteger last_;
};

}  // namespace tools
