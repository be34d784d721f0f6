// Whole save and load of a record with 50 weapons: serialize, encipher, write, sync, rename, and back.
#include "game/data/XmlSaver.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

namespace {

// Times saving and loading one record of 50 weapons through a real file. Both benchmarks take the
// same record from RecordWith50Weapons and work in a temporary folder that BenchFolder deletes
// when they end. Saving times serializing and writing together; loading writes the file once, then
// times reading and parsing it.
game::GameData RecordWith50Weapons() {
  game::GameData data;
  data.key = "5f2b9c0d4e6a7b8c9d0e1f2a3b4c5d6e";
  for (int i = 0; i < 50; ++i) {
    // i % 10 gives five weapons for each value from 0 to 9, while the attack level runs from 10 to
    // 59, so no two weapons are alike.
    game::FuWuQiProperty weapon(i % 10, {0, 1, 3});
    weapon.PROPERTY_ATK_LV = 10 + i;
    weapon.PROPERTY_SELL_PRICE = game::BigInteger(std::string_view("123456789012345678901234"));
    data.FUWUQI_POOL.push_back(weapon);
  }
  data.HEXIN_POOL = {0, 1, 2};
  data.HEXIN_CHIP_COUNT.assign(20, 3);
  data.num_yamaxun = "7KQ2-M9X1AB-4ZR8";
  data.SetGOLD_COUNT(game::BigInteger(std::string_view("98765432109876543210")));
  return data;
}

// A folder of its own under the system temp folder, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gearfall-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path File() const { return path_ / "PlaneData8.dat"; }

 private:
  std::filesystem::path path_;
};

void BM_SaveRecordWith50Weapons(benchmark::State& state) {
  const BenchFolder folder;
  const game::XmlSaver saver;
  // Built before the loop, so the cost of making the record stays out of the figure.
  const game::GameData data = RecordWith50Weapons();
  for (auto _ : state) {
    if (!saver.CreateXML(folder.File(), saver.SerializeObject(data))) state.SkipWithError("save failed");
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.File()));
}
BENCHMARK(BM_SaveRecordWith50Weapons)->Unit(benchmark::kMicrosecond);

void BM_LoadRecordWith50Weapons(benchmark::State& state) {
  const BenchFolder folder;
  const game::XmlSaver saver;
  saver.CreateXML(folder.File(), saver.SerializeObject(RecordWith50Weapons()));
  for (auto _ : state) {
    const game::XmlSaver::Parsed parsed = saver.DeserializeObject(saver.LoadXML(folder.File()).value_or(""));
    // The count must match the loop in RecordWith50Weapons, or every pass reports a failed load.
    if (!parsed.record || parsed.record->FUWUQI_POOL.size() != 50) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_LoadRecordWith50Weapons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
