// Big-number parsing: a text parses exactly when it is decimal, prints back in its shortest form,
// and the arithmetic agrees with itself.
#include "fuzz/FuzzWorld.h"
#include "game/core/BigInteger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const std::optional<game::BigInteger> value = game::BigInteger::Parse(text);
  FUZZ_CHECK(value.has_value() == game::BigInteger::IsDecimal(text));
  if (!value) return 0;
  const std::string printed = value->ToString();
  FUZZ_CHECK(game::BigInteger::Parse(printed) == value);
  FUZZ_CHECK(value->DecimalDigits() == static_cast<int>(printed.size()) - (value->Sign() < 0 ? 1 : 0));
  const game::BigInteger seven(7);
  FUZZ_CHECK((*value / seven) * seven + *value % seven == *value);
  FUZZ_CHECK(*value + *value - *value == *value);
  FUZZ_CHECK((-*value).Sign() == -value->Sign());
  return 0;
}
