// The short display of big numbers everyone shows: gold, prices, hit points.
#pragma once

#include "game/core/BigInteger.h"

#include <string>

namespace game {

// Three digits, then one cut (never rounded) decimal and K, M, B, T, P, E, Z or Y.
std::string BigIntToString(const BigInteger& p_num);

}  // namespace game
