/*
 * Makes and redeems the codes by which players trade copies of pieces and receive gifts.
 * HaveEquipHash decodes a text and sends it to RedeemGift or RedeemTrade by its MiMa; both check
 * the contents before handing anything out, and a JsonError or BadGift thrown on the way ends in
 * the wrong-code message. The feedback number links the two sides: GetEquipHash keeps it in
 * copyeuipx and puts it in the code, RedeemTrade copies it to the buyer's clipboard, and HuiKui
 * accepts it once from the maker.
 */
#include "online/codes/trade.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/goods.h"
#include "core/settings.h"
#include "core/ui/tips.h"
#include "engine/engine.h"
#include "engine/utf8.h"
#include "model/ids.h"
#include "model/intake.h"
#include "model/solo_role.h"
#include "online/codes/share_code.h"
#include "online/gifts.h"
#include "online/state.h"

namespace online {
namespace {

using core::Game;
using core::SaveEquipment;

constexpr const char* kWrongCode = "交易码错误！";
constexpr int kFeedbackBound = 100'000'000;
constexpr int kSpareFeedbackBound = 990;
/// The `CopyID` of a piece that no player made.
constexpr int kNoMaker = -1;

void AnnounceGain(std::string_view name) { Announce(fmt::format("交易成功获得了【{}】", name)); }
void Copy(const std::string& text) { engine::Current().services().clipboard.Set(text); }

/// Never 0, which stands for no feedback.
int RollFeedback() {
  // Should the first roll give 0, a second one draws from positive numbers only, so no loop is
  // needed.
  const int feedback = engine::RandomInt(-kFeedbackBound, kFeedbackBound);
  return feedback != 0 ? feedback : engine::RandomInt(1, kSpareFeedbackBound);
}

void TakeIn(const SaveEquipment& piece) {
  model::NewEquipmentT(piece, false);
  AnnounceGain(Game().EquipmentList[piece.ID].EquipmentName);
}

// Gift codes.

struct GiftKind {
  GiftTag tag;
  int (*stamp)();
  // A pointer to a member flag, so one row serves both to test the flag and to clear it. The two
  // daily kinds share DayCopy and the two monthly ones MoonCopy, so taking one gift of a period
  // also uses up the other.
  bool core::Manage::*available;
  const char* already_taken;
};
constexpr std::array<GiftKind, 4> kGiftKinds{{
    {GiftTag::DailyPiece, DayStamp, &core::Manage::DayCopy, "今日奖励已领取！"},
    {GiftTag::MonthlyPiece, MonthStamp, &core::Manage::MoonCopy, "当月奖励已领取！"},
    {GiftTag::DailyFollower, DayStamp, &core::Manage::DayCopy, "当日奖励已领取！"},
    {GiftTag::MonthlyFollower, MonthStamp, &core::Manage::MoonCopy, "当月奖励已领取！"},
}};

std::vector<core::SoloEquipmentPoint> Unpack(const std::vector<std::int16_t>& packed) {
  std::vector<core::SoloEquipmentPoint> affixes;
  // 1234 is affix 123 at level 4; a packed level can't exceed 9.
  for (const int entry : packed) affixes.push_back(model::MakeAffix(entry / 10, entry % 10));
  return affixes;
}

void GrantPiece(LiWuSE gift) {
  // Checked before resize, which would otherwise fill a short list with zeros and turn them into
  // affixes of id 0. Surplus entries are cut off.
  if (gift.PointList.size() < model::kRandomAffixCount) throw BadGift("too few affixes");
  gift.PointList.resize(model::kRandomAffixCount);
  const SaveEquipment piece{.EquipmentLevel = gift.Level,
                            .PointList = Unpack(gift.PointList),
                            .BasePointList = Unpack(gift.BaseList),
                            .SlotPointList = gift.SlotList,
                            .ID = gift.EquipId,
                            .CopyID = kNoMaker};
  RequireSound(piece);
  TakeIn(piece);
}

void GrantFollower(const LiWuSR& gift, bool sets_profession) {
  GiftFollower follower{.role = gift.RoleID,
                        .growth = {gift.Str, gift.Int, gift.Dex, gift.Tec, gift.Con}};
  // A monthly gift's Pro is ignored, and the follower keeps GiftFollower's default profession.
  if (sets_profession) follower.profession = gift.Pro;
  RequireSound(follower);
  AnnounceGain(GiveFollower(follower)->RoleName);
}

void RedeemGift(const ShareEquip& code, const GiftKind& kind) {
  if (code.PlayerID != kind.stamp()) return Announce(kWrongCode);
  if (!(Game().*kind.available)) return Announce(kind.already_taken);
  if (kind.tag == GiftTag::DailyPiece || kind.tag == GiftTag::MonthlyPiece) {
    GrantPiece(engine::FromJson<LiWuSE>(code.PlayerName));
  } else {
    GrantFollower(engine::FromJson<LiWuSR>(code.PlayerName), kind.tag == GiftTag::DailyFollower);
  }
  // Last, so that a gift that can't be given does not use up the period.
  Game().*kind.available = false;
}

// Trade codes.

SaveEquipment MakeCopy(const ShareEquip& code) {
  // The id and level come from the code's text, so they are checked before MakePiece uses them;
  // the finished copy is checked once more as a whole below.
  RequireSound({.EquipmentLevel = code.Level, .ID = code.ID});
  const model::PiecePtr piece = model::MakePiece(code.ID, code.Level, false, true, 1);
  ClearRandomAffixes(*piece);
  SetBaseLevels(*piece, code.BaseLevel);
  piece->SlotPointList.assign(code.SlitC, 0);
  piece->CopyID = code.PlayerID;
  // The name goes into the save, which must stay valid UTF-8.
  piece->CopyName = engine::EncodeUtf8(engine::DecodeUtf8(code.PlayerName));
  piece->Lock = true;
  SaveEquipment copy = piece->Save();
  RequireSound(copy);
  return copy;
}

/// The greatest legendary pieces cost the materials that salvaging them gives back.
std::vector<core::UseRawItem> MaterialsFor(int equipment) {
  std::vector<core::UseRawItem> materials;
  // Runs through every row, so the result may be empty or hold several materials, one of each.
  for (const auto& [legend, raw_item] : model::ids::kLegendMaterials) {
    if (legend == equipment) materials.push_back({static_cast<std::int16_t>(raw_item), 1});
  }
  return materials;
}

std::string LackText(core::Price materials) {
  std::string names;
  for (const core::UseRawItem& material : materials) {
    if (!names.empty()) names += "或";
    names += fmt::format("【{}】", core::RawItem(material.RawID).ItemName);
  }
  return names + "不足，虚空转移失败";
}

void RedeemTrade(const ShareEquip& code) {
  if (code.PlayerID == Game().PlayerID) return Announce("不可与自己交易！");
  if (code.MiMa != DayStamp() && code.MiMa != core::GameSettings().any_day_stamp) {
    return Announce(kWrongCode);
  }
  if (Game().Glod < kTradeFee) return core::NewTip("金币不足3000，虚空交易被驳回");
  // Made before anything is paid: RequireSound can throw on bad contents, and the player must not
  // have lost gold or materials by then.
  const SaveEquipment copy = MakeCopy(code);
  const std::vector<core::UseRawItem> materials = MaterialsFor(code.ID);
  // The last check. The gold was already tested above, so the fee can be taken without another
  // one.
  if (!core::Pay(materials)) return core::NewTip(LackText(materials));
  Game().ChangeGlod(-kTradeFee);
  TakeIn(copy);
  Copy(std::to_string(code.X));
  Announce("回馈码已复制到粘贴板，快去回馈打造者吧！");
}

}  // namespace

void PutIntoVoid(const model::SoloEquipment& piece) {
  State().IsCopy = true;
  Copy(GetEquipHash(piece));
  core::NewTip("新的兑换码已经复制到剪切板上");
}

std::string GetEquipHash(const model::SoloEquipment& piece) {
  State().copyeuipx = RollFeedback();
  ShareEquip code{.PlayerID = Game().PlayerID,
                  .ID = piece.ID,
                  .PlayerName = Game().PlayerName,
                  .Level = piece.EquipmentLevel,
                  .MiMa = DayStamp(),
                  .SlitC = static_cast<std::uint8_t>(piece.SlotPointList.size()),
                  .X = State().copyeuipx};
  // Calling front on an empty list is undefined, so a piece without base affixes keeps BaseLevel
  // 0.
  if (!piece.BasePointList.empty()) code.BaseLevel = piece.BasePointList.front().PointLevel;
  return EncodeShareCode(code);
}

void HaveEquipHash(std::string_view text) {
  try {
    const ShareEquip code = DecodeShareCode(text);
    // A day's stamp can't be taken for a tag: at 400 a year, any year from 13 on gives at least
    // 5200, above the largest tag, 5193.
    const auto gift = std::ranges::find(kGiftKinds, GiftTag{code.MiMa}, &GiftKind::tag);
    if (gift != kGiftKinds.end()) return RedeemGift(code, *gift);
    RedeemTrade(code);
  } catch (const engine::JsonError&) {
    Announce(kWrongCode);
  } catch (const BadGift&) {
    Announce(kWrongCode);
  }
}

void HuiKui(int feedback) {
  if (!Game().serverok) return core::NewTip("请登录线上模式获取魔晶");
  // A reference, so clearing it below uses up the stored code; a wrong number leaves it pending
  // for another try.
  int& pending = State().copyeuipx;
  if (pending == 0) return core::NewTip("当前没有回馈可领取");
  if (pending != feedback) return core::NewTip("回馈码输入错误");
  pending = 0;
  Announce("该功能正在改进中...");
}

}  // namespace online
