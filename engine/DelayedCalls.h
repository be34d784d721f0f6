// Delayed calls of a behaviour's operations by name, in game time ("ShakeEnd" after 0.1 s).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

using OperationFn = void (*)(Behaviour&);

// One named operation of a behaviour class; each class lists its operations once.
struct Operation {
  std::string_view name;
  OperationFn call;
};

class DelayedCalls {
 public:
  // A repeat rate of 0 or less calls once.
  void Schedule(Behaviour& owner, const Operation& operation, double due, double repeatRate, int frame);
  // An empty name cancels every pending call of the owner.
  void Cancel(const Behaviour& owner, std::string_view name);
  bool IsPending(const Behaviour& owner, std::string_view name) const;
  int PendingCount() const;

  // Runs the calls due by `gameTime`, earliest first; calls scheduled meanwhile wait for the next frame.
  void RunDue(double gameTime, int frame);

 private:
  struct Entry {
    Behaviour* owner;
    const Operation* operation;
    double due;
    double repeatRate;
    std::uint64_t sequence;
    int frame;
    bool cancelled;
  };
  struct DueCall {
    double due;
    std::uint64_t sequence;
  };

  const Entry* FindEntry(std::uint64_t sequence) const;
  Entry* FindEntry(std::uint64_t sequence) {
    return const_cast<Entry*>(static_cast<const DelayedCalls&>(*this).FindEntry(sequence));
  }
  // Marks the entry done; it leaves the list at the end of the next run.
  void Retire(Entry& entry);

  std::vector<Entry> entries_;  // ordered by sequence
  std::vector<DueCall> dueScratch_;
  std::uint64_t nextSequence_ = 1;
  bool hasCancelled_ = false;
};

}  // namespace engine
