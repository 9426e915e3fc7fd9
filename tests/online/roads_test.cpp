// Everything that the game makes and that can travel, sent down every road that takes it in.
// Each kind is made by the game's own operations; a road must deliver it as it was, or as the road
// itself says that it changes it (a trade copy). To cover a new kind or road, add a row.

#include <fmt/core.h>

#include <functional>
#include <limits>
#include <map>
#include <set>

#include "battle/battle.h"
#include "core/hooks.h"
#include "core/ids.h"
#include "core/machine.h"
#include "gifts_test.h"
#include "harness/fighting.h"
#include "model/intake.h"
#include "model/level_up.h"
#include "model/roster.h"
#include "online/codes/share_code.h"
#include "online/codes/trade.h"
#include "online/net/dispatcher.h"
#include "online/save/cloud.h"
#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/workshop/advance.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/enchant.h"
#include "storage_crafting/workshop/improve.h"
#include "storage_crafting/workshop/sockets.h"

namespace online::test {
namespace {

using model::PiecePtr;
using model::SocketKind;

constexpr int kBronzeBlade = 86;  ///< Forged, legendary, with an affix for every dust slot.
constexpr int kMaker = 7;         ///< The player number of whoever made a traded piece.
/// Enough of anything that an operation spends.
constexpr int kPlenty = core::Item::kMaxCount;

// Kinds of piece, each made as the game makes it.

PiecePtr Taken(model::PartKind part) {
  model::PieceList& list = model::FindSEL(part);
  if (list.empty()) throw std::runtime_error("the piece never arrived");
  const PiecePtr piece = list.front();
  list.erase(list.begin());
  return piece;
}

PiecePtr Dropped() {
  model::NewEquipment(kSword, model::kHighestPieceLevel, true, 0);
  return Taken(model::PartKind::Arms);
}

/// Rolls pieces with a certain resonance until one of the variant comes up.
PiecePtr RolledResonance(SocketKind variant) {
  for (;;) {
    const PiecePtr piece = model::MakePiece(kChainMail, 45, false, false, 1000);
    if (piece->ZhuBao == variant) return piece;
  }
}

PiecePtr GrantedResonance(int variant) {
  const PiecePtr piece = model::MakePiece(kChainMail, core::Game().WordLevel, false, true, 1);
  model::SetXY(*piece, variant);
  piece->Recompute();
  return piece;
}

PiecePtr Legendary() {
  const PiecePtr piece = model::MakePiece(kDragonFang, core::Game().WordLevel, false, true, 0);
  piece->Recompute();
  return piece;
}

PiecePtr Forged(int quality, int level) {
  return storage::CraftPiece(kBronzeBlade, {quality, level}, core::Game().WordLevel);
}

/// A flawless forged piece whose slots hold these amounts of dust, fed in the workshop.
PiecePtr Enchanted(std::vector<int> dust) {
  const PiecePtr piece = Forged(storage::kTopCraftQuality, storage::kTopCraftLevel);
  for (int slot = 0; slot < std::ssize(dust); ++slot) {
    EXPECT_FALSE(storage::OpenSlot(*piece, slot));
    if (dust[slot] > 1) {
      EXPECT_FALSE(storage::PointLevelUp(*piece, slot, dust[slot] - 1));
    }
  }
  return piece;
}

/// Found enchant gear whose first slot is fed as the panel feeds: by a hundred while a feed is
/// offered.
PiecePtr FedGear() {
  const PiecePtr piece = RolledResonance(SocketKind::Enchant);
  for (int feed = 0; feed < 5 && piece->PointList[0].PointLevel < model::kTopAffixLevel; ++feed) {
    EXPECT_FALSE(storage::PointLevelUp(*piece, 0, 100));
  }
  return piece;
}

/// Fills every socket with the first runes that take.
PiecePtr Inlaid(PiecePtr piece) {
  for (int socket = 0; socket < std::ssize(piece->SlotPointList); ++socket) {
    for (const core::Item& rune : core::Game().RuneItemList) {
      if (!storage::Inlay(*piece, socket, rune.ItemID)) break;
    }
  }
  return piece;
}

PiecePtr Punched() {
  const PiecePtr piece = model::MakePiece(kSword, 30, true, true, 0);
  piece->PointList = {model::MakeAffix(0, 3), model::MakeAffix(1, 4), model::EmptyAffix(),
                      model::EmptyAffix()};
  piece->Recompute();
  EXPECT_FALSE(storage::Punch(*piece));
  return Inlaid(piece);
}

PiecePtr Advanced() {
  const PiecePtr piece = model::MakePiece(kSword, 30, true, true, 0);
  EXPECT_FALSE(storage::Advance(*piece));
  return piece;
}

PiecePtr Enhanced() {
  const PiecePtr piece = model::MakePiece(kSword, 45, true, true, 0);
  while (!storage::EnhanceWithFragments(*piece)) continue;
  EXPECT_EQ(piece->QiangHua, model::kMaxQiangHua);
  return piece;
}

PiecePtr Stored(int id, std::vector<core::SoloEquipmentPoint> affixes, int level = 30) {
  const PiecePtr piece = model::MakePiece(id, level, false, true, 0);
  piece->PointList = std::move(affixes);
  piece->Recompute();
  model::StoreLast(piece);
  return piece;
}

PiecePtr Swallowed() {
  const PiecePtr target = Stored(kSword, {model::MakeAffix(0, 2), model::MakeAffix(1, 2),
                                          model::MakeAffix(2, 2), model::EmptyAffix()});
  model::SetXY(*target, 3);
  target->Recompute();
  const PiecePtr material = Stored(kSword, {model::MakeAffix(1, 0), model::MakeAffix(2, 0),
                                            model::MakeAffix(3, 0), model::MakeAffix(4, 5)});
  EXPECT_FALSE(storage::Swallow(*target, material));
  return Taken(model::PartKind::Arms);
}

PiecePtr Levelled() {
  const PiecePtr target = Stored(kSword, {model::MakeAffix(0, 1)}, 10);
  target->QiangHua = 5;
  target->Recompute();
  const PiecePtr material = Stored(kSword, {}, 12);
  material->QiangHua = 3;
  EXPECT_FALSE(storage::LevelUpWith(*target, material));
  return Taken(model::PartKind::Arms);
}

PiecePtr Locked() {
  const PiecePtr piece = Dropped();
  piece->Lock = true;
  return piece;
}

/// What another player's trade code of a piece brings.
PiecePtr TradeCopy(PiecePtr original) {
  const std::string code = GetEquipHash(*original);
  const int player = std::exchange(core::Game().PlayerID, kMaker + 1);
  const int gold = std::exchange(core::Game().Glod, kTradeFee);
  HaveEquipHash(code);
  core::Game().PlayerID = player;
  core::Game().Glod = gold;
  return Taken(original->Part);
}

struct Kind {
  std::string name;
  std::function<PiecePtr()> make;
};

std::vector<Kind> Kinds() {
  std::vector<Kind> kinds = {
      {"dropped", Dropped},
      {"legendary", Legendary},
      {"forged 0 at forge level 1", [] { return Forged(0, 1); }},
      {"forged 142 at forge level 40", [] { return Forged(142, 40); }},
      {"forged 300 at forge level 100",
       [] { return Forged(storage::kTopCraftQuality, storage::kTopCraftLevel); }},
      {"enchanted, every slot",
       [] {
         return Enchanted({10230, 5110, 2550, 1270});
       }},
      {"enchant gear fed", FedGear},
      {"resonance granted 4", [] { return GrantedResonance(4); }},
      {"resonance inlaid", [] { return Inlaid(RolledResonance(SocketKind::Resonance)); }},
      {"punched and inlaid", Punched},
      {"advanced", Advanced},
      {"enhanced to +10", Enhanced},
      {"swallowed", Swallowed},
      {"levelled", Levelled},
      {"locked", Locked},
      {"trade copy of a forged 0", [] { return TradeCopy(Forged(0, 1)); }},
      {"trade copy of an enchanted",
       [] {
         return TradeCopy(Enchanted({70, 30}));
       }},
  };
  for (const SocketKind variant :
       {SocketKind::Resonance, SocketKind::HighInlay, SocketKind::Harmonic, SocketKind::Swallow,
        SocketKind::Enchant}) {
    kinds.push_back({fmt::format("resonance rolled {}", static_cast<int>(variant)),
                     [variant] { return RolledResonance(variant); }});
  }
  // Each dust step of the first slot.
  for (const int dust : {1, 10, 30, 70, 150, 310, 630, 1270, 2550, 5110, 10229, 10230}) {
    kinds.push_back({fmt::format("enchanted to {}", dust), [dust] { return Enchanted({dust}); }});
  }
  return kinds;
}

/// Stocks whatever the operations spend.
void StockUp() {
  for (auto* table :
       {&core::Game().RawItemList, &core::Game().ExpendItemList, &core::Game().RuneItemList}) {
    for (core::Item& item : *table) item.SetValue(kPlenty);
  }
  for (int& fragments : core::Game().QHStoneList) fragments = 1'000'000;
}

std::string Json(const model::SoloEquipment& piece) { return engine::ToJson(piece.Save()); }

/// What a trade copy of a piece is: its template, level, base affix levels and dust slots, and
/// nothing else of it.
std::string CopyOf(const model::SoloEquipment& piece, const std::string& maker) {
  core::SaveEquipment record = piece.Save();
  for (core::SoloEquipmentPoint& affix : record.BasePointList) {
    affix.PointLevel = piece.BasePointList.at(0).PointLevel;
  }
  record.PointList.assign(model::kRandomAffixCount, model::EmptyAffix(-1));
  record.SlotPointList.assign(piece.SlotPointList.size(), 0);
  record.CopyID = kMaker;
  record.CopyName = maker;
  record.Lock = true;
  return Json(*model::LoadPiece(record));
}

// The roads.

class RoadsTest : public ConnectedTest {
 protected:
  void SetUp() override {
    ConnectedTest::SetUp();
    core::Game().PlayerName = "甲-ok-\n{}";
    StockUp();
    for (const Kind& kind : Kinds()) {
      const PiecePtr piece = kind.make();
      // Loading derives every value from the tables, and so does every road.
      made_.push_back({kind.name, piece, Json(*model::LoadPiece(piece->Save()))});
    }
    for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
    State().copyeuipx = 0;
  }

