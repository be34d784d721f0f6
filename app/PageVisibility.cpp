/*
 * Mutes the sound, pauses the level and saves when the page is hidden; showing it again only
 * restores the sound.
 */
#include "PageVisibility.h"

#include "BackKey.h"
#include "engine/backend/OpenAlBackend.h"
#include "engine/platform/Platform.h"
#include "game/data/GameDataManager.h"

namespace app {

void OnPageVisibility(bool visible, engine::OpenAlBackend* sound) {
  if (sound != nullptr) sound->SetMuted(!visible);
  if (visible) return;
  PauseRunningLevel();
  if (game::GameDataManager* const data = game::GameDataManager::Instance()) data->Save();
}

void WatchPageVisibility(engine::OpenAlBackend* sound) {
  // The listener keeps the raw pointer, so a non-null `sound` must outlive it.
  engine::Platform::SetVisibilityListener([sound](bool visible) { OnPageVisibility(visible, sound); });
}

}  // namespace app
