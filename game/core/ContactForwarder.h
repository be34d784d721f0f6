// The three contact callback lists shared by the 3D and 2D trigger adapters.
#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"

namespace game {

template <typename ColliderType>
class ContactForwarder : public engine::Component {
 public:
  using ColliderDelegate = engine::CallbackList<ColliderType&>;

  ColliderDelegate mTriggerEnter;
  ColliderDelegate mTriggerStay;
  ColliderDelegate mTriggerExit;

 protected:
  static void Forward(const ColliderDelegate& list, ColliderType& other) {
    if (!list.Empty()) list.Invoke(other);
  }
};

}  // namespace game
