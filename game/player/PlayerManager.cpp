// Building and pooling the ships, fitting the auxiliary weapon, drawing a weapon type and reading
// one weapon's values from the weapon table.
#include "game/player/PlayerManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/player/HeXin.h"
#include "game/player/WuQi.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

// Hands out ships by template name, waking an idle one from the pool before instantiating a new
// one, and keeps the ship, the companion and the weapon in refs that are tested before use. The
// template name ties the steps together: it completes the resource path, becomes the object's
// name, and is the key under which Recycle files the ship again. The weapon follows a second path,
// from the save data through RefreshWuQi to CreateWuQi, which hangs it under the ship. A Player1
// ship therefore has to be created before a weapon can be fitted.
constexpr int32_t kWeaponTypes = armsConfig::kWeaponTypes;

bool ValidWeapon(int32_t p_type) { return p_type >= 0 && p_type < kWeaponTypes; }

}  // namespace

// The parameters start with the values while the fields start with the prices. All four are
// strings, so a swapped argument still compiles.
ConfigFuWuQi::ConfigFuWuQi(std::string p_shotSpeed, std::string p_atk, std::string p_price_shotSpeed,
                           std::string p_price_atk)
    : price_shotSpeed(std::move(p_price_shotSpeed)),
      price_atk(std::move(p_price_atk)),
      shotSpeed(std::move(p_shotSpeed)),
      atk(std::move(p_atk)) {}

void PlayerManager::Awake() { RegisterInstance(this); }

void PlayerManager::OnDestroy() { UnregisterInstance(this); }

std::string_view PlayerManager::TemplateName(PlayerType p_type) {
  switch (p_type) {
    case PlayerType::Player1:
      return "PlayerWithShot";
    case PlayerType::Player2:
      return "PlayerWithShot_player2";
  }
  return "";
}

std::string PlayerManager::WuQiTemplateName(int32_t p_type) {
  // The number is one above the type and padded to three digits: type 0 gives "WuQi001", type 9
  // gives "WuQi010". An invalid type gives an empty name.
  return ValidWeapon(p_type) ? fmt::format("WuQi{:03}", p_type + 1) : std::string();
}

// The ship ignores the value; the weapon starts or stops with it.
void PlayerManager::SetShot(bool p_active) {
  if (player) player->SetShot(false);
  SetShot_wuQi(p_active);
}

void PlayerManager::SetShot_wuQi(bool p_active) {
  if (wuQi) wuQi->WuQiActive(p_active);
}

Player* PlayerManager::Create(PlayerType p_type, engine::Vector3 p_pos) {
  const std::string_view name = TemplateName(p_type);
  Player* ship = _playerPool.TakeFirst(name);
  if (ship != nullptr) {
    // Placed before it is activated, so that it never appears at the spot where it was recycled.
    ship->GetTransform().SetPosition(p_pos);
    ship->GetGameObject().SetActive(true);
  } else {
    ship = Build(name, p_pos);
  }
  // A failed build leaves player and player_2 as they were.
  if (ship == nullptr) return nullptr;
  if (p_type == PlayerType::Player1) player = ship;
  if (p_type == PlayerType::Player2) player_2 = ship;
  return ship;
}

Player* PlayerManager::Build(std::string_view p_name, engine::Vector3 p_pos) {
  engine::GameObject* copy = engine::Resources::Instantiate(std::string(_playerPath) + std::string(p_name));
  if (copy == nullptr) return nullptr;
  // Recycle pools the ship under its object name, so this has to be the same name that Create asks
  // the pool for.
  copy->SetName(std::string(p_name));
  copy->GetTransform().SetPosition(p_pos);
  Player* ship = copy->GetComponent<Player>();
  if (ship == nullptr) {
    engine::Log::Error("ship template '{}{}' has no Player on its root", _playerPath, p_name);
    return nullptr;
  }
  // Only a newly built ship is coloured here; a pooled one skips this, and the caller has to
  // refresh it.
  ship->RefreshBulletColor();
  return ship;
}

