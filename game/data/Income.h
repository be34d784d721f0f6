// The equipped weapon's income rate: the gold per minute that idle income, the lottery and the
// login reward scale with.
#pragma once

#include "game/core/BigInteger.h"

namespace game {

class GameData;

// glod_gain of the gold table's row at the equipped weapon's income level. 0 (logged) when there is
// no equipped weapon, no such row or a negative rate: a broken table never pays negative gold.
BigInteger IncomeRate(const GameData& data);

}  // namespace game
