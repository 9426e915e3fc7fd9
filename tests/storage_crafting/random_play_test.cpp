// Long random sequences of everything that moves, makes or uses up a piece. To cover another
// operation, write a function that does it and tells the ledger, and add it to kOperations.

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <tuple>

#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/crafting/offers.h"
#include "storage_crafting/crafting/recipes.h"
#include "storage_crafting/pieces.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/workshop/advance.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/enchant.h"
#include "storage_crafting/workshop/improve.h"
#include "storage_crafting/workshop/sockets.h"
#include "support/game_test.h"

namespace storage::test {
namespace {

using engine::RandomEntry;
using engine::RandomInt;
using model::PieceList;
using model::PiecePtr;

// Gathers the pieces stored under the parts and then those that followers wear. A piece that sits
// both in a list and on a follower comes out twice, which is how Audit sees a copy.
PieceList OwnedPieces() {
  PieceList pieces;
  for (const model::PartKind part : model::kAllParts) {
    for (const PiecePtr& piece : model::FindSEL(part)) {
      EXPECT_EQ(piece->Part, part);
      pieces.push_back(piece);
    }
  }
  for (const model::RolePtr& role : model::State().SoloRoleList) {
    for (const model::Slot slot : model::kAllSlots) {
      // An empty slot holds a placeholder piece rather than null. Without this test it would be
      // counted and given a serial.
      if (!role->Worn(slot)->IsEmpty()) pieces.push_back(role->Worn(slot));
    }
  }
  return pieces;
}

/// Knows which pieces the player should own. A piece carries its serial number in `CopyName`, which
/// survives being saved and rebuilt.
class Ledger {
 public:
  /// The operation gave the player this many new pieces.
  void Gained(int count) { expected_new_ += count; }
  /// The operation used up this piece.
  void Spent(const model::SoloEquipment& piece) { EXPECT_EQ(serials_.erase(piece.CopyName), 1U); }

  // Squares the books after an operation. A piece without a serial is new: it gets the next number
  // and takes one off `expected_new_`. Loot, for instance, announces 3, three unnamed pieces turn
  // up, and the count is back at 0. A piece that nobody announced leaves it at -1.
  void Audit() {
    // A multiset keeps both entries when two pieces carry one serial; a set would merge them and
    // hide the copy.
    std::multiset<std::string> found;
    for (const PiecePtr& piece : OwnedPieces()) {
      if (piece->CopyName.empty()) {
        piece->CopyName = std::to_string(++last_serial_);
        serials_.insert(piece->CopyName);
        --expected_new_;
      }
      found.insert(piece->CopyName);
    }
    ASSERT_EQ(expected_new_, 0);
    // A serial missing from `found` is a lost piece; one too many is a copy, or a piece that was
    // reported as spent and is still there.
    ASSERT_EQ(found, serials_);
  }

