// Routine bookkeeping: start, stop, resume. A frame is only destroyed while it is suspended.
#include "engine/RoutineScheduler.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {
namespace {
// Float sums of frame steps fall a hair short of exact deadlines (60 × 1/60 < 1).
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Ended routines have a null handle here. Destroying a frame also destroys a child held by an
// InTurn in it.
RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
  }
}

// Ids only rise and entries are appended, which keeps entries_ sorted for FindEntry. The counts go
// up before Resume because Finish, which may run inside it, takes them down again. The entry lives
// on the heap, so the reference holds when the routine starts others and entries_ grows.
RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  std::unique_ptr<Entry> entry = TakeEntry();
  entry->id = nextId_++;
  entry->handle = routine.Release();
  entry->owner = &owner;
  entry->handle.promise().owner = &owner;
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  ++alive_;
  ++owner.routineCount_;
  Resume(started);
  return started.handle ? started.id : 0;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const std::unique_ptr<Entry>& e, RoutineId v) { return e->id < v; });
  return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

bool RoutineScheduler::IsAlive(RoutineId id) const {
  const Entry* entry = FindEntry(id);
  // An ended entry stays in the list until ResumeDue sweeps it, so finding the id is not enough.
  return entry != nullptr && entry->handle && !entry->stopped;
}

void RoutineScheduler::Stop(RoutineId id) {
  Entry* entry = FindEntry(id);
  if (entry == nullptr || !entry->handle || entry->stopped) return;
  entry->stopped = true;
  // A running frame cannot be destroyed; Resume sees the flag once the routine suspends and
  // finishes it then.
  if (!entry->running) Finish(*entry);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  if (owner.routineCount_ == 0) return;
  // By index, as destroying a frame runs destructors that may start routines and grow entries_.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.owner == &owner && entry.handle) Stop(entry.id);
  }
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  Routine::Handle step = Routine::Current(entry.handle);
  step.resume();
  // A child run in its parent's turn that ended handed the turn back: its parent goes on now.
  while (step != entry.handle && step.done() && !entry.stopped) {
    // The child's final awaiter has already moved innermost one level up, so this gives the
    // parent.
    step = Routine::Current(entry.handle);
    step.resume();
  }
  entry.running = false;
  auto& promise = entry.handle.promise();
  // Only the root's error is looked at: a child run in turn rethrows its own in the parent,
  // through InTurn::await_resume.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Error("routine on '{}' ended by an exception: {}", entry.owner->GetGameObject().Name(), e.what());
    } catch (...) {
      Log::Error("routine on '{}' ended by an unknown exception", entry.owner->GetGameObject().Name());
    }
  }
  if (entry.stopped || entry.handle.done()) Finish(entry);
}

// The entry itself stays in place, so loops over entries_ keep their indices. The owner is written
// to, so it must outlive its routines.
void RoutineScheduler::Finish(Entry& entry) {
  entry.handle.destroy();
  entry.handle = nullptr;
  entry.stopped = true;
  --alive_;
  --entry.owner->routineCount_;
  hasFinished_ = true;
}

bool RoutineScheduler::IsDue(const Entry& entry, double gameTime, double realTime, int frame) const {
  const WaitRequest& wait = Routine::Current(entry.handle).promise().wait;
  // A wait begun in frame 10 is due in frame 11 at the earliest, even with zero seconds.
  if (wait.frame >= frame) return false;
  switch (wait.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameTime:
      return gameTime + kTimeSlack >= wait.until;
    case WaitKind::RealTime:
      return realTime + kTimeSlack >= wait.until;
    case WaitKind::While:
      return !wait.condition();
    case WaitKind::Until:
      return wait.condition();
    case WaitKind::Child:
      // A child has a higher id than its parent's entry and is walked after it, so an end in this
      // walk is seen in the next frame.
      return !IsAlive(wait.child);
  }
  return true;
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime, int frame) {
  // Routines started during the walk lie beyond this count; Start has already run them to their
  // first wait.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.handle || entry.stopped || entry.running) continue;
    if (IsDue(entry, gameTime, realTime, frame)) Resume(entry);
  }
  if (!hasFinished_) return;
  size_t kept = 0;
  // Entries kept slide forward in order, so the ids stay sorted: 1, 2 (ended), 3 becomes 1, 3.
  for (std::unique_ptr<Entry>& entry : entries_) {
    if (!entry->handle && !entry->running) {
      spareEntries_.push_back(std::move(entry));
    } else {
      entries_[kept++] = std::move(entry);
    }
  }
  entries_.resize(kept);
  hasFinished_ = false;
}

std::unique_ptr<RoutineScheduler::Entry> RoutineScheduler::TakeEntry() {
  if (spareEntries_.empty()) return std::make_unique<Entry>();
  // A used entry still has stopped set, so it is reset before it serves again.
  std::unique_ptr<Entry> entry = std::move(spareEntries_.back());
  spareEntries_.pop_back();
  *entry = Entry{};
  return entry;
}

}  // namespace engine
