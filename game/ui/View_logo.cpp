// The logo: the splash goes, taps count once the grace is over.
#include "game/ui/View_logo.h"

#include "engine/GameObject.h"
#include "game/core/BehaviourBase.h"
#include "game/core/UIEventListener.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_main.h"
#include "game/ui/View_quit.h"

namespace game {

void View_logo::Start() { StartCoroutine(Intro()); }

engine::Routine View_logo::Intro() {
  // Screens are panels, not host callers: the call goes through a host caller on the logo's object.
  GetGameObject().GetOrAddComponent<BehaviourBase>()->CallHostActivity("HideSplash");
  co_await engine::Wait(kTapGrace);
  UIEventListener::Get(GetGameObject())->onPointerClickNoParameter.AddListener([this] { OnClick(); });
}

bool View_logo::OnBackKey() {
  View_quit::Ask();
  return true;
}

void View_logo::OnClick() {
  Hide();
  if (const UIMananger& ui = UIMananger::Required(); ui.view_main) ui.view_main->Show();
}

}  // namespace game
