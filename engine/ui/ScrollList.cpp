// Recycling: which pooled item shows which index, where it sits, and scrolling by drag.
#include "engine/ui/ScrollList.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollList::SetItemBinder(ItemBinder bind) {
  bind_ = std::move(bind);
  Refresh(true);
}

void ScrollList::SetItemHeight(float height) {
  if (!(height > 0.0f)) {
    Log::Error("{}: scroll list item height must be above zero, not {}", GetGameObject().Name(), height);
    return;
  }
  itemHeight_ = height;
  Refresh(false);
}

void ScrollList::SetSpacing(float spacing) {
  spacing_ = std::max(spacing, 0.0f);
  Refresh(false);
}

void ScrollList::SetItemCount(int count) {
  count_ = std::max(count, 0);
  Refresh(true);
}

void ScrollList::SetScrollPosition(float position) {
  scroll_ = position;
  Refresh(false);
}

float ScrollList::MaxScrollPosition() const {
  const float content = static_cast<float>(count_) * Pitch() - spacing_;
  return std::max(content - ViewportHeight(), 0.0f);
}

float ScrollList::ViewportHeight() const { return RectTransform::PlacementOf(GetGameObject()).size.y; }

void ScrollList::OnBeginDrag(const PointerEventData&) {
  dragStartScroll_ = scroll_;
  const float scale = RectTransform::PlacementOf(GetGameObject()).scale.y;
  dragScale_ = scale != 0.0f ? scale : 1.0f;
}

// Measured from where the press began, so the content stays under the finger.
void ScrollList::OnDrag(const PointerEventData& data) {
  SetScrollPosition(dragStartScroll_ + (data.position.y - data.pressPosition.y) / dragScale_);
}

bool ScrollList::FillPool() {
  const int wanted = std::min(count_, static_cast<int>(std::ceil(ViewportHeight() / Pitch())) + 1);
  if (wanted <= PoolSize()) return false;
  Scene& scene = GetGameObject().GetScene();
  while (PoolSize() < wanted) {
    GameObject& item = scene.CreateObject("item", &GetGameObject());
    item.AddComponent<RectTransform>();
    if (build_) build_(item);
    pool_.push_back(&item);
    bound_.push_back(-1);
  }
  return true;
}

void ScrollList::Refresh(bool rebindAll) {
  const bool grew = FillPool();
  scroll_ = std::clamp(scroll_, 0.0f, MaxScrollPosition());
  const int pool = PoolSize();
  if (pool == 0) return;
  const int first = std::max(static_cast<int>(std::floor(scroll_ / Pitch())), 0);
  // Index i lives in slot i % pool, so scrolling by one item re-binds one item.
  for (int index = first; index < first + pool; ++index) {
    const size_t slot = static_cast<size_t>(index % pool);
    GameObject* item = pool_[slot].Get();
    if (item == nullptr) continue;
    if (index >= count_) {
      item->SetActive(false);
      bound_[slot] = -1;
      continue;
    }
    RectTransform* rect = item->GetOrAddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, itemHeight_});
    rect->SetAnchoredPosition({0.0f, scroll_ - static_cast<float>(index) * Pitch()});
    item->SetActive(true);
    if (rebindAll || grew || bound_[slot] != index) {
      bound_[slot] = index;
      if (bind_) bind_(*item, index);
    }
  }
}

}  // namespace engine
