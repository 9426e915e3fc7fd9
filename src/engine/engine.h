#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/services.h"

namespace engine {

class Physics;

/// The scene with its clock, input and source of chance. One exists at a time, on the main thread.
/// The same seed, frame times and input give the same game whether or not it is ever painted.
class Engine {
 public:
  Engine(const Services& services, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// One frame: behaviours, then routines, then triggers; then destroyed nodes are freed.
  void Step(float frame_time);
  void Paint(DrawList& list) const;

  Node& root() const { return *root_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  const Services& services() const { return services_; }

  float frame_time() const { return frame_time_; }
  /// Seconds of game time since the start.
  double time() const { return time_; }

  int target_frame_rate = 30;
  /// The global volume, from 0 to 1.
  float volume = 1;

  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }
  /// The player asks to close the window: `on_close_request` may ask first, and without it the
  /// game quits.
  void RequestClose() { on_close_request ? on_close_request() : Quit(); }
  std::function<void()> on_close_request;

  /// Logs, once per path, that a sprite or sound does not exist.
  void NoteMissing(std::string_view path);
  const std::set<std::string, std::less<>>& missing_resources() const { return missing_; }

 private:
  friend class Node;
  friend class Physics;

  Services services_;
  Random random_;
  std::unique_ptr<Node> root_;
  Input input_;
  Scheduler scheduler_;
  std::vector<Handle<Behaviour>> behaviours_;
  std::vector<Handle<Physics>> worlds_;
  std::vector<std::unique_ptr<Node>> destroyed_;
  std::set<std::string, std::less<>> missing_;
  float frame_time_ = 0;
  double time_ = 0;
  bool quitting_ = false;
};

/// The running engine.
Engine& Current();

/// Seconds that the current frame covers.
inline float FrameTime() { return Current().frame_time(); }

}  // namespace engine
