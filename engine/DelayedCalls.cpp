// Delayed calls: due-time order, repeats, cancellation.
#include "engine/DelayedCalls.h"

#include "engine/Behaviour.h"

#include <algorithm>

namespace engine {
namespace {
// Keeps the pending calls of behaviours in one list ordered by sequence, while each behaviour
// holds the sequences of its own. RunDue picks the due calls, then looks each up again before
// running it, since a call may add or cancel others. Cancelled entries stay in the list until a
// run ends.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void DelayedCalls::Schedule(Behaviour& owner, const Operation& operation, double due, double repeatRate, int frame) {
  // Sequences only grow, so adding at the end keeps the list sorted for the binary search in
  // FindEntry.
  entries_.push_back({&owner, &operation, due, repeatRate, nextSequence_, frame, false});
  owner.pendingCalls_.push_back(nextSequence_++);
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
  // Retiring moves the owner's last call into the retired one's place: from the end, each is seen once.
  const std::vector<std::uint64_t>& pending = owner.pendingCalls_;
  for (size_t i = pending.size(); i-- > 0;) {
    Entry* const entry = FindEntry(pending[i]);
    if (entry != nullptr && (name.empty() || entry->operation->name == name)) Retire(*entry);
  }
}

void DelayedCalls::Retire(Entry& entry) {
  entry.cancelled = true;
  std::vector<std::uint64_t>& pending = entry.owner->pendingCalls_;
  const auto found = std::find(pending.begin(), pending.end(), entry.sequence);
  if (found != pending.end()) {
    *found = pending.back();
    pending.pop_back();
  }
  hasCancelled_ = true;
}

bool DelayedCalls::IsPending(const Behaviour& owner, std::string_view name) const {
  return std::any_of(owner.pendingCalls_.begin(), owner.pendingCalls_.end(), [&](std::uint64_t sequence) {
    const Entry* const entry = FindEntry(sequence);
    return entry != nullptr && !entry->cancelled && (name.empty() || entry->operation->name == name);
  });
}

int DelayedCalls::PendingCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

const DelayedCalls::Entry* DelayedCalls::FindEntry(std::uint64_t sequence) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), sequence,
                                   [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
  return it != entries_.end() && it->sequence == sequence ? &*it : nullptr;
}

void DelayedCalls::RunDue(double gameTime, int frame) {
  dueScratch_.clear();
  for (const Entry& entry : entries_) {
    // The slack absorbs rounding: a call due at 1.0 runs at game time 0.9999995. The frame test
    // keeps a call scheduled this frame waiting, even with no delay.
    if (!entry.cancelled && entry.frame < frame && entry.due <= gameTime + kTimeSlack) {
      dueScratch_.push_back({entry.due, entry.sequence});
    }
  }
  std::sort(dueScratch_.begin(), dueScratch_.end(), [](const DueCall& a, const DueCall& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  for (const DueCall& call : dueScratch_) {
    Entry* entry = FindEntry(call.sequence);
    if (entry == nullptr || entry->cancelled) continue;
    Behaviour& owner = *entry->owner;
    const OperationFn fn = entry->operation->call;
    if (entry->repeatRate > 0.0) {
      // Moves one step per run: a call due at 1.0 with rate 0.1, reached at 1.35, runs once and is
      // next due at 1.1, so missed repeats catch up one a run.
      entry->due += entry->repeatRate;
    } else {
      // Retired before it runs, so this call no longer counts as pending inside its own operation,
      // which may schedule it anew.
      Retire(*entry);
    }
    fn(owner);  // may schedule or cancel: `entry` is not used past here
  }
  if (!hasCancelled_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
  hasCancelled_ = false;
}

}  // namespace engine
