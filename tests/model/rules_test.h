#pragma once

#include <vector>

#include "model/state.h"
#include "support/game_test.h"

namespace model {

/// What an affix row holds, apart from its id.
struct AffixDraft {
  int type;
  int affix_class;
  int base = 0;
  int line = 0;
  int index = 0;
};

/// A game with small tables of its own, so that no rule test hangs on the game's balance.
///
/// Follower template n has base profession n (8: a tourist). Every profession is a melee tank with
/// the skills slash, fireball and mend. Equipment template n is of part n (from 7 on: a weapon).
class RulesTest : public support::GameTest {
 protected:
  static constexpr int kTourist = 8;
  static constexpr int kSlash = 0;     ///< 100% of attack; poisons for 4 s at 20.
  static constexpr int kFireball = 1;  ///< 200% of wisdom to all, ranged; burns for 6 s at 50.
  static constexpr int kMend = 2;      ///< Heals 30 and hardens an ally's armour.
  static constexpr int kPoison = 2;    ///< A status row.

  void SetUp() override;

  static core::Manage& game() { return core::Game(); }
  static int AddAffix(const AffixDraft& draft);

  /// A follower of level 10 whose five attributes are 100 before equipment.
  static RolePtr Follower(int base = 0);
  /// Wears a piece with exactly these base affixes and their values.
  static SoloEquipment& Wear(SoloRole& role, Slot slot, std::vector<SoloEquipmentPoint> affixes);
  static SoloEquipmentPoint Affix(const AffixDraft& draft, int value) {
    return MakeAffix(AddAffix(draft), kTopAffixLevel, value);
  }
  /// The record of a piece with these random affixes.
  static SaveEquipment Record(int id, int level, std::vector<SoloEquipmentPoint> affixes = {});
};

}  // namespace model
