/*
 * Keeps the stacks of one status and their sum in step: adding a stack or losing an expired one
 * recomputes `value`.
 */
#include "battle/rules/status.h"

#include <algorithm>

namespace battle {

Status::Status(const core::Buff& row)
    : BuffID(row.BuffId),
      BuffType(KindOf(row)),
      AddType(static_cast<Stacking>(row.AddType)),
      Magic(row.Magic),
      AddValue(row.AddValue) {}

void Status::NewBuff(SoloBuff stack) {
  if (!Stacks()) SoloBuffList.clear();
  SoloBuffList.push_back(stack);
  if (AddType == Stacking::SharedTimer) SoloBuffList.front().ContinuTime = stack.ContinuTime;
  BuffUpDate();
}

void Status::BuffUpDate() {
  value = 0;
  for (const SoloBuff& stack : SoloBuffList) value += stack.Value;
}

void Status::BuffTimeAdd(float seconds) {
  for (SoloBuff& stack : SoloBuffList) stack.ContinuTime += seconds;
}

bool Status::RunDown(float seconds) {
  if (AddType != Stacking::OwnTimers) {
    // The front stack's timer speaks for the whole status, so the list must not be empty.
    SoloBuffList.front().ContinuTime -= seconds;
    return SoloBuffList.front().ContinuTime > 0;
  }
  BuffTimeAdd(-seconds);
  const auto ended =
      std::erase_if(SoloBuffList, [](const SoloBuff& stack) { return stack.ContinuTime <= 0; });
  if (SoloBuffList.empty()) return false;
  // Summing only after a loss keeps spent immunity charges from coming back at every step.
  if (ended > 0) BuffUpDate();
  return true;
}

float Status::RemainingDamage() const {
  if (AddType == Stacking::Transform) return 0;
  // Stacks of 5 and 3 with 4 seconds left give 8 * 4 = 32.
  if (AddType == Stacking::SharedTimer) return value * SoloBuffList.front().ContinuTime;
  float damage = 0;
  for (const SoloBuff& stack : SoloBuffList) damage += stack.Value * stack.ContinuTime;
  return damage;
}

}  // namespace battle
