// The record's defaults and its observable properties.
#include "game/data/GameData.h"

#include "engine/platform/Random.h"
#include "game/data/GameDataManager.h"

#include <algorithm>

namespace game {
namespace {

// A record may live without its manager (a save read by the save tool, a record under test).
void Raise(FreeEventListener GameDataManager::*event) {
  if (GameDataManager* manager = GameDataManager::Instance()) (manager->*event).SendEvent();
}

}  // namespace

namespace {

// Bounds of the random cash ceiling; the upper one also limits how far a loaded balance can raise
// it.
constexpr float kLowestCeiling = 9.55f;
constexpr float kHighestCeiling = 9.78f;

}  // namespace

// The ceiling is drawn in the initializer list, before any balance can be compared with it. The
// setters raise their events here as well, so building a further record while a manager is
// registered notifies its listeners.
GameData::GameData() : _MONEY_COUNT_LIMIT(engine::Random::Range(kLowestCeiling, kHighestCeiling)) {
  SetBOX_COUNT_3STAR(0);
  SetGOLD_COUNT(500);
  SetTICKETS_COUNT(100);
  SetDIAMOND_COUNT(0);
}

void GameData::SetHEXIN_ID(int32_t value) {
  _HEXIN_ID = value;
  Raise(&GameDataManager::event_heXin_id);
}

void GameData::SetactiviteType(int32_t value) {
  _activiteType = value;
  Raise(&GameDataManager::event_money_state);
}

// Shares its event with the activity type, so a listener cannot tell from the event which of the
// two was written.
void GameData::SetACTIVITE_MONEY_STATE(bool value) {
  _ACTIVITE_MONEY_STATE = value;
  Raise(&GameDataManager::event_money_state);
}

void GameData::SetMONEY_COUNT(float value) {
  _MONEY_COUNT = std::min(value, _MONEY_COUNT_LIMIT);
  Raise(&GameDataManager::event_money_count);
}

void GameData::LoadMONEY_COUNT(float value) {
  // The ceiling must rise before the setter cuts the value. With a ceiling of 9.6, a saved 9.7
  // lifts it to 9.7 and survives; a saved 9.9 ends at 9.78.
  if (value > _MONEY_COUNT_LIMIT) _MONEY_COUNT_LIMIT = std::min(value, kHighestCeiling);
  SetMONEY_COUNT(value);
}

void GameData::SetBOX_COUNT(int32_t value) {
  _BOX_COUNT = value;
  Raise(&GameDataManager::event_box_count);
}

// Both box counters raise the same event.
void GameData::SetBOX_COUNT_3STAR(int32_t value) {
  _BOX_COUNT_3STAR = value;
  Raise(&GameDataManager::event_box_count);
}

void GameData::SetGOLD_COUNT(const BigInteger& value) {
  _GOLD_COUNT = value;
  Raise(&GameDataManager::event_gold_count);
}

void GameData::SetTICKETS_COUNT(const BigInteger& value) {
  _TICKETS_COUNT = value;
  Raise(&GameDataManager::event_tickets_count);
}

void GameData::SetDIAMOND_COUNT(const BigInteger& value) {
  _DIAMOND_COUNT = value;
  Raise(&GameDataManager::event_diamond_count);
}

}  // namespace game
