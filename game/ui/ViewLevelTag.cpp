// The strip's badges, their places and the move-on after a win.
#include "game/ui/ViewLevelTag.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiLayout.h"
#include "game/level/LevelTag.h"

#include <string>

namespace game {

namespace {

constexpr float kStampWait = 0.5f;
constexpr float kSlide = 1.0f;
constexpr engine::Vector3 kStampFrom{3.0f, 3.0f, 3.0f};
constexpr engine::Vector3 kStampTo{1.5f, 1.5f, 1.5f};

}  // namespace

ViewLevelTag& ViewLevelTag::Create(engine::GameObject& holder) {
  engine::GameObject* strip = engine::UiLayout::Build("ViewLevelTag", holder);
  ViewLevelTag& view = *holder.AddComponent<ViewLevelTag>();
  if (strip == nullptr) return view;
  for (size_t i = 0; i < view.tags.size(); ++i) {
    if (engine::GameObject* badge = engine::UiLayout::FindObject(*strip, "tag" + std::to_string(i))) {
      view.tags[i] = &LevelTag::Create(*badge);
    }
  }
  // The stamp rides on the centre badge, above it, and leaves with it after a win.
  view.level_X = engine::UiLayout::FindObject(*strip, "level_X");
  if (view.level_X && view.tags[1]) view.level_X->GetTransform().SetParent(&view.tags[1]->GetTransform(), false);
  return view;
}

// Only the strip's own tweens: others (the ship's menu moves) run on.
void ViewLevelTag::StopOwnTweens() {
  for (const engine::Ref<LevelTag>& tag : tags) {
    if (tag) engine::Tween::Kill(tag->GetTransform());
  }
  if (level_X) engine::Tween::Kill(level_X->GetTransform());
}

void ViewLevelTag::SetTag(int32_t p_level, bool p_animation) {
  StopOwnTweens();
  StopAllCoroutines();
  moveOnPending_ = false;
  // Remembered in the order of the places: [4]'s place first, then [0] … [3].
  constexpr std::array<size_t, 5> kPlaceOf = {4, 0, 1, 2, 3};
  if (!positionsKept_) {
    for (size_t place = 0; place < kPlaceOf.size(); ++place) {
      if (tags[kPlaceOf[place]]) positions_[place] = tags[kPlaceOf[place]]->GetTransform().LocalPosition();
    }
    positionsKept_ = true;
  }
  if (level_X) level_X->SetActive(false);
  for (size_t i = 0; i < 4; ++i) {
    if (!tags[i]) continue;
    tags[i]->GetTransform().SetLocalPosition(positions_[i + 1]);
    tags[i]->GetTransform().SetLocalScale(i == 1 ? _levelScale_max : _levelScale_min);
  }
  const int32_t centre = p_animation ? p_level - 1 : p_level;
  // The one waiting on the right shows only while a win slides the row: a strip set again without
  // one must not keep the level an earlier slide left there ("1 2 3 3").
  if (tags[3] && !p_animation) tags[3]->GetGameObject().SetActive(false);
  if (tags[0]) tags[0]->SetTag(centre - 1);
  if (tags[1]) tags[1]->SetTag(centre);
  if (tags[2]) tags[2]->SetTag(centre + 1);
  if (p_animation) {
    if (tags[3]) tags[3]->SetTag(p_level + 1);
    moveOnPending_ = true;
    StartPendingMoveOn();
  }
}

// A screen sets its strip while it is being shown, before the strip itself is active.
void ViewLevelTag::OnEnable() { StartPendingMoveOn(); }

void ViewLevelTag::StartPendingMoveOn() {
  if (!moveOnPending_ || !GetGameObject().ActiveInHierarchy()) return;
  moveOnPending_ = false;
  StartCoroutine(MoveOn());
}

void ViewLevelTag::PopStamp(engine::GameObject* stamp) {
  if (stamp == nullptr) return;
  stamp->SetActive(true);
  stamp->GetTransform().SetLocalScale(kStampFrom);
  engine::Tween::Scale(stamp->GetTransform(), kStampTo, kStampGrow).SetEase(engine::Ease::OutExpo);
}

engine::Routine ViewLevelTag::MoveOn() {
  co_await engine::Wait(kStampWait);
  PopStamp(level_X.Get());
  co_await engine::Wait(kStampGrow);
  for (size_t i = 0; i < 4; ++i) {
    if (tags[i])
      engine::Tween::LocalMove(tags[i]->GetTransform(), positions_[i], kSlide).SetEase(engine::Ease::OutExpo);
  }
  if (tags[1]) engine::Tween::Scale(tags[1]->GetTransform(), _levelScale_min, kSlide).SetEase(engine::Ease::OutExpo);
  if (tags[2]) engine::Tween::Scale(tags[2]->GetTransform(), _levelScale_max, kSlide).SetEase(engine::Ease::OutExpo);
}

}  // namespace game
