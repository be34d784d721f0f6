// Every engine test program starts with the whole fonts.
#include "tests/engine/ui/FullFonts.h"

#include <gtest/gtest.h>

namespace {

class FullFonts : public testing::Environment {
 public:
  void SetUp() override { engine::UseFullFonts(); }
};

const testing::Environment* const kFullFonts = testing::AddGlobalTestEnvironment(new FullFonts);

}  // namespace
