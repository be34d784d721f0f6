// The weapon constructor's rule for the type without firepower.
#include "game/data/FuWuQiProperty.h"

#include <algorithm>

namespace game {

// Stores a weapon's type and property list. For type 7 it first overwrites the firepower entry in
// place, trying kinds from 3 down to 1: {0, 3} becomes {2, 3}, with the order kept.
FuWuQiProperty::FuWuQiProperty(int32_t p_type, std::vector<int32_t> p_hasProperty) {
  if (p_type == kTypeWithoutFirepower) {
    const auto firepower = std::find(p_hasProperty.begin(), p_hasProperty.end(), kFirepower);
    for (int32_t kind = kIncome; firepower != p_hasProperty.end() && kind > kFirepower; --kind) {
      if (std::find(p_hasProperty.begin(), p_hasProperty.end(), kind) != p_hasProperty.end()) continue;
      *firepower = kind;
      break;
    }
  }
  hasProperty = std::move(p_hasProperty);
  PROPERTY_TYPE = p_type;
}

}  // namespace game
