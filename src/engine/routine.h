#pragma once

// Work spread over frames. A routine is a coroutine that a node runs:
//
//   engine::Routine Blink(engine::Node& lamp) {
//     lamp.SetActive(false);
//     co_await engine::Seconds{0.5f};
//     lamp.SetActive(true);
//   }
//   lamp.Start(Blink(lamp));
//
// It is never resumed after its node is destroyed, so it may refer to that node and its
// components; it takes everything else by value or by Handle. Write routines as functions, not as
// lambdas: a lambda's captures do not outlive the first co_await.

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

/// Resumes in the first frame by which this much game time has passed.
struct Seconds {
  float value = 0;
};

/// Resumes in the next frame.
struct NextFrame {};

class [[nodiscard]] Routine {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{}); }
    std::suspend_always await_transform(Seconds seconds) {
      wait = seconds.value;
      return {};
    }

    float wait = 0;
  };
  // NOLINTEND(readability-identifier-naming)

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class Scheduler;
  using Coroutine = std::coroutine_handle<promise_type>;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// Refers to a started routine; a default one refers to none.
class RoutineHandle {
 public:
  bool running() const;
  /// The routine is not resumed again. A routine may stop itself.
  void Stop();

 private:
  friend class Scheduler;
  struct Run;

  std::weak_ptr<Run> run_;
};

/// Resumes the routines once per frame, in the order in which they were started.
class Scheduler {
 public:
  /// Runs the routine up to its first wait.
  RoutineHandle Start(Routine routine, LifeFlag owner);
  /// Fixes which routines this frame resumes: those started later wait for the next one.
  void BeginFrame() { due_ = runs_.size(); }
  void Resume(float frame_time);
  /// Frees the routines that have ended, were stopped or have lost their node.
  void Sweep();
  void Clear() { runs_.clear(); }

 private:
  static void Advance(RoutineHandle::Run& run);

  std::vector<std::shared_ptr<RoutineHandle::Run>> runs_;
  std::size_t due_ = 0;
};

}  // namespace engine
