// The backdrop that rides with the camera: its background sprites scroll slowly down the screen
// and wrap round, and ten chips drift down faster and come back at random places and sizes, so the
// field seems to move even while the camera stands. Positions are in the manager's own frame, on
// the field's plane (x across, z up the screen), since the manager travels with the camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/platform/Random.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BgManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kChipTemplate = "Prefabs/bgChip";
  static constexpr int kChips = 10;
  static constexpr float kChipBottom = -12.0f;  // the view's bottom edge, from its middle
  static constexpr float kChipSpeed = 2.0f;
  static constexpr float kChipScaleMin = 0.2f;
  static constexpr float kChipScaleMax = 0.8f;
  static constexpr int kChipColumnMin = -5;  // chips stand on whole columns -5 … 4
  static constexpr int kChipColumnEnd = 5;
  static constexpr int kChipRowMin = -12;  // and come back on rows -12 … 11
  static constexpr int kChipRowEnd = 12;
  // The chips' draws come from a stream of their own: the backdrop never moves the game's draws.
  static constexpr uint64_t kChipSeed = 0x62674368697073ull;

  static inline BgManager* _instance = nullptr;  // nothing sets or reads it

  float _moveSpeed = 1.0f;
  float _bgDownPos = 0.0f;
  engine::Ref<engine::GameObject> _bgUpPos;
  std::vector<engine::Ref<engine::GameObject>> _bgs;
  std::vector<engine::Ref<engine::SpriteRenderer>> _bgSprites;
  std::array<engine::Ref<engine::GameObject>, kChips> _bgChips;

  void Start() override;
  void Update() override;

  // The backdrop under the camera rig `rig`, `below` world units under the rig: three dust sprites
  // and the manager, which makes its chips when it starts.
  static BgManager& Create(engine::GameObject& rig, float below);
  // "Prefabs/bgChip".
  static void RegisterTemplates();

 private:
  void CollectBackgrounds();
  void CreateChips();
  void ScrollBackgrounds(float dt);
  void DriftChips(float dt);
  // A new uniform size and, with `anyRow`, a row anywhere in the view; else the bottom row.
  void PlaceChip(engine::GameObject& chip, bool anyRow);

  engine::RandomStream chipDraws_{kChipSeed};
};

}  // namespace game
