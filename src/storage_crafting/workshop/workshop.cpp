/*
 * Opens the workshop: the building screen with its service cards, and the panel for one mode or
 * for a deposit. InRuneWorkshop goes by the state of the workshop quest and shows the cards once
 * the quest is done. A card calls OpenWorkshop, which turns its mode into a station through
 * StationOf and hands that to a fresh panel.
 */
#include "storage_crafting/workshop/workshop.h"

#include <array>

#include "core/ui/services.h"
#include "storage_crafting/storage_crafting.h"
#include "storage_crafting/workshop/stations.h"

namespace storage {
namespace {

using engine::Node;

/// After this stage of the main story the builder can be asked about the workshop.
constexpr int kBuilderArrivesAfter = 28;

// One card of the building screen; `node` is the name that the card's box gets in the tree.
struct Service {
  const char* node;
  WorkshopMode mode;
  const char* sprite;
  const char* name;
  const char* summary;
};
// The order here is the order down the screen. Advance has no card, so its panel is reached by
// calling OpenWorkshop with that mode.
constexpr std::array<Service, 5> kServices{{
    {"PunchingBTN", WorkshopMode::Punch, "Workshop/Punch", "打孔",
     "把武器或防具上空着的词缀位凿成符文插槽。"},
    {"InlayBTN", WorkshopMode::Inlay, "Workshop/Inlay", "镶嵌",
     "将符文石嵌入插槽，获得新的词缀。共鸣装备按特定顺序镶满四枚，可唤起符文共鸣。"},
    {"EnchantBTN", WorkshopMode::Enchant, "Workshop/Enchant", "附魔",
     "用分解得来的粉尘，逐条解锁并培养打造、缝制或融合装备的词缀。"},
    {"SwallowBTN", WorkshopMode::Swallow, "Workshop/Swallow", "吞噬",
     "让带有“吞噬”的装备夺取另一件同部位装备的第四条词缀。"},
    {"LevelUpBTN", WorkshopMode::LevelUp, "Workshop/LevelUp", "升级",
     "消耗更好的同名装备或强化碎片，提升已锁定的特殊装备。"},
}};

Station StationOf(WorkshopMode mode) {
  switch (mode) {
    case WorkshopMode::Punch:
      return PunchStation();
    case WorkshopMode::Inlay:
      return InlayStation();
    case WorkshopMode::Enchant:
      return EnchantStation();
    case WorkshopMode::Swallow:
      return SwallowStation();
    case WorkshopMode::LevelUp:
      return LevelUpStation();
    case WorkshopMode::Advance:
      // Leaves the switch for the return below, so that the function ends in a station for
      // whatever value comes in.
      break;
  }
  return AdvanceStation();
}

void AddService(Node& screen, const Service& service, float y) {
  Node& card = ui::AddBox(screen, service.node, {0, y, 960, 250}, ui::kCard).node();
  ui::AddImage(card, "Image", {-355, 0, 190, 190}, service.sprite);
  ui::AddLabel(card, "Content", {105, 62, 680, 70}, service.name, ui::kTitle, ui::Align::kLeft);
  ui::AddLabel(card, "Summary", {105, -45, 680, 120}, service.summary, ui::kNote, ui::Align::kLeft)
      .valign = engine::VAlign::kTop;
  // Copies the mode alone, so the button doesn't depend on the `service` reference after this
  // call.
  ui::MakeButton(card, [mode = service.mode] { OpenWorkshop(mode); });
}

void OpenBuilding() {
  Node& screen = core::InHouse({.title = "装备工坊"}).AddChild("RuneWorkShop", core::kHouseContent);
  float y = 550;
  for (const Service& service : kServices) {
    AddService(screen, service, y);
    // Cards are 250 high, so a step of 275 leaves a gap of 25. The five stand at 550, 275, 0, -275
    // and -550, evenly about the middle.
    y -= 275;
  }
}

}  // namespace

void OpenWorkshop(WorkshopMode mode, engine::Action on_close) {
  kRuneInlay.Instantiate(*core::Game().MiniGame).Open(StationOf(mode), std::move(on_close));
}

// Passes an empty closing action: whatever must follow a deposit belongs in `deposit.put`.
void OpenDeposit(VoidDeposit deposit) {
  kRuneInlay.Instantiate(*core::Game().MiniGame).Open(DepositStation(std::move(deposit)), {});
}

void InRuneWorkshop() {
  core::SoloTask& quest = core::Quest(kWorkshopQuest);
  if (quest.State == core::QuestState::Done) return OpenBuilding();
  if (quest.State == core::QuestState::InProgress) return core::NewTip("装备工坊一个人也没有...");
  // Reached when the quest is neither done nor in progress, so the first visit is what takes it.
  quest.Take();
  // Strictly after: at stage 28 the quest is taken without this hint, from 29 on the hint is
  // shown.
  if (core::MainStory().StageNumber > kBuilderArrivesAfter) {
    core::NewTip("装备工坊一个人也没有，去议事厅找建造师埃菲尔谈谈吧");
  }
}

}  // namespace storage
