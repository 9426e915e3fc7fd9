/*
 * Raises a follower by one level, or leads the player through a change of profession when the
 * current one is exhausted. LevelUp either grows the follower at once or opens AdvanceDialogue,
 * which goes from the list of successors to a description, a confirmation and finally Advance. The
 * dialogue's state travels by value inside the button callbacks, so nothing has to outlive
 * LevelUp.
 */
#include "model/level_up.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/ui/services.h"
#include "engine/markup.h"
#include "model/solo_role.h"

namespace model {
namespace {

constexpr int kLevelsPerRank = 10;
constexpr int kSuccessorsPerPage = 2;
constexpr int kMostSuccessors = 4;

const core::Profession& ProfessionRow(int id) { return core::Game().ProfessionList.at(id); }

/// The dialogue in which the player picks a successor profession. Each button holds a copy.
struct AdvanceDialogue {
  /// Offers the successors from number `first` on.
  void WindBlows(int first) const {
    core::ClearTip();
    const core::Profession& current = role->Profession();
    core::DialogueBox& box = core::Dialogue().Open(
        "系统", fmt::format("你想要将{0}由{1}转职为：", engine::EscapeMarkup(role->GetRoleName()),
                            current.ProfessionName));
    // Successors beyond the fourth are never offered. With three, the first page shows two and a
    // button for more, and the second shows the last one and the way back.
    const int count = std::min(static_cast<int>(current.Next.size()), kMostSuccessors);
    const int end = std::min(first + kSuccessorsPerPage, count);
    for (int i = first; i < end; ++i) {
      const int next = current.Next[i];
      // Copying the whole dialogue is essential: LevelUp creates it as a temporary, and the copy's
      // RolePtr keeps the follower alive until the click.
      box.Choice(ProfessionRow(next).ProfessionName, [*this, next] { ChangePro(next); });
    }
    if (end < count) {
      box.Choice("其他...", [*this, end] { WindBlows(end); });
    } else {
      box.Choice("返回", [] { core::Dialogue().Close(); });
    }
  }

  /// Describes one successor and its price.
  void ChangePro(int profession) const {
    const core::Profession& row = ProfessionRow(profession);
    core::Dialogue()
        .Open("系统", row.ProfessionName + ":\n" + row.MiaoShu + "\n消耗：" +
                          core::Consumable(row.NextItem).ItemName + "x1")
        .Choice("转职", [*this, profession] { AskToConfirm(profession); })
        .Choice("返回", [*this] { WindBlows(0); });
  }

  void AskToConfirm(int profession) const {
    core::DeFine([*this, profession] { Confirm(profession); },
                 fmt::format("是否将{0}转职为：{1}?", engine::EscapeMarkup(role->GetRoleName()),
                             ProfessionRow(profession).ProfessionName));
  }

  void Confirm(int profession) const {
    // The price is taken only here, so backing out of any earlier step costs nothing.
    if (Advance(*role, profession)) {
      core::Dialogue().Close();
      if (on_advanced) on_advanced();
    } else {
      core::NewTip("道具不足，转职失败。");
    }
    core::CloseDeFine();
  }

  RolePtr role;
  std::function<void()> on_advanced;
};

}  // namespace

bool LevelUp(const RolePtr& role, std::function<void()> on_advanced) {
  // The world level is tested first, so a follower at that level cannot change profession either,
  // even when it also stands at its cap.
  if (role->Level >= core::Game().WordLevel) {
    core::NewTip("<color=#ffffff>该追随者已经达到最高等级</color>");
    return false;
  }
  // Must come before AtLevelCap, which reads the profession's row.
  if (!role->HasProfession()) return false;
  if (!AtLevelCap(*role)) {
    LevelGrowUp(*role);
    return true;
  }
  if (role->Profession().Next.empty()) {
    core::NewTip("当前职业还未开放更高阶职业");
  } else {
    AdvanceDialogue{role, std::move(on_advanced)}.WindBlows(0);
  }
  // Opening the dialogue still counts as no level gained; a later success is reported through
  // on_advanced alone.
  return false;
}

bool AtLevelCap(const SoloRole& role) {
  // A profession of level 2 holds its followers at level 20.
  return role.Level >= role.Profession().Level * kLevelsPerRank;
}

void LevelGrowUp(SoloRole& role) {
  core::ClearTip();
  ++role.Level;
  role.UpData();
}

bool Advance(SoloRole& role, int profession) {
  // Payment comes first, so a refusal leaves the follower unchanged.
  if (!core::Consumable(ProfessionRow(profession).NextItem).Change(-1)) return false;
  role.Professionid = static_cast<std::int16_t>(profession);
  // Needs the new Professionid in place, and runs before LevelGrowUp refreshes the follower
  // through UpData.
  role.LearnSkills();
  LevelGrowUp(role);
  return true;
}

}  // namespace model