void PlayerManager::Recycle(Player* p_player) {
  if (p_player == nullptr) return;
  p_player->GetGameObject().SetActive(false);
  PoolByName<Player>::List& idle = _playerPool.Of(p_player->GetGameObject().Name());
  // A ship recycled twice is listed once; otherwise two calls to Create could hand out the same
  // ship. The refs player and player_2 are left for the caller to clear.
  if (std::ranges::find(idle, p_player) == idle.end()) idle.push_back(p_player);
}

void PlayerManager::RefreshHeXin() {
  if (player && player->mHeXin) player->mHeXin->SetHeXin(GameDataManager::Required().gameData.HEXIN_ID());
}

void PlayerManager::ShowHeXin(int32_t p_id) {
  if (player && player->mHeXin) player->mHeXin->SetHeXin(p_id);
}

void PlayerManager::RefreshWuQi() {
  const GameData& record = GameDataManager::Required().gameData;
  // FUWUQI_ID is a position in the owned list, not a weapon type: with three owned, 0 to 2 pass
  // and 3 is refused. On refusal the weapon already carried stays.
  if (record.FUWUQI_ID < 0 || static_cast<size_t>(record.FUWUQI_ID) >= record.FUWUQI_POOL.size()) {
    engine::Log::Error("equipped weapon {} is not among the {} owned: no weapon fitted", record.FUWUQI_ID,
                       record.FUWUQI_POOL.size());
    return;
  }
  // CreateWuQi takes the old weapon off itself.
  CreateWuQi(record.FUWUQI_POOL[static_cast<size_t>(record.FUWUQI_ID)].PROPERTY_TYPE);
}

void PlayerManager::CreateWuQi(int32_t p_type) {
  if (!player) {
    engine::Log::Error("没有飞机");
    return;
  }
  // The old weapon goes before the template is looked up, so a type without a template leaves the
  // ship bare instead of keeping the previous weapon.
  if (wuQi) wuQi->GetGameObject().GetScene().Destroy(wuQi->GetGameObject());
  wuQi = nullptr;
  const std::string path = std::string(_wuQiPath) + WuQiTemplateName(p_type);
  if (!engine::Resources::Exists(path)) {
    engine::Log::Warning("weapon type {} has no template '{}' yet: the ship flies without one", p_type, path);
    return;
  }
  // The Player1 template has an empty child of this name as the mount; a ship without one carries
  // the weapon directly under its root.
  engine::Transform* mount = player->GetTransform().Find("WuQi");
  engine::GameObject* copy =
      engine::Resources::Instantiate(path, mount != nullptr ? &mount->GetGameObject() : &player->GetGameObject());
  if (copy == nullptr) return;
  copy->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  wuQi = copy->GetComponentInChildren<WuQi>(true);
  if (!wuQi) engine::Log::Error("weapon template '{}' has no weapon component", path);
}

int32_t PlayerManager::RandomGetWuQi() const { return limitConfig::RandomType(ConfigLoadManager::limitConfigM()); }

std::optional<ConfigFuWuQi> PlayerManager::GetConfigWuQi(int32_t p_type, int32_t p_lv) const {
  if (!ValidWeapon(p_type)) {
    engine::Log::Error("weapon type {} does not exist: no values", p_type);
    return std::nullopt;
  }
  // The level picks the row and the type picks the column within it.
  const armsConfig* row = ConfigLoadManager::armsConfigM().GetData(p_lv);
  if (row == nullptr) {
    engine::Log::Error("armsConfig has no row {}: no values for weapon type {}", p_lv, p_type);
    return std::nullopt;
  }
  return ConfigFuWuQi(row->Strength(p_type), row->Firepower(p_type), row->StrengthExpend(p_type),
                      row->FirepowerExpend(p_type));
}

}  // namespace game
