/*
 * Redeems a typed phrase through GetLiWu. Two phrases open the weather god and are not marked as
 * used; the rest are looked up in kCodes, whose rows pair a text with a condition and a reward.
 * The flag in DuiHuanMaHave at the row's slot makes such a code work once, and it is set just
 * before the reward is given.
 */
#include "online/codes/redemption.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/settings.h"
#include "core/ui/tips.h"
#include "field/field.h"
#include "model/solo_role.h"
#include "online/ids.h"
#include "online/state.h"
#include "storage_crafting/refusal.h"

namespace online {
namespace {

using core::Game;
using storage::Refusal;

constexpr std::string_view kWindGodPrayer = "云端的风神啊请聆听我这卑微的祷告";
constexpr const char* kExpired = "该兑换码已过期";
// Months count from 0.
constexpr int kMay = 4;
constexpr int kJune = 5;
constexpr int kKeepsakeStage = 53;
constexpr int kRuneWordVariant = 0;

// Conditions.

Refusal Always() { return {}; }
// Lets a code stay in the table yet be refused as expired rather than as wrong.
Refusal Never() { return kExpired; }

// last_day is inclusive: with kMay and 3, days 1 to 3 of that month pass and day 4 is refused.
// NoTime refuses whatever the day.
Refusal During(int month, int last_day) {
  if (Game().NoTime || Game().Month != month || Game().Day > last_day) return kExpired;
  return {};
}
Refusal EarlyInMay() { return During(kMay, 3); }
Refusal InJune() { return During(kJune, 30); }

Refusal LateInTheStory() {
  if (core::MainStory().StageNumber < kKeepsakeStage) return "该兑换码还不能使用";
  return {};
}

// Rewards.

void GiveSpirit(int amount) {
  Game().ChangeExp(amount);
  Announce(fmt::format("获得灵力 x{}", amount));
}

void GiveGold(int amount) {
  Game().ChangeGlod(amount);
  Announce(fmt::format("获得金币 x{}", amount));
}

void GiveSpiritAndGold() {
  GiveSpirit(1000);
  GiveGold(1000);
}

void GiveAnthony() {
  const model::RolePtr role = GiveFollower({.role = ids::kAnthony,
                                            .profession = ids::kAnthonysProfession,
                                            .growth = {20, 42, 30, 40, 28}});
  role->RoleName = "安东尼";
  role->NoDelete = true;
  Announce("获得了新追随者 冰法师【安东尼】");
}

void GiveToiler() {
  const model::RolePtr role = GiveFollower({.role = ids::kToiler,
                                            .profession = ids::kToilersProfession,
                                            .growth = {32, 30, 42, 40, 30}});
  role->RoleName = "吃苦女";
  role->AttTactics = 1;
  role->ReplayTactics = 2;
}

void GiveSeasonalPiece(int equipment) {
  model::PiecePtr piece = model::MakePiece(equipment, Game().WordLevel, false, false, 1);
  Perfect(*piece);
  piece->Lock = true;
  GivePiece(std::move(piece));
}

void GiveKeepsakes() {
  for (const int equipment : ids::kKeepsakes) {
    const model::PiecePtr piece = model::MakePiece(equipment, kGiftLevel, false, true, 1);
    ClearRandomAffixes(*piece);
    model::SetXY(*piece, kRuneWordVariant);
    // Passed without std::move, since the name is still read from the piece below.
    GivePiece(piece);
    Announce(fmt::format("获得了共鸣装备【{}】", piece->EquipmentName));
  }
}

void GiveCourageSuit() {
  Announce("获得了谐振【勇气套装】x1");
  GiveSuit(ids::kCourageSuit);
}

struct Code {
  int slot;  ///< Its place in `DuiHuanMaHave`.
  std::string_view text;
  Refusal (*condition)();
  void (*reward)();
};

// The slots are written out and have gaps, so rows can be reordered, but a shared slot would make
// one code use up the other. Latin letters in a text must be capitals, because GetLiWu compares
// after InCapitals. The count 11 must match the rows: with fewer rows, the blank ones would hold
// null functions.
constexpr std::array<Code, 11> kCodes{{
    {0, "青石阿木神通广大", Always, [] { GiveSpirit(1000); }},
    {1, "诚邀踏入霜岚古堡", Always, [] { GiveGold(500); }},
    {2, "出征前记得检查队伍补给是否充足", Always, GiveAnthony},
    {3, "社区Q群102030405", Always, [] { GiveSpirit(500); }},
    {4, "邀您同游霜岚古堡", Always, GiveSpiritAndGold},
    {6, "松林溪的馈赠", Never, [] {}},
    {7, "勤耕者勤耕者", Always, GiveToiler},
    {8, "春分时节好", EarlyInMay, [] { GiveSeasonalPiece(ids::kSpringShoes); }},
    {9, "多谢诸位的陪伴", LateInTheStory, GiveKeepsakes},
    {11, "重阳登高乐", InJune, [] { GiveSeasonalPiece(ids::kFestivalCrown); }},
    {13, "重阳节加倍欢喜", Always, GiveCourageSuit},
}};

std::string InCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& letter : capitals) {
    // Bytes of multi-byte UTF-8 characters lie outside a to z, so Chinese text passes through
    // unchanged.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return capitals;
}

}  // namespace

void GetLiWu(std::string_view typed) {
  const std::string text = InCapitals(typed);
  if (text == kWindGodPrayer || text == core::GameSettings().shrine_code) {
    return field::OpenWeatherGod();
  }
  const auto code = std::ranges::find(kCodes, text, &Code::text);
  if (code == kCodes.end()) return core::NewTip("兑换码错误");
  if (State().DuiHuanMaHave.at(code->slot)) return core::NewTip("该兑换码已使用");
  // Comes before the slot is marked, so a code refused by its condition stays unused and can be
  // tried again later.
  if (storage::Refused(code->condition())) return;
  State().DuiHuanMaHave.at(code->slot) = true;
  code->reward();
}

}  // namespace online
