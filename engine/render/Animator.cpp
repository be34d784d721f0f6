// Animator states, parameters and clock.
#include "engine/render/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps named states, bool parameters and a clock that counts how many lengths of the current
// state have passed. Play picks a state by name and restarts the clock, Update advances it, and
// the CurrentState functions read the result. Names are looked up through FindByName, which
// returns a pointer into the list or null; of two entries with the same name, the first is found.
// The bools are only stored here and do not change the state.
template <typename List>
auto FindByName(List& list, std::string_view name) -> decltype(&*list.begin()) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
  return it != list.end() ? &*it : nullptr;
}

}  // namespace

void Animator::AddState(std::string name, float length) {
  // A negative length is stored as 0, which Update treats as finished.
  states_.push_back({std::move(name), std::max(length, 0.0f)});
}

void Animator::AddBool(std::string name, bool value) { bools_.push_back({std::move(name), value}); }

void Animator::Play(std::string_view state) {
  const State* found = FindByName(states_, state);
  if (found == nullptr) {
    Log::Warning("animator on '{}' has no state '{}'", GetGameObject().Name(), state);
    return;
  }
  // Kept as an index because a later AddState may move the vector's storage and leave a pointer
  // dangling.
  current_ = static_cast<size_t>(found - states_.data());
  normalizedTime_ = 0.0;
}

const Animator::State* Animator::Current(int layer) const {
  if (layer != 0) {
    Log::Warning("animator on '{}' has no layer {}", GetGameObject().Name(), layer);
    return nullptr;
  }
  return states_.empty() ? nullptr : &states_[current_];
}

const std::string& Animator::CurrentStateName(int layer) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  const State* state = Current(layer);
  return state != nullptr ? state->name : none;
}

float Animator::CurrentStateLength(int layer) const {
  const State* state = Current(layer);
  return state != nullptr ? state->length : 0.0f;
}

float Animator::CurrentStateNormalizedTime(int layer) const {
  return Current(layer) != nullptr ? static_cast<float>(normalizedTime_) : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (BoolParameter* parameter = FindByName(bools_, name)) {
    parameter->value = value;
  } else {
    WarnNoBool(name);
  }
}

bool Animator::GetBool(std::string_view name) const {
  if (const BoolParameter* parameter = FindByName(bools_, name)) return parameter->value;
  WarnNoBool(name);
  return false;
}

void Animator::WarnNoBool(std::string_view name) const {
  Log::Warning("animator on '{}' has no bool parameter '{}'", GetGameObject().Name(), name);
}

void Animator::Update() {
  if (states_.empty()) return;
  // Dividing the frame time by this turns seconds into a share of the state: 0.5 s of a 2 s state
  // adds 0.25.
  const float length = states_[current_].length;
  // A state without length is over as soon as it starts.
  normalizedTime_ = length > 0.0f ? normalizedTime_ + Time::DeltaTime() / length : 1.0;
}

}  // namespace engine
