/*
 * Punches sockets into a piece and sets runes in them, where each rune becomes an affix that
 * depends on the piece's part and type. Punch and Inlay run their checks before they spend
 * anything, so a refusal leaves both the piece and the stock untouched, and they end by
 * recomputing the piece. GetID is the one mapping from rune to affix, shared by the checks, the
 * inlay and the matching of rune words. SlotPointList records which rune sits in which socket,
 * while PointList holds the resulting affixes in the order in which they were added.
 */
#include "storage_crafting/workshop/sockets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/ids.h"
#include "engine/numeric.h"
#include "model/affix_value.h"
#include "model/roster.h"

namespace storage {
namespace {

using model::PartKind;
using model::SocketKind;
using model::SoloEquipment;

constexpr const char* kNoRoom = "该装备已经不能再容纳更多的符文力量了";
/// The affixes that label one to four sockets follow this one.
constexpr int kSocketLabelBase = 82;

/// The affix of one rune on each part.
struct RuneAffixes {
  int head, body, hand, foot, arms, jewellery;
};
constexpr RuneAffixes Always(int id) { return {id, id, id, id, id, id}; }
// OnArms(21, 29) gives affix 21 on arms and 29 on every other part, jewellery included.
constexpr RuneAffixes OnArms(int arms, int rest) { return {rest, rest, rest, rest, arms, rest}; }
constexpr RuneAffixes OnHand(int hand, int rest) { return {rest, rest, hand, rest, rest, rest}; }

// The row's position is the rune's id, so rows can't be reordered. The size is fixed at 32: a row
// left out would still compile, with the last row filled with zeros and so giving affix 0.
constexpr std::array<RuneAffixes, 32> kRuneAffixes{{
    Always(19),                          // 0
    Always(0),                           // 1
    Always(3),                           // 2
    Always(2),                           // 3
    Always(4),                           // 4
    Always(1),                           // 5
    Always(20),                          // 6
    {33, 18, 21, 33, 22, kNoRuneAffix},  // 7
    {20, 20, 25, 20, 25, kNoRuneAffix},  // 8
    Always(6),                           // 9
    Always(42),                          // 10
    OnArms(21, 29),                      // 11
    OnArms(21, 30),                      // 12
    OnArms(21, 31),                      // 13
    OnArms(16, 33),                      // 14
    {10, 9, 10, 10, 21, 10},             // 15
    {12, 11, 12, 12, 21, 12},            // 16
    Always(6),                           // 17
    OnHand(67, 20),                      // 18
    OnHand(96, 33),                      // 19
    Always(47),                          // 20
    Always(46),                          // 21
    {33, 33, 16, 33, 8, 33},             // 22
    OnArms(1, 49),                       // 23
    Always(39),                          // 24
    OnArms(76, 6),                       // 25
    OnArms(63, 97),                      // 26
    OnArms(98, 1),                       // 27
    {32, 17, 32, 32, 32, 32},            // 28
    Always(99),                          // 29
    Always(100),                         // 30
    OnArms(132, 3),                      // 31
}};

/// Where the piece's type changes what a rune gives.
struct RuneException {
  int rune;
  PartKind part;
  int type;
  int affix;
};
// Looked up before the table, which covers the types not listed here. Rune 7 on arms gives 33 for
// type 0 and 23 for type 1, but 22, from its table row, for type 5.
constexpr RuneException kRuneExceptions[] = {
    {7, PartKind::Arms, 0, 33},  {7, PartKind::Arms, 1, 23},  {7, PartKind::Arms, 2, 24},
    {7, PartKind::Arms, 3, 24},  {7, PartKind::Arms, 4, 23},  {8, PartKind::Arms, 7, 26},
    {8, PartKind::Arms, 8, 27},  {8, PartKind::Arms, 9, 20},  {8, PartKind::Arms, 10, 20},
    {8, PartKind::Arms, 11, 69}, {17, PartKind::Body, 2, 13}, {17, PartKind::Head, 2, 14},
    {17, PartKind::Hand, 2, 14}, {17, PartKind::Foot, 2, 14}, {17, PartKind::Necklace, 2, 14},
    {17, PartKind::Ring, 2, 14},
};

// Inlay uses this count as the index of the next free place, which relies on the filled affixes
// standing at the front of PointList.
int FilledPlaces(const SoloEquipment& piece) {
  return static_cast<int>(model::FilledAffixes(piece.PointList).size());
}

// Punched pieces fall under the default, level 3.
int RuneAffixLevel(SocketKind sockets) {
  if (sockets == SocketKind::HighInlay) return 5;
  return sockets == SocketKind::Resonance ? 1 : 3;
}

// Compares affixes rather than rune ids, in order and over the whole length. Runes that give the
// same affix on this piece are therefore interchangeable: on a head of type 1, runes 9 and 17 both
// give 6. The order is that of inlaying, not of socket numbers.
bool IsSpelt(const core::Echo& word, const SoloEquipment& piece) {
  return std::ranges::equal(word.RuneList, piece.PointList, [&](int rune, const auto& affix) {
    return GetID(rune, piece) == affix.PointId;
  });
}

// The base affixes are replaced outright. PointList keeps its length: the word's affixes overwrite
// those of the runes, and places beyond the word's last one are emptied.
void TakeAffixesOf(const core::Echo& word, SoloEquipment& piece) {
  piece.BasePointList.clear();
  for (std::size_t i = 0; i < word.BasePoint.size(); ++i) {
    piece.BasePointList.push_back(model::MakeAffix(word.BasePoint[i], word.BaseLevel.at(i)));
  }
  for (std::size_t i = 0; i < piece.PointList.size(); ++i) {
    piece.PointList[i] = i < word.Point.size() ? model::MakeAffix(word.Point[i], word.Level.at(i))
                                               : model::EmptyAffix(-1);
  }
}

// The first match in EchoList wins. Without one the piece keeps its plain rune affixes.
void CompleteRuneWord(SoloEquipment& piece) {
  for (const core::Echo& word : core::Game().EchoList) {
    if (WordSuits(word, piece.Template()) && IsSpelt(word, piece))
      return TakeAffixesOf(word, piece);
  }
}

Refusal CheckInlay(const SoloEquipment& piece, int socket, int rune) {
  if (Refusal refusal = CheckRuneInStock(rune)) return refusal;
  if (piece.SlotPointList.at(socket) >= 0) return kSocketTaken;
  const std::string& name = core::Rune(rune).ItemName;
  const int affix_id = GetID(rune, piece);
  if (affix_id < 0) return "该装备不能插入【" + name + "】";
  const bool repeats =
      std::ranges::any_of(model::FilledAffixes(piece.PointList),
                          [&](const auto& affix) { return affix.PointId == affix_id; });
  // Resonance pieces are exempt, so the same affix may stand on them more than once.
  if (repeats && piece.ZhuBao != SocketKind::Resonance) return "词缀冲突不可插入【" + name + "】";
  if (FilledPlaces(piece) == model::kRandomAffixCount) return kNoRoom;
  return {};
}

}  // namespace

/// A rune word's `Part` holds a piece type in its tens and a part in its units.
bool WordSuits(const core::Echo& word, const core::Equipment& row) {
  constexpr int kAnyPart = 7;
  constexpr int kAnyType = 12;
  // 34 means part 4 of type 3, and 127 means part 7 of type 12, which suits every piece.
  const int part = word.Part % 10;
  const int type = word.Part / 10;
  return (part == kAnyPart || part == row.Part) && (type == kAnyType || type == row.Type);
}

int SocketsToPunch(const SoloEquipment& piece) {
  // Sockets can be punched just once, and not when the last affix place is filled. PointList must
  // not be empty, since back() needs an element.
  if (!piece.SlotPointList.empty() || piece.PointList.back().PointId >= 0) return 0;
  return model::kRandomAffixCount - FilledPlaces(piece);
}

Refusal CheckPunch(const SoloEquipment& piece) {
  const int sockets = SocketsToPunch(piece);
  if (sockets == 0) return kNoRoom;
  const core::Item& punch = core::Consumable(ids::kPunch);
  if (punch.GetValue() < sockets)
    return fmt::format("【{0}】数量不足{1}个", punch.ItemName, sockets);
  return {};
}

Refusal Punch(SoloEquipment& piece) {
  if (Refusal refusal = CheckPunch(piece)) return refusal;
  // Read before the sockets are assigned, because from then on SocketsToPunch returns 0.
  const int sockets = SocketsToPunch(piece);
  core::Consumable(ids::kPunch).Change(-sockets);
  piece.SlotPointList.assign(sockets, model::kEmptySocket);
  // The label affix tells the number of sockets: two sockets give 82 + 2 = 84.
  piece.BasePointList.push_back(
      model::MakeAffix(kSocketLabelBase + sockets, model::kTopAffixLevel));
  // This mark sets the level of runes inlaid later and tells RaisablePlaces to leave their affixes
  // out of level-ups.
  piece.ZhuBao = SocketKind::Punched;
  piece.Recompute();
  return {};
}

int GetID(int rune, const SoloEquipment& piece) {
  if (!engine::InRange(kRuneAffixes, rune)) return kNoRuneAffix;
  for (const RuneException& row : kRuneExceptions) {
    if (row.rune == rune && row.part == piece.Part && row.type == piece.Type) return row.affix;
  }
  const RuneAffixes& row = kRuneAffixes[rune];
  // Indexed by the numeric value of Part, so the order has to follow that enum. Jewellery stands
  // twice because two parts, necklace and ring, share its column.
  const std::array by_part = {row.head, row.body,      row.hand,     row.foot,
                              row.arms, row.jewellery, row.jewellery};
  return by_part.at(static_cast<std::size_t>(piece.Part));
}

Refusal CheckRuneInStock(int rune) {
  const core::Item& stone = core::Rune(rune);
  if (stone.GetValue() <= 0) return "【" + stone.ItemName + "】数量不足";
  return {};
}

Refusal Inlay(SoloEquipment& piece, int socket, int rune) {
  if (Refusal refusal = CheckInlay(piece, socket, rune)) return refusal;
  core::Rune(rune).Change(-1);
  // The affix goes to the next free place whatever the socket's number, while the rune id is
  // stored under the socket itself.
  piece.PointList.at(FilledPlaces(piece)) =
      model::MakeAffix(GetID(rune, piece), RuneAffixLevel(piece.ZhuBao));
  piece.SlotPointList[socket] = static_cast<std::int16_t>(rune);
  // A rune word is looked for only on Resonance pieces, when the rune just set went into the last
  // socket and all places are now filled. FilledPlaces is counted anew here, as the new affix has
  // raised it by one.
  if (piece.ZhuBao == SocketKind::Resonance && socket == model::kRandomAffixCount - 1 &&
      FilledPlaces(piece) == model::kRandomAffixCount) {
    CompleteRuneWord(piece);
  }
  // Has to follow CompleteRuneWord, which may have replaced the affixes.
  piece.Recompute();
  model::UpDataFightTeam();
  return {};
}

}  // namespace storage
