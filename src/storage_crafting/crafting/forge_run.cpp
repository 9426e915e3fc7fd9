/*
 * Plays one forging run turn by turn, from heating to edging. While the run is active, Advance
 * moves the bar; a press is scored by the bar's distance from the band, then EndTurn restores some
 * spirit, cools the metal, lays out the next actions and starts a new bar. Running off the end
 * costs level and quality and ends the turn in the same way. A failure stops the run before
 * EndTurn, and finishing is left to the caller.
 */
#include "storage_crafting/crafting/forge_run.h"

#include <algorithm>
#include <cmath>

#include "core/manage.h"
#include "engine/numeric.h"
#include "engine/random.h"
#include "storage_crafting/crafting/crafted_piece.h"

namespace storage {
namespace {

using Action = ForgeAction;
using Actions = std::array<Action, 4>;

constexpr float kBarEnd = 0.99f;
constexpr float kSlowest = 0.5f;
/// The most that the bar does after a timeout, and on the forging day.
constexpr float kGentleSpeed = 1;
constexpr float kQualityPerSpeed = 200;
constexpr int kSpiritPerTurn = 10;
constexpr int kSlowestCooling = 5;
constexpr int kColdestToForge = 100;
/// The manor's spirit power that a quench or an infusion takes.
constexpr int kSpiritPowerCost = 10;

// What a stage offers. `normal` holds while turns, spirit and, in two stages, heat last; then
// LayOut falls back to a set that ends with `way_on`.
struct StageRule {
  int actions;
  int least_spirit;
  Actions normal;
  Action way_on;
};
// Indexed by ForgeStage, so the rows have to keep the order of its enumerators.
constexpr std::array<StageRule, 4> kStages{{
    {20,
     15,
     {Action::StrongFire, Action::LowFire, Action::Reagent, Action::Rest},
     Action::ToForging},
    {30, 10, {Action::Exquisite, Action::Steady, Action::Bad, Action::Poor}, Action::ToQuenching},
    {10, 50, {Action::Lightning, Action::Infuse, Action::Quench, Action::Rest}, Action::ToEdging},
    {10,
     10,
     {Action::CoarseGrind, Action::FineGrind, Action::Rest, Action::Finish},
     Action::Finish},
}};

const StageRule& RuleOf(ForgeStage stage) { return kStages.at(static_cast<std::size_t>(stage)); }

constexpr std::string_view kMissSound = "Sound/Loser";
constexpr const char* kMissed = "<color=red>操作失败</color>";
constexpr const char* kQualityUp = "<color=green>品质 +</color>";
constexpr const char* kQualityDown = "<color=red>品质 -</color>";
constexpr const char* kQualityFarDown = "<color=red>品质 --</color>";
constexpr const char* kBothDown = "<color=red>品质 - 等级-</color>";

void Shuffle(Actions& actions) {
  const int count = static_cast<int>(actions.size());
  for (int i = 0; i < count; ++i) std::swap(actions[i], actions[engine::RandomInt(i, count)]);
}

}  // namespace

ForgeRun::ForgeRun(int target_temperature, bool forging_day)
    : target(target_temperature), DaZaoRi(forging_day) {
  LayOut();
}

ForgeFeedback ForgeRun::Advance(float seconds) {
  if (!star) return {};
  bar += seconds * speed;
  return bar > kBarEnd ? ActionEnd() : ForgeFeedback{};
}

ForgeFeedback ForgeRun::ActionEnd() {
  ChangeLevel(-5);
  ChangePinZhi(-5);
  EndTurn(kGentleSpeed);
  return {{"<color=red>品质 -  等级 --</color>"}, kMissSound};
}

ForgeFeedback ForgeRun::Press(Action action) {
  if (!star || action == Action::Finish) return {};
  ForgeFeedback feedback = Apply(action);
  if (failure != ForgeFailure::None) return feedback;
  // The better the piece, the faster the bar may run.
  const float top_speed = static_cast<float>(std::max(PinZhi, 0)) / kQualityPerSpeed + kSlowest;
  // Quality 300 allows up to 300 / 200 + 0.5 = 2 track lengths a second, or 1 on the forging day.
  // At quality 0 or less the top equals kSlowest.
  EndTurn(DaZaoRi ? std::min(top_speed, kGentleSpeed) : top_speed);
  return feedback;
}

void ForgeRun::EndTurn(float top_speed) {
  ChangeMp(kSpiritPerTurn);
  ChangeWenDu(-WenDuDown);
  --StageNumber;
  // Comes after the changes above, since the choice of actions depends on the spirit, the
  // temperature and the turns left.
  LayOut();
  speed = engine::RandomFloat(kSlowest, top_speed);
  bar = 0;
  // The centre stays between 0.5 and 0.9, so the band does not stick out past the track and the
  // bar needs some time to reach it.
  band = engine::RandomFloat(0.5f, 1 - kBandHalfWidth);
}

void ForgeRun::LayOut() {
  const StageRule& rule = RuleOf(Stage);
  const bool forging = Stage == ForgeStage::Forging;
  const bool quenching = Stage == ForgeStage::Quenching;
  // Neither stage can heat the metal, so being too cold lasts until the stage ends, whereas low
  // spirit comes back by resting. Exactly 100 degrees is still enough to forge.
  const bool too_cold = (forging && WenDu < kColdestToForge) || (quenching && WenDu <= kColdest);
  if (StageNumber > 0 && MpNow >= rule.least_spirit && !too_cold) {
    actions = rule.normal;
    if (forging) Shuffle(actions);
    return;
  }
  // A quench stays on offer if turns or spirit ran out while the metal is warm. At kColdest, as
  // after any quench, only rest and the way on are left.
  const Action first = quenching && !too_cold ? Action::LastQuench : Action::Rest;
  actions = {first, Action::Rest, Action::Rest, rule.way_on};
}

float ForgeRun::Distance() const { return std::abs(bar - band); }

int ForgeRun::Gain(float scale) const {
  // At 0.05 from the centre a scale of 100 gives 5. Outside the band the result turns negative, so
  // callers test Hit first.
  return engine::RoundToInt((kBandHalfWidth - Distance()) * scale);
}

void ForgeRun::ChangeHp(int amount) {
  HpNow = std::min(HpNow + amount, kFull);
  if (HpNow <= 0) Fail(ForgeFailure::Exhausted);
}

// There is no floor: a missed strong fire at 15 spirit leaves -15, and EndTurn brings it to -5,
// too little for the normal actions.
void ForgeRun::ChangeMp(int amount) { MpNow = std::min(MpNow + amount, kFull); }

void ForgeRun::ChangeLevel(int amount) {
  if (amount > 0 || !DaZaoRi) Level = std::clamp(Level + amount, 1, kTopCraftLevel);
}

void ForgeRun::ChangePinZhi(int amount) {
  if (amount > 0 || !DaZaoRi) PinZhi += amount;
}

void ForgeRun::ChangeWenDu(int amount) { WenDu = std::clamp(WenDu + amount, kColdest, kHottest); }

void ForgeRun::ChangeWenDuDown(int amount) {
  WenDuDown = std::max(WenDuDown + amount, kSlowestCooling);
}

void ForgeRun::Spend(int stamina, int spirit) {
  ChangeHp(-stamina);
  ChangeMp(-spirit);
}

void ForgeRun::Fail(ForgeFailure reason) {
  star = false;
  failure = reason;
}

ForgeFeedback ForgeRun::Apply(Action action) {
  switch (action) {
    case Action::Rest:
      return XiuXi();
    case Action::StrongFire:
      return StrongFire();
    case Action::LowFire:
      return LowFire();
    case Action::Reagent:
      return Reagent();
    case Action::Exquisite:
    case Action::Steady:
      return Hammer(action == Action::Exquisite);
    case Action::Bad:
    case Action::Poor:
      return Botch(action == Action::Bad);
    case Action::LastQuench:
    case Action::Quench:
      return Quench(action == Action::LastQuench);
    case Action::Lightning:
      return Lightning();
    case Action::Infuse:
      return Infuse();
    case Action::CoarseGrind:
      return Grind(50);
    case Action::FineGrind:
      return Grind(static_cast<float>(PinZhi) / 4);
    case Action::ToForging:
    case Action::ToQuenching:
    case Action::ToEdging:
      return NextStage();
    case Action::Finish:
      break;
  }
  return {};
}

ForgeFeedback ForgeRun::XiuXi() {
  if (!Hit()) {
    ChangePinZhi(-5);
    return {{kQualityDown}, kMissSound};
  }
  if (!Perfect()) return {{"休息"}, "Sound/Ping"};
  ChangeMp(10);
  return {{"完美休息"}, "Sound/DiLing"};
}

ForgeFeedback ForgeRun::StrongFire() {
  if (!Hit()) {
    Spend(2, 30);
    return {{kMissed}, kMissSound};
  }
  // A centred press adds 200 degrees, but EndTurn takes WenDuDown off again, at first 100, so the
  // net gain is then 100.
  ChangeWenDu(Gain(2000));
  Spend(1, 20);
  return {{"<color=green>温度 +</color>"}, "Sound/Fire"};
}

ForgeFeedback ForgeRun::LowFire() {
  if (!Hit()) {
    Spend(2, 10);
    return {{"<color=red>操作失败 -</color>"}, kMissSound};
  }
  // A centred press slows the cooling by 15 per turn; from 100 it takes seven to reach the floor
  // of 5.
  ChangeWenDuDown(-Gain(150));
  Spend(1, 5);
  return {{"<color=green>温降速度 -</color>"}, "Sound/Fire"};
}

ForgeFeedback ForgeRun::Reagent() {
  if (!Hit()) return {{kMissed}, kMissSound};
  ChangePinZhi(Gain(100));
  return {{kQualityUp}, "Sound/DiLing"};
}

ForgeFeedback ForgeRun::Hammer(bool for_quality) {
  if (!Hit()) {
    Spend(4, 10);
    return {{kMissed}, kMissSound};
  }
  for_quality ? ChangePinZhi(Gain(50)) : ChangeLevel(Gain(100));
  if (!Perfect()) {
    Spend(2, 10);
    return {{for_quality ? kQualityUp : "<color=green>等级 +</color>"}, "Sound/Hit"};
  }
  Spend(1, 5);
  return {{for_quality ? "<color=green>完美打造 品质 ++</color>"
                       : "<color=green>完美打造 等级 ++</color>"},
          "Sound/Hit"};
}

ForgeFeedback ForgeRun::Botch(bool of_quality) {
  Spend(5, 10);
  if (of_quality) {
    // Here good aim does harm: dead centre costs 5, the band's edge nothing, and a miss 10.
    ChangePinZhi(Hit() ? -Gain(50) : -10);
    return {{Hit() ? kQualityDown : kQualityFarDown}, kMissSound};
  }
  ChangeLevel(Hit() ? -Gain(100) : -10);
  return {{Hit() ? "<color=red>等级 -</color>" : "<color=red>等级 --</color>"}, kMissSound};
}

ForgeFeedback ForgeRun::Quench(bool last) {
  // Has to be worked out before the temperature is reset below. With a target of 700, quenching at
  // 690 leaves 20 - 10 = 10, and a centred press then earns 500 / 10 = 50 quality.
  const int closeness = kQuenchTolerance - std::abs(WenDu - target);
  WenDu = kColdest;
  if (!Hit()) {
    if (!last) ChangePinZhi(-20);
    Spend(2, 20);
    return {{last ? kMissed : kQualityFarDown}, kMissSound};
  }
  core::Game().ChangeExp(-kSpiritPowerCost);
  ForgeFeedback feedback{{}, "Sound/CuiHuo"};
  if (closeness > 0) {
    ChangePinZhi(Gain(50 * static_cast<float>(closeness)));
    const char* last_tip =
        Perfect() ? "<color=green>完美淬火 品质 +++</color>" : "<color=green>品质 ++</color>";
    feedback.tips.emplace_back(last ? last_tip : "<color=green>品质 +++</color>");
  }
  feedback.tips.emplace_back("淬火完毕");
  Spend(1, 10);
  return feedback;
}

ForgeFeedback ForgeRun::Lightning() {
  if (!Hit()) {
    ChangePinZhi(-5);
    ChangeLevel(-5);
    Fail(ForgeFailure::Lightning);
    return {{kBothDown}, "Sound/LightLose"};
  }
  ChangePinZhi(Gain(300));
  Spend(1, Perfect() ? 25 : 50);
  return {{Perfect() ? "<color=green>完美引雷 品质+++</color>" : "<color=green>品质+</color>"},
          "Sound/Light"};
}

ForgeFeedback ForgeRun::Infuse() {
  // Exp has to exceed the cost, so 10 is not enough and 11 is. A well-aimed press without it still
  // counts as a failure and costs 3 stamina instead of 2.
  if (!Hit() || core::Game().Exp <= kSpiritPowerCost) {
    Spend(Hit() ? 3 : 2, 50);
    ChangePinZhi(-5);
    ChangeLevel(-5);
    return {{Hit() ? "<color=red>灵力不足 品质 - 等级-</color>" : kBothDown}, kMissSound};
  }
  core::Game().ChangeExp(-kSpiritPowerCost);
  ChangePinZhi(Gain(50));
  // Rounded before it is multiplied, so the level rises in steps of 4: a centred press gives 5
  // quality and 20 levels.
  ChangeLevel(4 * Gain(50));
  Spend(1, Perfect() ? 25 : 50);
  return {{Perfect() ? "<color=green>完美注灵 品质++ 等级++</color>"
                     : "<color=green>品质+ 等级+</color>"},
          "Sound/DiLing"};
}

ForgeFeedback ForgeRun::Grind(float scale) {
  if (!Hit()) {
    ChangePinZhi(-10);
    Spend(1, 0);
    return {{kQualityDown}, kMissSound};
  }
  ChangePinZhi(Gain(scale));
  Spend(1, 10);
  return {{kQualityUp}, "Sound/MoDao"};
}

ForgeFeedback ForgeRun::NextStage() {
  ForgeFeedback feedback{{}, "Sound/Ping"};
  if (Stage != ForgeStage::Heating) {
    if (Hit()) ChangePinZhi(Gain(50));
  } else if (!Hit()) {
    ChangePinZhi(-3);
    feedback.tips.emplace_back(kQualityDown);
  }
  star = false;
  // Edging does not get here, as its way on is Finish, which Press turns away. The EndTurn that
  // follows already uses the new stage's rules and counts as one of its turns: forging opens with
  // 29 left.
  Stage = static_cast<ForgeStage>(static_cast<int>(Stage) + 1);
  StageNumber = RuleOf(Stage).actions;
  return feedback;
}

}  // namespace storage
