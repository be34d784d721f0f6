// A vertical list that recycles: a pool of item objects just big enough to fill its rectangle, each
// re-bound to the data index that scrolls into its place. Dragging scrolls it, clamped at both ends;
// its rectangle clips the items.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/EventTrigger.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

class ScrollList : public EventTrigger {
 public:
  // Makes the widgets of one pooled item (once per item); the list places the item itself.
  using ItemBuilder = std::function<void(GameObject& item)>;
  // Shows the data at `index` in `item`: called whenever an item takes on another index.
  using ItemBinder = std::function<void(GameObject& item, int index)>;

  void SetItemBuilder(ItemBuilder build) { build_ = std::move(build); }
  void SetItemBinder(ItemBinder bind);
  float ItemHeight() const { return itemHeight_; }
  void SetItemHeight(float height);  // canvas pixels, above zero
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  int ItemCount() const { return count_; }
  // New data: every shown item is bound again.
  void SetItemCount(int count);

  // Pixels the content has moved up from its top; 0 shows the first item at the top.
  float ScrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  float MaxScrollPosition() const;
  int PoolSize() const { return static_cast<int>(pool_.size()); }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float Pitch() const { return itemHeight_ + spacing_; }
  float ViewportHeight() const;
  // Grows the pool to fill the viewport; true when it grew (every slot then shows another index).
  bool FillPool();
  void Refresh(bool rebindAll);

  ItemBuilder build_;
  ItemBinder bind_;
  std::vector<Ref<GameObject>> pool_;
  std::vector<int> bound_;  // the index each pooled item shows, -1 for none
  float itemHeight_ = 100.0f;
  float spacing_ = 0.0f;
  int count_ = 0;
  float scroll_ = 0.0f;
  float dragStartScroll_ = 0.0f;
  float dragScale_ = 1.0f;  // canvas pixels per list pixel, taken when a drag begins
};

}  // namespace engine
