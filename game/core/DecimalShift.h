// A table's decimal shown times a power of ten: the digits of its shortest form move, so a value
// such as 2.14 shows as 21.4, never as the float product's 21.400002.
#pragma once

#include <string>

namespace game {

// `p_value` × 10^`p_places` (p_places ≥ 0) in the fewest digits that read back exactly, without
// leading or trailing zeros beyond the one before the point; a value that is not a plain decimal
// (infinite, not a number, in exponent form) is formatted as is.
std::string ShiftedDecimal(float p_value, int p_places);

}  // namespace game
