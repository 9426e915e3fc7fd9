// The blacksmith, the tailor and the inscription tower.

#include "core/manage.h"
#include "core/ui/services.h"
#include "storage_crafting/crafting/formula_ui.h"
#include "storage_crafting/crafting/recipes.h"
#include "storage_crafting/storage_crafting.h"

namespace storage {
namespace {

constexpr int kTowerQuest = 4;
/// The stage of that quest at which the tower stands again.
constexpr int kTowerRebuilt = 4;

// Shows the recipes whose flag is set. The row filler keeps its own copy of them, because the grid
// may call it after this function has returned.
void OpenFormula(const std::vector<Formula>& recipes, FormulaList& list,
                 const std::vector<bool>& flags, std::string empty_text) {
  const std::vector<Formula> known = KnownRecipes(recipes, flags);
  list.Show(static_cast<int>(known.size()), std::move(empty_text),
            [known](FormulaUI& row, int index) { row.Set(known[index]); });
}

void ShowBooks(FormulaList& list) {
  OpenFormula(core::InscriptionJsonLoad(), list, core::Game().InscriptionHaveList,
              "还没有可以抄写的书籍");
}

void ShowRunes(FormulaList& list) {
  // Fetched before the flags are applied, so that the empty text can tell a player without usable
  // stones from one who hasn't learned to combine them.
  const std::vector<Formula> recipes = RuneRecipes();
  OpenFormula(recipes, list, core::Game().RuneJewelryHaveList,
              recipes.empty() ? "还没有可以合成的符文石\n三枚相同的符文石可以合成一枚更高阶的"
                              : "还没有掌握符文石的合成方法");
}

}  // namespace

void InWorkshop() {
  engine::Node& content = core::InHouse({.title = "铁匠铺", .level = "Lv：1"});
  OpenFormula(core::FormulaJsonLoad(), AddFormulaList(content, core::kHouseContent),
              core::Game().FormulaHaveList,
              "还没有任何锻造图纸\n可以向各地的军需官购买，或从强敌手中夺得");
}

void InTailorShop() {
  // Below stage 0 of the main story there is only the notice, and no house is opened.
  if (core::MainStory().StageNumber < 0) return core::NewTip("裁缝铺正在建造中...");
  engine::Node& content = core::InHouse({.title = "裁缝铺"});
  OpenFormula(core::TailorFormulaJsonLoad(), AddFormulaList(content, core::kHouseContent),
              core::Game().TailorFormulaHaveList, "还没有任何裁缝图纸\n可以向各地的军需官购买");
}

void InInscription() {
  core::SoloTask& quest = core::Quest(kTowerQuest);
  const bool first_visit = quest.State == core::QuestState::NotTaken;
  // The first visit takes the quest and is turned away whatever its stage. Later visits are turned
  // away until the stage reaches 4.
  if (first_visit) quest.Take();
  if (first_visit || quest.StageNumber < kTowerRebuilt) {
    return core::NewTip("铭文塔已经被摧毁了，去议事厅找建造师埃菲尔谈谈吧");
  }
  engine::Node& content = core::InHouse({.title = "铭文塔"});
  FormulaList& list = AddFormulaList(content, {0, -58, 980, 1284});
  // The handler keeps a reference to the list, which hangs under the same content node as the
  // tabs. Both tabs refill this one list.
  ui::AddTabs(content, "Tabs", {0, 650, 980, 96}, {"书籍", "符文"}).on_change = [&list](int tab) {
    tab == 0 ? ShowBooks(list) : ShowRunes(list);
  };
  // The handler is attached only after the tabs are made, so the first tab's page has to be filled
  // by hand.
  ShowBooks(list);
}

}  // namespace storage
