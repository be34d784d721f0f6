// Scene files: any text builds a level or is refused with a log line; nothing deeper than the limit is
// built, and the built objects go again with the scene.
#include "fuzz/FuzzWorld.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/level/Level.h"
#include "game/level/XmlToScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = fuzz::World();
  const int before = engine.GetScene().ObjectCount();
  if (game::Level* level = game::XmlToScene::BuildScene(fuzz::Text(data, size), "LevelData/fuzzed")) {
    engine.GetScene().Destroy(level->GetGameObject());
  }
  engine.GetScene().FlushDestroys();
  FUZZ_CHECK(engine.GetScene().ObjectCount() == before);
  return 0;
}
