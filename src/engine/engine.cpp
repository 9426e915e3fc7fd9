/*
 * Owns the scene, advances it frame by frame and makes the one running instance reachable through
 * Current. Step moves the clock first, then runs behaviours, routines and physics worlds; input's
 * per-frame state is cleared and destroyed nodes are freed only after those stages have run.
 */
#include "engine/engine.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/painter.h"
#include "engine/world.h"

namespace engine {
namespace {

Engine* running_engine = nullptr;

/// Calls `step` on the active components that were listed when the call began.
template <class T, class Step>
void StepActive(std::vector<Handle<T>>& components, const Step& step) {
  std::erase_if(components, [](const Handle<T>& component) { return !component; });
  // The count is fixed and elements are fetched by index because a step may append components and
  // reallocate the vector; newcomers wait for the next call.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    T* component = components[i].get();
    if (component && component->node().ActiveInScene()) step(*component);
  }
}

}  // namespace

Engine::Engine(const Services& services, std::uint64_t seed)
    : services_(services), random_(seed), root_(std::make_unique<Node>("Scene")), input_(*root_) {
  if (running_engine) throw std::logic_error("an engine is running already");
  running_engine = this;
  root_->Place(kCanvas);
}

Engine::~Engine() {
  // Routines go before the nodes, and running_engine is reset last, so code run by destructors can
  // still call Current.
  scheduler_.Clear();
  root_->DestroyChildren();
  destroyed_.clear();
  root_.reset();
  running_engine = nullptr;
}

void Engine::Step(float frame_time) {
  frame_time_ = frame_time;
  time_ += frame_time;
  scheduler_.BeginFrame();
  StepActive(behaviours_, [frame_time](Behaviour& behaviour) { behaviour.Update(frame_time); });
  scheduler_.Resume(frame_time);
  StepActive(worlds_, [](Physics& world) { world.Step(); });
  input_.EndFrame();
  scheduler_.Sweep();
  // Moved out first: a component's destructor may destroy further nodes.
  std::exchange(destroyed_, {}).clear();
}

void Engine::Paint(DrawList& list) const {
  list.clear();
  Painter(list).PaintTree(*root_);
}

void Engine::NoteMissing(std::string_view path) {
  if (missing_.emplace(path).second) Log(fmt::format("missing resource: {}", path));
}

Engine& Current() {
  if (!running_engine) throw std::logic_error("no engine is running");
  return *running_engine;
}

}  // namespace engine