  struct Made {
    std::string kind;
    PiecePtr piece;
    std::string json;
  };

  static std::multiset<std::string> Arrived() {
    std::multiset<std::string> pieces;
    for (const PiecePtr& piece : StoredPieces()) pieces.insert(Json(*piece));
    return pieces;
  }

  void StoreAll() {
    for (const Made& made : made_) model::StoreLast(model::LoadPiece(made.piece->Save()));
  }

  /// Each kind that the road takes arrived as it left, or as the road makes it.
  void ExpectArrived(const std::string& road,
                     const std::function<std::optional<std::string>(const Made&)>& expected) {
    std::multiset<std::string> arrived = Arrived();
    for (const Made& made : made_) {
      const std::optional<std::string> json = expected(made);
      if (!json) continue;
      const auto found = arrived.find(*json);
      EXPECT_NE(found, arrived.end()) << made.kind << " by " << road << ":\n" << *json;
      if (found != arrived.end()) arrived.erase(found);
    }
    EXPECT_THAT(arrived, testing::IsEmpty()) << road;
  }

  std::vector<Made> made_;
};

TEST_F(RoadsTest, EveryKindOfPieceArrivesWholeByEveryRoad) {
  const auto unchanged = [](const Made& made) -> std::optional<std::string> { return made.json; };

  // Save and restart.
  StoreAll();
  ASSERT_TRUE(Save(files()));
  Restart();
  Connect();
  ExpectArrived("save and restart", unchanged);
  EXPECT_FALSE(core::Game().zuobi);

  // The cloud, up and down.
  YunCunDang();
  ASSERT_TRUE(Eventually([this] { return Sees("云存档存储成功"); }));
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  LoadYun();
  ASSERT_TRUE(Eventually([this] { return Sees("云存档读取成功"); }));
  ExpectArrived("cloud", unchanged);
  EXPECT_FALSE(core::Game().zuobi);

  // Every workshop operation takes what came by the roads as it took what was made here.
  const std::pair<const char*, model::PieceList (*)()> operations[] = {
      {"punch", storage::PunchCandidates},      {"inlay", storage::InlayCandidates},
      {"enchant", storage::EnchantCandidates},  {"swallow", storage::SwallowCandidates},
      {"level up", storage::LevelUpCandidates}, {"deposit", storage::DepositCandidates},
  };
  const auto offered = [&operations] {
    std::map<std::string, std::multiset<std::string>> offers;
    for (const auto& [name, candidates] : operations) {
      for (const PiecePtr& piece : candidates()) offers[name].insert(Json(*piece));
    }
    return offers;
  };
  const auto travelled = offered();
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  StoreAll();
  EXPECT_EQ(offered(), travelled);

  // The black market: each kind offered, then bought.
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  core::MainStory().StageNumber = kMarketStage;
  for (std::size_t first = 0; first < made_.size(); first += kBlackShopSlots) {
    BlackShop offer{.Number = static_cast<int>(first) + 1, .PlayerSJ = 1};
    for (std::size_t i = first; i < std::min(first + kBlackShopSlots, made_.size()); ++i) {
      offer.EL.push_back(made_[i].piece->Save());
      offer.ShuiJing.push_back(1);
    }
    Dispatch({.Type = ServerType::Market, .Content = engine::ToJson(offer)});
    EXPECT_TRUE(core::Game().serverok) << "offer " << offer.Number;
    for (std::size_t slot = 0; slot < offer.EL.size(); ++slot) {
      Dispatch({ServerType::Purchased, 1, std::to_string(slot), engine::ToJson(offer.EL[slot])});
    }
  }
  ExpectArrived("black market", unchanged);

  // The intake, under pickup rules that keep everything.
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  for (const Made& made : made_) model::NewEquipmentT(made.piece->Save(), true);
  ExpectArrived("intake", unchanged);

  // Decompose: the one-click salvage spares the locked kinds, a single salvage takes any kind, and
  // each yields the fragments of its enhancement.
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  StoreAll();
  const std::vector<int> fragments = core::Game().QHStoneList;
  for (const model::PartKind part : model::kAllParts) storage::SalvageUnlocked(part);
  ExpectArrived("one-click decompose", [](const Made& made) -> std::optional<std::string> {
    if (made.piece->Lock) return made.json;
    return {};
  });
  for (const PiecePtr& piece : StoredPieces()) storage::Salvage(piece);
  EXPECT_THAT(StoredPieces(), testing::IsEmpty());
  std::vector<int> expected = fragments;
  for (const Made& made : made_)
    expected.at(made.piece->ID) += made.piece->QiangHua * made.piece->QiangHua;
  EXPECT_EQ(core::Game().QHStoneList, expected);

  // Trade codes: only legendary originals go into the void, and come out as copies.
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  StoreAll();
  const model::PieceList deposits = storage::DepositCandidates();
  ASSERT_FALSE(deposits.empty());
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  const std::string maker = core::Game().PlayerName;
  for (const PiecePtr& piece : deposits) {
    State().IsCopy = false;
    const std::string code = GetEquipHash(*piece);
    const int player = std::exchange(core::Game().PlayerID, kMaker);
    ShareEquip share = DecodeShareCode(code);
    share.PlayerID = kMaker;
    core::Game().PlayerID = player;
    core::Game().Glod = kTradeFee;
    HaveEquipHash(EncodeShareCode(share));
  }
  ExpectArrived("trade code", [&](const Made& made) -> std::optional<std::string> {
    if (!storage::IsLegendary(*made.piece) || made.piece->CopyID != 0 ||
        made.piece->Part == model::PartKind::Necklace) {
      return {};
    }
    return CopyOf(*made.piece, maker);
  });
  EXPECT_FALSE(core::Game().zuobi);
}

/// The record that a save gathers, but for the seconds towards the next game hour, which run on.
std::string Gathered() {
  SaveLoad record = GatherSave();
  record.t = 0;
  return engine::ToJson(record, engine::JsonStyle::kPretty);
}

// Followers at every level in made gear, resources at their limits, achievements with and without
// a date and a nickname of every kind of character that the name input takes: the whole record
// that the game gathers must come back as it left.
TEST_F(RoadsTest, EverythingElseArrivesWholeBySaveAndByTheCloud) {
  core::Manage& game = core::Game();
  std::size_t next = 0;
  for (const int level : {1, 30, 45, 100}) {
    const model::RolePtr role = model::NewRole(game.NomalRoleList.at(0).ID, model::kTopGrade);
    while (role->Level < level) model::LevelGrowUp(*role);
    for (; next < made_.size(); ++next) {
      const model::Slot slot = static_cast<model::Slot>(made_[next].piece->Part);
      if (!role->Worn(slot)->IsEmpty()) break;
      ASSERT_TRUE(role->ChangeEquipment(model::LoadPiece(made_[next].piece->Save()), slot));
    }
  }
  StoreAll();
  constexpr int kMost = std::numeric_limits<int>::max();
  game.ChangeGlod(kMost);
  game.ChangeWood(kMost);
  game.ChangeIron(kMost);
  game.MingWang = 1000;  // The most that a save this early in the story may hold.
  game.Exp = game.ExpCap();
  game.ChangeYiJieQiXi(kMost);
  for (core::Prestige& faction : game.PrestigeList) faction.Value = core::Prestige::kMaxValue;
  game.CollectionList.at(3).Have = true;
  core::Collection& dated = game.CollectionList.at(4);
  dated.Have = true;
  dated.Year = 2027;
  dated.Moon = 11;
  dated.Day = 31;
  const std::string before = Gathered();

  for (const char* name :
       {"甲乙", "ab", "名字九个字真的很长", "🗡剑", " 空 ", "{}[]:,", "-ok-", "#-1", "ꀀꀀ"}) {
    SCOPED_TRACE(name);
    core::Game().PlayerName = name;
    ASSERT_TRUE(files().Write(core::kNicknameFile, name));
    ASSERT_TRUE(Save(files()));
    Restart();
    Connect();
    EXPECT_EQ(core::Game().PlayerName, name);
    EXPECT_EQ(Gathered(), before);
    EXPECT_EQ(TradeCopy(made_.at(2).piece)->CopyName, name);
    State().copyeuipx = 0;
  }

  YunCunDang();
  ASSERT_TRUE(Eventually([this] { return Sees("云存档存储成功"); }));
  Restart();
  Connect();
  LoadYun();
  ASSERT_TRUE(Eventually([this] { return Sees("云存档读取成功"); }));
  EXPECT_EQ(Gathered(), before);

  // A fight in made gear leaves the gear as it was.
  const auto worn = [] {
    std::vector<std::string> pieces;
    for (const model::RolePtr& role : model::State().SoloRoleList) {
      for (const model::Slot slot : model::kAllSlots) pieces.push_back(Json(*role->Worn(slot)));
    }
    return pieces;
  };
  const std::vector<std::string> dressed = worn();
  core::GameHooks().GoHome = [] {};
  model::Team& team = model::State().FightTeam;
  team.Clear(true);
  for (int i = 0; i < 4; ++i) team.Set(i, i, model::State().SoloRoleList.at(i), true);
  const core::EnemyTeam& enemies = core::Game().EnemyTeamList.at(0);
  core::Game().InMap = harness::HomeMapOf(enemies);
  battle::ToBattle(enemies.EnemyTeamId);
  ASSERT_TRUE(battle::InBattle());
  ASSERT_TRUE(RunUntil([] { return !battle::InBattle(); }, 600));
  EXPECT_EQ(worn(), dressed);
}

}  // namespace
}  // namespace online::test
