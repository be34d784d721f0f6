// The configuration tables: every row type reads any text without crashing, and the rows it keeps
// hold what their readers rely on (a rate of fire to divide by, chances within 0 to 100).
#include "fuzz/FuzzWorld.h"
#include "game/core/BigInteger.h"
#include "game/data/ConfigLoadManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::World();
  const std::string_view text = fuzz::Text(data, size);
  if (const auto rows = game::ConfigLoadManager::Parse<game::PlayerConfig>(text)) {
    for (const game::PlayerConfig& row : *rows)
      FUZZ_CHECK(row.shotSpeed > 0.0f && game::BigInteger::IsDecimal(row.atk));
  }
  if (const auto rows = game::ConfigLoadManager::Parse<game::LevelConfig>(text)) {
    for (const game::LevelConfig& row : *rows) {
      FUZZ_CHECK(row.Probability >= 0 && row.Probability <= 100 && row.Number >= 1);
      FUZZ_CHECK(game::BigInteger(std::string_view(row.blood_total)).Sign() >= 0);
    }
  }
  game::ConfigLoadManager::Parse<game::GoldConfig>(text);
  game::ConfigLoadManager::Parse<game::armsConfig>(text);
  if (const auto rows = game::ConfigLoadManager::Parse<game::limitConfig>(text)) {
    for (const game::limitConfig& row : *rows) FUZZ_CHECK(row.id >= 0 && row.id <= 9);
  }
  game::ConfigLoadManager::Parse<game::StringConfig>(text);
  return 0;
}
