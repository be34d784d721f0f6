// A table's decimal times ten keeps the table's digits: no float noise, no stray zeros.
#include "game/core/DecimalShift.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(DecimalShift, TheDigitsMoveAndNothingElseChanges) {
  struct Case {
    float value;
    int places;
    const char* text;
  };
  const Case cases[] = {
      {2.14f, 1, "21.4"}, {1.5f, 1, "15"},      {1.25f, 1, "12.5"},   {3.0f, 1, "30"},    {0.5f, 1, "5"},
      {0.05f, 1, "0.5"},  {0.0f, 1, "0"},       {12.5f, 1, "125"},    {2.14f, 0, "2.14"}, {0.001f, 2, "0.1"},
      {-2.5f, 1, "-25"},  {100.0f, 2, "10000"}, {7.123f, 1, "71.23"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShiftedDecimal(c.value, c.places), c.text) << c.value << " x10^" << c.places;
}

TEST(DecimalShift, WhatIsNoPlainDecimalIsWrittenAsIs) {
  EXPECT_EQ(ShiftedDecimal(std::numeric_limits<float>::infinity(), 1), "inf");
  EXPECT_EQ(ShiftedDecimal(1e-30f, 1), "1e-30");
}

}  // namespace
}  // namespace game
