/*
 * Keeps started coroutines as shared runs and resumes those whose wait is over. Handles refer to
 * runs weakly, and stopping only sets a flag; Sweep or Clear drops the run itself. Sweep must not
 * come between BeginFrame and Resume, because due_ counts entries of runs_.
 */
#include "engine/routine.h"

namespace engine {

struct RoutineHandle::Run {
  Run(Routine started, LifeFlag life) : routine(std::move(started)), owner(std::move(life)) {}

  Routine routine;
  LifeFlag owner;
  bool ended = false;

  bool live() const { return !ended && *owner; }
};

bool RoutineHandle::running() const {
  const auto run = run_.lock();
  return run && run->live();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->ended = true;
}

void Scheduler::Advance(RoutineHandle::Run& run) {
  try {
    run.routine.coroutine_.resume();
  } catch (...) {
    // A coroutine that threw can't be resumed, so the run ends before the exception goes on.
    run.ended = true;
    throw;
  }
  if (run.routine.coroutine_.done()) run.ended = true;
}

RoutineHandle Scheduler::Start(Routine routine, LifeFlag owner) {
  const auto run = std::make_shared<RoutineHandle::Run>(std::move(routine), std::move(owner));
  runs_.push_back(run);
  if (run->live()) Advance(*run);
  RoutineHandle handle;
  handle.run_ = run;
  return handle;
}

void Scheduler::Resume(float frame_time) {
  // Thirty frames of 1/30 s must count as a second although their sum falls just short of it.
  constexpr float kTolerance = 1e-4f;
  for (std::size_t i = 0; i < due_; ++i) {
    // Refers to the run, not to its slot, so it survives runs_ growing when the resumed routine
    // starts another.
    RoutineHandle::Run& run = *runs_[i];
    if (!run.live()) continue;
    float& wait = run.routine.coroutine_.promise().wait;
    wait -= frame_time;
    if (wait <= kTolerance) Advance(run);
  }
}

void Scheduler::Sweep() {
  std::erase_if(runs_, [](const auto& run) { return !run->live(); });
}

}  // namespace engine
