// Runs the timed routines of every behaviour; resumes those whose wait is over once per frame.
#pragma once

#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait; 0 if it ended before waiting.
  RoutineId Start(Behaviour& owner, Routine routine);
  // A routine stopped while it runs goes on to its next wait and ends there.
  void Stop(RoutineId id);
  void StopAll(const Behaviour& owner);
  bool IsAlive(RoutineId id) const;
  int AliveCount() const { return alive_; }

  void ResumeDue(double gameTime, double realTime, int frame);

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    bool running = false;
    bool stopped = false;
  };

  Entry* FindEntry(RoutineId id) const;
  bool IsDue(const Entry& entry, double gameTime, double realTime, int frame) const;
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  // A new entry, or one of an ended routine.
  std::unique_ptr<Entry> TakeEntry();

  std::vector<std::unique_ptr<Entry>> entries_;  // ordered by id
  // Entries of ended routines, for the next ones: starting a routine then allocates no entry.
  std::vector<std::unique_ptr<Entry>> spareEntries_;
  RoutineId nextId_ = 1;
  int alive_ = 0;
  bool hasFinished_ = false;
};

}  // namespace engine
