/*
 * Turns the drops of a mail into Reward values, each with a text, a picture and a function that
 * gives it later. Checks happen while reading, so one bad drop makes the whole mail unreadable and
 * a mail isn't given by halves. ReadReward picks the reader for a drop's kind. The grant functions
 * carry copies of the mailed data, because they run long after the record has been read. RewardsOf
 * lets errors through, and ReadRewards turns them into an empty optional.
 */
#include "online/mail/rewards.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "core/goods.h"
#include "engine/numeric.h"
#include "model/checks.h"
#include "model/solo_role.h"
#include "online/ids.h"

namespace online {
namespace {

using core::Game;
using core::ItemKind;
using core::Resource;
using model::PiecePtr;

constexpr int kHarmonicVariant = 2;
constexpr int kLastVariant = 4;
// One number covers two cases: up to kLastVariant it is a variant, and above that it is
// kLastVariant plus an enhancement, so 7 stands for +3.
constexpr int kLastEnhanced = kLastVariant + model::kMaxQiangHua;

void RequireValue(bool sound, const EmailDrop& drop) {
  if (!sound) throw BadGift(*model::OutOfRange("Value", drop.Value));
}

/// A mail gives; it never takes away.
void RequireCount(const EmailDrop& drop) { RequireValue(drop.Value >= 0, drop); }

Reward Counted(const core::Goods& goods, int count, std::function<void()> grant) {
  return {fmt::format("【{0}】 x{1}", goods.name, count), goods.sprite, std::move(grant)};
}

Reward ItemReward(const EmailDrop& drop, ItemKind kind, std::vector<core::Item>& items) {
  // The row is tested now, while the mail can still be refused. The grant runs only after the
  // server has deleted the mail.
  if (!engine::InRange(items, drop.ItemId)) throw BadGift("no such item");
  RequireCount(drop);
  // `items` refers to one of the game's own lists, passed in by ReadReward, and so stays valid.
  // The drop is copied because its record doesn't last until the grant.
  return Counted(core::GoodsOf(kind, drop.ItemId), drop.Value,
                 [&items, drop] { items.at(drop.ItemId).Change(drop.Value); });
}

struct MailedResource {
  Resource resource;
  void (*change)(int amount);
};
// The position is the mailed ItemId, so 1 pays gold. Reordering the rows would make mails pay
// another resource.
constexpr std::array<MailedResource, 5> kResources{{
    {Resource::Spirit, [](int amount) { Game().ChangeExp(amount); }},
    {Resource::Gold, [](int amount) { Game().ChangeGlod(amount); }},
    {Resource::Wood, [](int amount) { Game().ChangeWood(amount); }},
    {Resource::Iron, [](int amount) { Game().ChangeIron(amount); }},
    {Resource::Fame, [](int amount) { Game().ChangeMingWang(amount); }},
}};

std::optional<Reward> ResourceReward(const EmailDrop& drop, Unnamed unnamed) {
  if (!engine::InRange(kResources, drop.ItemId)) {
    if (unnamed == Unnamed::Refuse) throw BadGift(fmt::format("no resource {}", drop.ItemId));
    // Returns before the amount is checked: an unknown resource with a negative amount is skipped
    // and doesn't spoil the mail's other rewards.
    return {};
  }
  RequireCount(drop);
  const MailedResource& mailed = kResources[drop.ItemId];
  return Counted(core::GoodsOf(mailed.resource), drop.Value,
                 [change = mailed.change, amount = drop.Value] { change(amount); });
}

/// What a mail says about a piece, checked.
struct MailedPiece {
  std::int8_t base_level;
  std::vector<core::SoloEquipmentPoint> affixes;
};

MailedPiece ReadPiece(const EmailData& mail, std::int16_t equipment, std::int16_t level) {
  const auto more = engine::FromJson<EquipEmail>(mail.MoreContent);
  // The loop below reads a level for each affix by index: three affixes with two levels are
  // refused, while surplus levels are ignored.
  if (more.LevelList.size() < more.PointList.size()) throw BadGift("an affix has no level");
  MailedPiece piece{more.BaseLevel, {}};
  for (std::size_t i = 0; i < more.PointList.size(); ++i) {
    piece.affixes.push_back(model::MakeAffix(more.PointList[i], more.LevelList[i]));
  }
  // Any affix can stand in for the base affixes, of which only the level is mailed.
  RequireSound({.EquipmentLevel = level,
                .PointList = piece.affixes,
                .BasePointList = {model::MakeAffix(0, more.BaseLevel)},
                .ID = equipment});
  return piece;
}

Reward NamedAfter(int equipment, std::function<void()> grant) {
  const core::Equipment& row = Game().EquipmentList[equipment];
  return {fmt::format("【{}】", row.EquipmentName), model::PieceSprite(row), std::move(grant)};
}

Reward PieceReward(const EmailData& mail, const EmailDrop& drop) {
  const MailedPiece mailed = ReadPiece(mail, drop.ItemId, drop.Value);
  return NamedAfter(drop.ItemId, [mailed, drop] {
    // The piece is made only when it is granted. The mailed levels and affixes then replace those
    // it was made with, before GivePiece derives its values from them.
    PiecePtr piece = model::MakePiece(drop.ItemId, drop.Value, false, false, 1);
    SetBaseLevels(*piece, mailed.base_level);
    piece->PointList = mailed.affixes;
    GivePiece(std::move(piece));
  });
}

void GiveResonancePiece(const MailedPiece& mailed, int equipment, int variant) {
  // No resonance by chance: the mailed one would come on top of it.
  PiecePtr piece = model::MakePiece(equipment, Game().WordLevel, false, true, 1);
  SetBaseLevels(*piece, mailed.base_level);
  // Variant 3 goes to SetXY as it is, while 7 lies above kLastVariant and sets QiangHua to 7 - 4 =
  // 3.
  if (variant >= 0 && variant <= kLastVariant) {
    model::SetXY(*piece, variant);
  } else {
    piece->QiangHua = static_cast<std::uint8_t>(variant - kLastVariant);
  }
  // Clears the list before the mailed affixes are written, so that slots the mail doesn't fill
  // stay empty.
  ClearRandomAffixes(*piece);
  // Both the variant and the mail limit how many affixes are taken: variant 2 takes at most the
  // first two, and variant 0 takes none.
  for (int i = 0; i < variant && i < std::ssize(mailed.affixes); ++i) {
    piece->PointList[i] = mailed.affixes[i];
  }
  GivePiece(std::move(piece));
}

Reward ResonanceReward(const EmailData& mail, const EmailDrop& drop) {
  // A variant, or an enhancement of +1 to +10.
  RequireValue(drop.Value >= 0 && drop.Value <= kLastEnhanced, drop);
  // `Value` is the variant here, so the piece is checked at the game's WordLevel.
  // GiveResonancePiece reads WordLevel again, and the piece gets the level that holds when it is
  // granted.
  const MailedPiece mailed = ReadPiece(mail, drop.ItemId, Game().WordLevel);
  return NamedAfter(drop.ItemId,
                    [mailed, drop] { GiveResonancePiece(mailed, drop.ItemId, drop.Value); });
}

Reward FollowerReward(const EmailData& mail, const EmailDrop& drop) {
  const auto more = engine::FromJson<EquipEmail>(mail.MoreContent);
  const auto& rates = more.LevelList;
  // A follower travels in the fields of a piece: PointList holds the profession and then the
  // grade, BaseLevel the strength, and LevelList the other four rates. A BaseLevel of 12 means a
  // strength growth of 1.2.
  if (more.PointList.size() < 2 || rates.size() < 4) throw BadGift("half a follower");
  const GiftFollower gift{.role = drop.ItemId,
                          .grade = more.PointList[1],
                          .profession = more.PointList[0],
                          .growth = {more.BaseLevel, rates[0], rates[1], rates[2], rates[3]}};
  // Has to come before the text is built, which uses the profession as an index into
  // ProfessionList.
  RequireSound(gift);
  return {fmt::format("【{}】", Game().ProfessionList[more.PointList[0]].ProfessionName),
          model::RoleSprite(gift.role), [gift] { GiveFollower(gift); }};
}

// The drop's ItemId and `Value` play no part: one drop is one suit.
Reward ArcaneSuitReward() {
  return {"魔法谐振【奥术套装】",
          model::PieceSprite(Game().EquipmentList.at(ids::kArcaneSuit.front().equipment)),
          [] { GiveSuit(ids::kArcaneSuit, kHarmonicVariant); }};
}

std::optional<Reward> ReadReward(const EmailData& mail, const EmailDrop& drop, Unnamed unnamed) {
  // The enum has a fixed underlying type, so it can hold a number that no case names. Such a
  // number falls through to the code below the switch.
  switch (RewardKind{drop.ItemType}) {
    case RewardKind::Piece:
      return PieceReward(mail, drop);
    case RewardKind::Consumable:
      return ItemReward(drop, ItemKind::Consumable, Game().ExpendItemList);
    case RewardKind::RawMaterial:
      return ItemReward(drop, ItemKind::Raw, Game().RawItemList);
    case RewardKind::Resource:
      return ResourceReward(drop, unnamed);
    case RewardKind::Rune:
      return ItemReward(drop, ItemKind::Rune, Game().RuneItemList);
    case RewardKind::Follower:
      return FollowerReward(mail, drop);
    case RewardKind::ResonancePiece:
      return ResonanceReward(mail, drop);
    case RewardKind::ArcaneSuit:
      return ArcaneSuitReward();
  }
  if (unnamed == Unnamed::Refuse) throw BadGift(fmt::format("no reward kind {}", drop.ItemType));
  return {};
}

}  // namespace

// Only these two kinds of error make a mail unreadable; other exceptions pass on to the caller.
std::optional<std::vector<Reward>> ReadRewards(const EmailData& mail) {
  try {
    return RewardsOf(mail);
  } catch (const engine::JsonError&) {
    return {};
  } catch (const BadGift&) {
    return {};
  }
}

std::vector<Reward> RewardsOf(const EmailData& mail, Unnamed unnamed) {
  std::vector<Reward> rewards;
  for (const EmailDrop& drop : mail.EmailDropList) {
    // A skipped drop leaves no gap. A mail with nothing but unknown kinds ends up with an empty
    // list, which counts as readable, unlike the empty optional of a failed reading.
    if (auto reward = ReadReward(mail, drop, unnamed)) rewards.push_back(*std::move(reward));
  }
  return rewards;
}

}  // namespace online