 private:
  std::multiset<std::string> serials_;
  int expected_new_ = 0;
  int last_serial_ = 0;
};

std::array<std::vector<core::Item>*, 3> ItemTables() {
  core::Manage& game = core::Game();
  return {&game.RawItemList, &game.ExpendItemList, &game.RuneItemList};
}

void ExpectNoDebts() {
  const core::Manage& game = core::Game();
  int least = std::min(
      {game.Glod, game.Wood, game.Iron, game.MingWang, std::ranges::min(game.QHStoneList)});
  for (const auto* table : ItemTables()) {
    for (const core::Item& item : *table) least = std::min(least, item.GetValue());
  }
  EXPECT_GE(least, 0);
}

PiecePtr AnyOf(const PieceList& pieces) { return pieces.empty() ? nullptr : RandomEntry(pieces); }
PiecePtr AnyStored() { return AnyOf(model::FindSEL(RandomEntry(model::kAllParts))); }
model::SoloRole& AnyFollower() { return *RandomEntry(model::State().SoloRoleList); }
int AnySlotOf(const model::SoloEquipment& piece) {
  return RandomInt(0, static_cast<int>(piece.SlotPointList.size()));
}

// Each operation returns whether it went through.

bool Loot(Ledger& ledger) {
  constexpr int kCount = 3;
  // Half of it comes from deep in a rift, where a piece of any level may be enhanced.
  core::Manage& game = core::Game();
  // std::tuple copies the values here, whereas std::tie below refers to the fields themselves.
  // They are put back after the loop so that later operations run in the setting from before.
  const auto home = std::tuple(game.yijie, game.LargeBattleByte, game.LargeBattleLevel);
  if (engine::Chance(50))
    std::tie(game.yijie, game.LargeBattleByte, game.LargeBattleLevel) = std::tuple(true, 2, 19);
  for (int i = 0; i < kCount; ++i) {
    const int id =
        engine::Chance(50) ? RandomInt(0, 40) : RandomEntry(core::Game().EquipmentList).EquipmentId;
    model::SaveEquipment record =
        model::MakePiece(id, RandomInt(1, model::kHighestPieceLevel + 1), false, false, 400)
            ->Save();
    if (core::Game().EquipmentList[id].Legend == model::kLegendary)
      record.SlotPointList.resize(RandomInt(0, 5));
    // Gifts come with fewer than four entries.
    if (id == kPlatisNecklace || id == kSnowmanHat)
      record.PointList.resize(RandomInt(0, 2), model::EmptyAffix());
    model::NewEquipmentT(record, false);
  }
  std::tie(game.yijie, game.LargeBattleByte, game.LargeBattleLevel) = home;
  // Told without looking at what NewEquipmentT did: a piece dropped on the way leaves
  // `expected_new_` above 0 and fails the next audit.
  ledger.Gained(kCount);
  return true;
}

bool Gather(Ledger&) {
  core::Manage& game = core::Game();
  game.ChangeGlod(RandomInt(0, 2000));
  game.ChangeIron(RandomInt(0, 50));
  game.ChangeWood(RandomInt(0, 50));
  game.ChangeMingWang(RandomInt(0, 20));
  for (auto* table : ItemTables()) {
    for (core::Item& item : *table) item.Change(engine::Chance(5) ? RandomInt(1, 12) : 0);
  }
  return true;
}

bool Wear(Ledger&) {
  // Any piece at all, so that a worn one or one of another part is tried too.
  const PiecePtr piece = AnyOf(OwnedPieces());
  // Equip returns the reason for a refusal, so an empty result means success; the other operations
  // that negate a result read it the same way. A piece displaced by the new one must return to its
  // list, or the audit misses it.
  return piece && !Equip(AnyFollower(), RandomEntry(model::kAllSlots), piece);
}

bool TakeOff(Ledger&) {
  if (engine::Chance(90)) return false;
  Unequip(AnyFollower(), RandomEntry(model::kAllSlots));
  return true;
}

bool Tidy(Ledger&) {
  SortByTemplate(RandomEntry(model::kAllParts));
  const PiecePtr piece = AnyStored();
  if (piece) piece->Lock = !piece->Lock;
  return piece && !CardText(*piece).empty();
}

// The second call must do nothing, so Spent is told once. The lock is not looked at, so Salvage
// itself has to take a locked piece as well.
bool SalvageOneTwice(Ledger& ledger) {
  const PiecePtr piece = AnyStored();
  if (!piece) return false;
  Salvage(piece);
  Salvage(piece);
  ledger.Spent(*piece);
  return true;
}

bool SalvageAPart(Ledger& ledger) {
  if (engine::Chance(85)) return false;
  const model::PartKind part = RandomEntry(model::kAllParts);
  // The ledger is told first, because SalvageUnlocked empties the list. Counting the unlocked
  // pieces as gone holds while `State().GZ` is off; with it on, the pickup rules spare some.
  for (const PiecePtr& piece : model::FindSEL(part)) {
    if (!piece->Lock) ledger.Spent(*piece);
  }
  SalvageUnlocked(part);
  return true;
}

bool PunchOne(Ledger&) {
  const PiecePtr piece = AnyOf(PunchCandidates());
  return piece && !Punch(*piece);
}

bool InlayOne(Ledger&) {
  const PiecePtr piece = AnyOf(InlayCandidates());
  return piece && !Inlay(*piece, AnySlotOf(*piece), RandomEntry(core::Game().RuneItemList).ItemID);
}

bool EnchantOne(Ledger&) {
  const PiecePtr piece = AnyOf(EnchantCandidates());
  if (!piece || piece->SlotPointList.empty()) return false;
  const int slot = AnySlotOf(*piece);
  // Tries to open the slot and feeds it when opening is refused, as for a slot that is open
  // already.
  return !OpenSlot(*piece, slot) || !PointLevelUp(*piece, slot, engine::Chance(50) ? 10 : 100);
}

bool AdvanceOne(Ledger&) {
  const PiecePtr piece = AnyOf(AdvanceCandidates());
  // Advance turns the piece into its successor in place, so the ledger expects the same serial and
  // no new piece.
  return piece && !Advance(*piece);
}

template <auto Candidates, auto Materials, auto Use>
bool UseMaterialTwice(Ledger& ledger) {
  const PiecePtr target = AnyOf(Candidates());
  const PiecePtr material = target ? AnyOf(Materials(*target)) : nullptr;
  // A refused first use must leave the material where it was, so nothing is reported. After a
  // success the second use must be refused, since the handle then stands for a piece that is gone.
  if (!material || Use(*target, material)) return false;
  ledger.Spent(*material);
  EXPECT_TRUE(Use(*target, material));
  return true;
}

bool EnhanceOne(Ledger&) {
  const PiecePtr piece = AnyOf(OwnedPieces());
  return piece && !EnhanceWithFragments(*piece);
}

template <auto Recipes>
bool CraftOne(Ledger& ledger) {
  const std::vector<Formula> recipes = Recipes();
  if (recipes.empty()) return false;
  const Formula& recipe = RandomEntry(recipes);
  if (Make(recipe)) return false;
  if (KindOf(recipe) == RecipeKind::Forge) {
    // At a world level from the first to the last.
    DeliverWork(recipe.ItemID, {RandomInt(-50, 350), RandomInt(1, 101)}, RandomInt(30, 46));
  }
  if (MakesPiece(recipe)) ledger.Gained(1);
  return true;
}

bool BuyOne(Ledger& ledger) {
  const core::ShopPlayer shop = LoadShop(RandomEntry(core::Game().PrestigeList).PrestigeID);
  const Shop& offer = RandomEntry(shop.JunXuGuanShopList);
  if (Buy(offer)) return false;
  if (SellsPiece(offer)) ledger.Gained(1);
  return true;
}

struct Operation {
  const char* name;
  bool (*run)(Ledger&);
};
// The names must differ, since successes are counted by name: two operations sharing one would
// hide that one of them never worked. With 19 entries, 8000 steps give an operation about 421
// tries.
const std::vector<Operation> kOperations = {
    {"loot", Loot},
    {"gather", Gather},
    {"wear", Wear},
    {"take off", TakeOff},
    {"tidy", Tidy},
    {"salvage", SalvageOneTwice},
    {"one-click decompose", SalvageAPart},
    {"punch", PunchOne},
    {"inlay", InlayOne},
    {"enchant", EnchantOne},
    {"advance", AdvanceOne},
    {"swallow", UseMaterialTwice<SwallowCandidates, SwallowMaterials, Swallow>},
    {"level up", UseMaterialTwice<OwnedPieces, LevelUpMaterials, LevelUpWith>},
    {"enhance", EnhanceOne},
    {"forge", CraftOne<core::FormulaJsonLoad>},
    {"sew", CraftOne<core::TailorFormulaJsonLoad>},
    {"inscribe", CraftOne<core::InscriptionJsonLoad>},
    {"combine runes", CraftOne<RuneRecipes>},
    {"buy", BuyOne},
};

using RandomPlayTest = support::GameTest;

TEST_F(RandomPlayTest, NoPieceIsDuplicatedOrLostAndNoCountFallsBelowZero) {
  Fighter();
  Fighter();
  Ledger ledger;
  ledger.Gained(static_cast<int>(OwnedPieces().size()));
  ledger.Audit();

  std::map<std::string, int> successes;
  for (int step = 0; step < 8000; ++step) {
    const Operation& operation = RandomEntry(kOperations);
    // The subscript creates the entry even when the operation fails, so one that never succeeds
    // shows up below with 0.
    successes[operation.name] += operation.run(ledger);
    ledger.Audit();
    ExpectNoDebts();
    // The assertions in Audit leave just Audit, so the loop must look for a failure itself. It
    // stops at the first bad step, and the message names the operation that ran.
    ASSERT_FALSE(HasFailure()) << "step " << step << ": " << operation.name;
  }
  for (const auto& [name, count] : successes) EXPECT_GT(count, 0) << name << " never went through";
  EXPECT_FALSE(core::Game().zuobi) << "honest work looked like tampering";
}

}  // namespace
}  // namespace storage::test
