/*
 * Keeps the one running game reachable through a global pointer, makes its shared services on
 * demand and bounds its counters. Frames move the clock once a game has started, while field
 * events run one per call.
 */
#include "core/manage.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/hooks.h"
#include "core/machine.h"
#include "core/settings.h"
#include "core/ui/panels.h"
#include "engine/numeric.h"

namespace core {
namespace {

constexpr std::int64_t kMaxAura = 15'000;

Manage* instance = nullptr;

struct MachineSlot {
  const platform::Machine* machine = nullptr;
};

// Adding in 64 bits keeps the sum from overflowing before it is narrowed to int.
int Plus(int amount, int change) { return engine::Saturate<int>(std::int64_t{amount} + change); }

}  // namespace

Manage::Manage() {
  if (instance) throw std::logic_error("a game is already running");
  instance = this;
}

Manage::~Manage() {
  // Last made, first gone: a subsystem may use earlier ones while it shuts down.
  while (!subsystems_.empty()) {
    // Leaves the list before its state is released at the end of this pass, so a destructor that
    // looks up another subsystem finds a consistent list. Game() still works then, as the pointer
    // is cleared after the loop.
    const Slot last = std::move(subsystems_.back());
    subsystems_.pop_back();
  }
  instance = nullptr;
}

Manage& Game() {
  if (!instance) throw std::logic_error("no game is running");
  return *instance;
}

Hooks& GameHooks() { return Game().Subsystem<Hooks>(); }
Settings& GameSettings() { return Game().Subsystem<Settings>(); }
// The pointer is null until SetGameMachine has run, so that call must come first.
const platform::Machine& GameMachine() { return *Game().Subsystem<MachineSlot>().machine; }
void SetGameMachine(const platform::Machine& machine) {
  Game().Subsystem<MachineSlot>().machine = &machine;
}

void Manage::ChangeGlod(int amount) { Glod = Plus(Glod, amount); }
void Manage::ChangeWood(int amount) { Wood = Plus(Wood, amount); }
void Manage::ChangeIron(int amount) { Iron = Plus(Iron, amount); }
void Manage::ChangeMingWang(int amount) { MingWang = std::max(Plus(MingWang, amount), 0); }
void Manage::ChangeExp(std::int64_t amount) { Exp = std::max<std::int64_t>(Exp + amount, 0); }

void Manage::ChangeYiJieQiXi(int amount) {
  YiJieQiXi = static_cast<int>(std::clamp<std::int64_t>(Plus(YiJieQiXi, amount), 0, kMaxAura));
}

// At world level 30 the power is about 66.2, rounded up to 67, so the cap is 67 * 80 + 80,000 =
// 85,360.
std::int64_t Manage::ExpCap() const {
  return std::int64_t{engine::CeilToInt(engine::Pow(1.15f, WordLevel))} * 80 + 80'000;
}

void Manage::Update(float frame_time) {
  if (star) AdvanceClock(frame_time);
}

// Divides without rounding: 12,999 gives 12K and 9,999,999 gives 9999K.
std::string XianShiHuoBi(std::int64_t amount) {
  if (amount >= 10'000'000) return fmt::format("{}M", amount / 1'000'000);
  if (amount >= 10'000) return fmt::format("{}K", amount / 1000);
  return std::to_string(amount);
}

void FieldEventNext() {
  Manage& game = Game();
  // A dialogue that starts a battle closes after it has begun; the battle's end calls again.
  if (!game.field || IsShown(*game.BattleCanvas)) return;
  game.NoMove = !game.FieldEventList.empty();
  if (!game.NoMove) return;
  // Taken off the queue before it runs, because the event may itself call this function.
  const Action next = std::move(game.FieldEventList.front());
  game.FieldEventList.pop_front();
  next();
}

}  // namespace core
