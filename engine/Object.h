// Base of everything the scene owns (objects and components): a name and a weak anchor.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every weak handle to it; outlives the object while handles remain.
struct WeakAnchor {
  Object* target = nullptr;
  std::uint32_t handles = 0;
};
}  // namespace detail

class Object {
 public:
  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  detail::WeakAnchor* Anchor();
  // Makes every handle read null now, before the object's teardown starts.
  void CutWeakHandles();

 private:
  detail::WeakAnchor* anchor_ = nullptr;
};

}  // namespace engine
