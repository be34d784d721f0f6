// Loading the chain's parts once, laying them out along the route and taking them back.
#include "game/level/MapMgr.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/level/Level.h"
#include "game/level/XmlToScene.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kPartsAtStart = 3;
constexpr std::string_view kPartStart = "part_start";
constexpr std::string_view kPartEnd = "part_end";

}  // namespace

void MapMgr::Awake() { RegisterInstance(this); }

// The parts must be loaded first, since CreatePart takes them from the pool, and LoadParts also
// sets the position where the chain begins.
void MapMgr::Start() {
  LoadParts();
  StartLevel();
}

void MapMgr::OnDestroy() { UnregisterInstance(this); }

// Adds to the chain as it stands. A fresh run needs ResetLevelState before it.
void MapMgr::StartLevel() {
  for (int i = 0; i < kPartsAtStart; ++i) CreatePart();
}

// A part that does not load is logged by the loader and left out of the chain.
void MapMgr::LoadParts() {
  // A filled pool means the parts are already loaded; loading again would build a second set of
  // objects.
  if (!_levelPool.empty()) return;
  for (const std::string_view name : _levelNames) {
    Level* const level = XmlToScene::LoadScene(name);
    if (level == nullptr) continue;
    level->Init(this);
    _levelPool.emplace(std::string(name), level);
    // Inactive stands for "free to lay out": GetLevelName offers no other parts.
    level->GetGameObject().SetActive(false);
  }
  // The start part lies at the origin and is never entered in _levelPool_gaming, so neither a
  // reset nor RecyclePart hides it.
  if (const auto start = _levelPool.find(kPartStart); start != _levelPool.end()) {
    _part_start = start->second;
    _part_start->Set(0.0f, 0.0f, 0);
  }
  ResetLevelState();
}

void MapMgr::ResetLevelState() {
  prograssLevel = 0.0f;
  _createIndex = 0;
  const float startHeight = _part_start ? _part_start->layer_height : 1.0f;
  const float startLength = _part_start ? _part_start->length : 0.0f;
  // The chain begins behind the start part and below it: a height of 10 and a length of 20 give y
  // = -8 and z = 21.6. Without a start part, height 1 and length 0 are used.
  _floorPosY = startHeight * -0.8f;
  _floorPosZ = startLength + 1.6f;
  while (!_levelPool_gaming.empty()) {
    // Taken off the list before it is hidden, so the list never names a part that is already free.
    const engine::Ref<Level> last = std::move(_levelPool_gaming.back());
    _levelPool_gaming.pop_back();
    if (last) Hide(*last);
  }
}

// Places the next part at the stored position, then moves that position on. If no part can be had
// it returns before the index changes, so the next call tries the same step again.
void MapMgr::CreatePart() {
  const std::string name = NextPartName();
  if (name.empty()) return;
  const auto found = _levelPool.find(name);
  if (found == _levelPool.end() || !found->second) return;
  Level& part = *found->second;
  const bool endPart = gameType == LevelType::normal && name == kPartEnd;
  _levelPool_gaming.emplace_back(&part);
  part.Set(_floorPosY, _floorPosZ, endPart ? -1 : _createIndex);
  // Leaves a gap of 2.5 between parts: one of length 20 puts the next 22.5 further on. The height
  // is subtracted below, so the route goes down step by step.
  _floorPosZ += part.length + 2.5f;
  _floorPosY -= part.layer_height;
  ++_createIndex;
}

// An infinite route starts its rule list over when the index reaches the end. A normal one takes
// its families in order, then the end part, then returns an empty name, which makes CreatePart do
// nothing.
std::string MapMgr::NextPartName() {
  if (gameType == LevelType::infinite) {
    if (_createIndex >= static_cast<int32_t>(_levelRule_infinite.size())) _createIndex = 0;
    return GetLevelName(_levelRule_infinite[static_cast<size_t>(_createIndex)]);
  }
  // With 4 families, index 1 gives a progress of 0.25. No families at all count as complete.
  const auto families = static_cast<int32_t>(levelRule_normal.size());
  // Clamped: after the end part the index runs one past the families.
  prograssLevel = families > 0 ? std::min(1.0f, static_cast<float>(_createIndex) / static_cast<float>(families)) : 1.0f;
  if (_createIndex < families) return GetLevelName(levelRule_normal[static_cast<size_t>(_createIndex)]);
  if (_createIndex == families) return std::string(kPartEnd);
  return {};
}

// Picks at random among the family's variants "_1" to "_3" that are loaded and hidden. Each
// variant is a single object, so one already in the chain cannot be used a second time.
std::string MapMgr::GetLevelName(std::string_view p_part) const {
  std::vector<std::string> hidden;
  for (const char* variant : {"_1", "_2", "_3"}) {
    std::string name = std::string(p_part) + variant;
    const auto found = _levelPool.find(name);
    if (found != _levelPool.end() && found->second && !found->second->GetGameObject().ActiveSelf()) {
      hidden.push_back(std::move(name));
    }
  }
  if (hidden.empty()) {
    engine::Log::Warning("MapMgr has no hidden part of family '{}' to lay out", p_part);
    return {};
  }
  return hidden[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hidden.size())))];
}

// A part that is not in the chain is ignored, so a second call for the same part does no harm.
// Once hidden, the part can be picked again.
void MapMgr::RecyclePart(Level& p_level) {
  const auto it = std::find(_levelPool_gaming.begin(), _levelPool_gaming.end(), &p_level);
  if (it == _levelPool_gaming.end()) return;
  _levelPool_gaming.erase(it);
  Hide(p_level);
}

void MapMgr::Hide(Level& p_level) { p_level.GetGameObject().SetActive(false); }

}  // namespace game
