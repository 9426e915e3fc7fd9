/*
 * Carries out recruiting, reviving, dismissing and resetting, together with their prices. An
 * operation that can be refused checks its conditions and takes payment before it changes a
 * follower or a list, so a refusal leaves them as they were. It shows a tip in most of these cases
 * and returns false. The price functions are pure, so screens can quote the same amount that is
 * charged here.
 */
#include "manor/followers/rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/ui/tips.h"
#include "engine/numeric.h"
#include "manor/followers/ids.h"
#include "manor/state.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/state.h"

namespace manor {
namespace {

constexpr float kPointSeconds = 3;
constexpr int kFirstPaidRevivalLevel = 50;

/// The order in which a dismissed follower hands its equipment back.
constexpr std::array kHandBackOrder = {
    model::Slot::Head, model::Slot::Body,     model::Slot::Hand,      model::Slot::Foot,
    model::Slot::Arms, model::Slot::RingLeft, model::Slot::RingRight, model::Slot::Necklace};

// Tries the ways to pay in order: the free-recruit state, then a token for higher grades, then
// gold. A token that cannot be taken falls through to gold. False means that nothing was paid.
bool PayFor(const model::SoloRole& offer) {
  if (State().FreeAddRole) {
    core::NewPoint("冰火海陆大餐的效果使你免费招募到了该追随者【" + offer.GetRoleName() + "】",
                   kPointSeconds);
    return true;
  }
  if (offer.Grade >= kFirstTokenGrade) {
    // Tokens are numbered one below their grade, so a grade of 4 uses consumable 3.
    if (core::Item& token = core::Consumable(offer.Grade - 1); token.Change(-1)) {
      core::NewPoint("消耗了1个" + token.ItemName + "免费招募了【" + offer.GetRoleName() + "】",
                     kPointSeconds);
      return true;
    }
  }
  const int price = RecruitPrice(offer.Grade);
  if (core::Game().Glod < price) {
    core::NewTip("金币不足");
    return false;
  }
  core::Game().ChangeGlod(-price);
  return true;
}

/// The part of a level's price that rises evenly up to level 10.
int FlatPrice(int level) { return std::min(10 * level, 100); }

// Rounds up, so any fraction costs a whole point: 1.15 to the 10th is about 4.05 and gives 5.
std::int64_t CeilPower(float base, int exponent) {
  return engine::CeilToInt<std::int64_t>(engine::Pow(base, static_cast<float>(exponent)));
}

std::optional<std::int16_t> FirstProfession(const model::SoloRole& role) {
  // Ordinary followers take their first profession from the game's role table. Those marked
  // NoDelete are matched by name against the story origins, and one without a match has no first
  // profession.
  if (!role.NoDelete) return core::Game().RoleList.at(role.RoleId).ProfessionID;
  for (const StoryOrigin& origin : kStoryOrigins) {
    if (origin.name == role.RoleName) return origin.profession;
  }
  return std::nullopt;
}

}  // namespace

// Grade 0 costs 100, grade 3 costs 1600.
int RecruitPrice(int grade) { return 100 * (grade + 1) * (grade + 1); }

bool Recruit(const model::RolePtr& offer) {
  model::ModelState& state = model::State();
  // A new day may have replaced the offers while this one was being looked at.
  if (std::ranges::count(state.PubRuleList, offer) == 0) {
    core::NewTip("该追随者已经离开了酒馆");
    return false;
  }
  if (!PayFor(*offer)) return false;
  state.SoloRoleList.push_back(offer);
  // `offer` may refer to an element of the very list being erased from, which would shift under it
  // during the search. The roster's new last entry is a stable copy, but only until RoleSort()
  // reorders the list.
  std::erase(state.PubRuleList, state.SoloRoleList.back());
  model::RoleSort();
  return true;
}

bool HasGiftedOffer() {
  return std::ranges::any_of(model::State().PubRuleList, [](const model::RolePtr& offer) {
    // The best of the five rates decides, and it must exceed kGiftedGrowth, not just equal it.
    return std::max({offer->StrGrowUp, offer->IntGrowUp, offer->DexGrowUp, offer->TecGrowUp,
                     offer->ConGrowUp}) > kGiftedGrowth;
  });
}

std::int64_t LevelUpPrice(int level) {
  // Level 10 costs 100 + 20 + 5 = 125.
  return FlatPrice(level) + 2 * level + CeilPower(1.15F, level);
}

// Free up to level 49; level 50 costs 50 * 49 = 2450 of each currency.
int RevivalPrice(int level) { return level < kFirstPaidRevivalLevel ? 0 : level * (level - 1); }

bool Revive(const model::RolePtr& role) {
  if (!role->Die) return true;  // The new day got there first.
  core::Manage& game = core::Game();
  const int price = RevivalPrice(role->Level);
  // Both balances are checked before either is charged, so a shortage of one never costs the
  // other.
  if (game.Exp < price || game.Glod < price) {
    core::NewTip(game.Exp < price ? "所需灵力不足" : "所需金币不足");
    return false;
  }
  game.ChangeExp(-price);
  game.ChangeGlod(-price);
  role->Die = false;
  role->HpNow = static_cast<float>(role->HP);
  // Erases by a copy of the pointer, since `role` may itself refer to an element of this list.
  std::erase(model::State().DieRoleList, model::RolePtr(role));
  return true;
}

std::int64_t FarewellGift(int level) {
  std::int64_t gift = 0;
  // Adds up the steps below the level, so a follower at level 1 gives 0.
  for (int step = 1; step < level; ++step) {
    gift += 2 * step + CeilPower(1.1F, step) + FlatPrice(level);
  }
  return gift;
}

std::string Dismiss(const model::RolePtr& role) {
  const std::int64_t gift = FarewellGift(role->Level);
  core::Game().ChangeExp(gift);
  std::string farewell =
      "非常感谢这段时间您对我的照顾，虽然要离开了，但我相信我们肯定还会再次相遇的，"
      "这是我的一点谢意，请您一定要收下。\n获得：\n" +
      fmt::format("经验 x {0}", gift);
  // The pieces are reached through the follower, so they go to the store before Delete(). This
  // order is also the one in which the farewell names them.
  for (const model::Slot slot : kHandBackOrder) {
    const model::PiecePtr& piece = role->Worn(slot);
    if (piece->IsEmpty()) continue;
    model::StoreLast(piece);
    farewell += fmt::format("\n【{0}】 ", piece->EquipmentName);
  }
  role->Delete();
  model::RenumberRoster();
  return farewell;
}

bool Reset(model::SoloRole& role) {
  // Settled before the book is spent, so a follower that cannot be reset costs nothing.
  const std::optional<std::int16_t> profession = FirstProfession(role);
  if (!profession) {
    core::NewTip("该追随者不能重置");
    return false;
  }
  if (!core::Consumable(kBookOfOblivion).Change(-1)) return false;
  role.Professionid = *profession;
  role.Level = 1;
  // The derivation brings the first profession's skills back under the tactics the player set.
  role.UpData();
  return true;
}

}  // namespace manor
