#include "RunEnd.h"

#include "engine/platform/StopSignal.h"
#include "game/data/GameDataManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_over.h"

#include <cstdio>

namespace app {

int FinishRun(int status, bool windowed) {
  game::GameDataManager& data = game::GameDataManager::Required();
  const bool stopped = engine::StopSignal::Requested();
  // As the phone does when the app goes: what the record holds now is kept, with the result
  // screen's gold taken.
  if (windowed || stopped) {
    if (const game::UIMananger& ui = game::UIMananger::Required(); ui.view_over) ui.view_over->CollectBeforeQuit();
    data.Save();
  } else {
    data.WritePendingSave();
  }
  if (stopped) return 128 + engine::StopSignal::Number();
  if (!windowed && status == 0 && data.SaveFailures() > 0) {
    std::fprintf(stderr, "gearfall: saving failed %d times in this run (see the log); progress is not on disk\n",
                 data.SaveFailures());
    return 1;
  }
  return status;
}

}  // namespace app
