// The panel's enchant mode.

#include <fmt/core.h>

#include <array>
#include <string>

#include "core/goods.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/enchant.h"
#include "storage_crafting/workshop/stations.h"

namespace storage {
namespace {

using model::SoloEquipment;

constexpr std::array kBulkFeeds = {10, model::kLargestFeed};

/// The level of the slot's affix as the player sees affix levels: 0 to 10.
int ShownLevel(const SoloEquipment& piece, int slot) {
  return piece.PointList.at(slot).PointLevel - model::kLowestAffixLevel;
}

bool AtTop(const SoloEquipment& piece, int slot) {
  return piece.PointList.at(slot).PointLevel >= model::kTopAffixLevel;
}

core::Goods DustGoods(const SoloEquipment& piece, int slot) {
  return core::GoodsOf(core::ItemKind::Raw, DustID(SlotAffix(piece, slot)));
}

/// Feeds `amount` of dust into a slot.
engine::Action Feed(RuneWorkshop& panel, int slot, int amount);

/// Lights the slot and writes its affix with its level, and with the progress of its dust unless
/// the slot has only just been opened.
void DescribeFeed(RuneWorkshop& panel, int slot, bool with_progress = true) {
  const SoloEquipment& piece = *panel.target();
  const model::SoloEquipmentPoint& affix = piece.PointList.at(slot);
  const core::Goods dust = DustGoods(piece, slot);
  const std::string progress =
      with_progress ? fmt::format("　进度：{}", SlotValue(piece.SlotPointList[slot])) : "";
  panel.MarkSlot(slot);
  panel.SetText(fmt::format("{0}\n\n<b>升级词缀：{1}(等级：{2}{3})</b>",
                            PlainAffixText(piece.PointList, piece), PlainAffixText({affix}, piece),
                            ShownLevel(piece, slot), progress));
  panel.SetNote(fmt::format("消耗【{}】（拥有{}，须留下至少1个）", dust.name, dust.held));
}

/// The action button: a feed of one, or the word that the affix is at its top.
void OfferFeed(RuneWorkshop& panel, int slot) {
  panel.ShowAction(AtTop(*panel.target(), slot) ? "满级" : "升级", Feed(panel, slot, 1));
}

void PreviewFeed(RuneWorkshop& panel, int slot) {
  DescribeFeed(panel, slot);
  panel.HideActions();
  OfferFeed(panel, slot);
}

/// After a feed the two larger feeds come too, as far as the dust in stock goes.
void ShowFed(RuneWorkshop& panel, int slot) {
  panel.Set(panel.target());
  panel.list().Redraw();
  DescribeFeed(panel, slot);
  OfferFeed(panel, slot);
  if (AtTop(*panel.target(), slot)) return;
  const std::int64_t held = DustGoods(*panel.target(), slot).held;
  for (int i = 0; i < static_cast<int>(kBulkFeeds.size()); ++i) {
    if (held > kBulkFeeds[i]) panel.ShowBulkFeed(i, Feed(panel, slot, kBulkFeeds[i]));
  }
}

engine::Action Feed(RuneWorkshop& panel, int slot, int amount) {
  return [&panel, slot, amount] {
    if (Worked(PointLevelUp(*panel.target(), slot, amount))) ShowFed(panel, slot);
  };
}

void ShowOpened(RuneWorkshop& panel, int slot) {
  panel.Set(panel.target());
  panel.list().Redraw();
  DescribeFeed(panel, slot, false);
  // A kept affix may already be at the top.
  OfferFeed(panel, slot);
}

void PreviewOpening(RuneWorkshop& panel, int slot) {
  const SoloEquipment& piece = *panel.target();
  panel.MarkSlot(slot);
  panel.SetText(PlainAffixText(piece.PointList, piece) + "\n\n<b>解锁新词缀：" +
                AffixPreview(SlotAffix(piece, slot), "XX") + "（需求前一词缀等级3）</b>");
  panel.SetNote("解锁不消耗任何材料");
  panel.HideActions();
  panel.ShowAction("解锁", [&panel, slot] {
    if (Worked(OpenSlot(*panel.target(), slot))) ShowOpened(panel, slot);
  });
}

/// Draws the slots as they are: loading has already brought the dust and the level of every open
/// slot into line.
void DrawDustSlots(RuneWorkshop& panel) {
  const SoloEquipment& piece = *panel.target();
  panel.SetText(PlainAffixText(piece.PointList, piece));
  panel.SetNote("该装备没有附魔槽");
  for (int slot = 0; slot < RuneWorkshop::kSlotCount; ++slot) {
    if (SlotAffix(piece, slot) < 0) continue;
    const bool open = IsSlotOpen(piece, slot);
    ui::Tile& tile = panel.ShowSlot(slot, DustGoods(piece, slot).sprite, [&panel, slot, open] {
      open ? PreviewFeed(panel, slot) : PreviewOpening(panel, slot);
    });
    tile.SetCorner(open ? fmt::format("{}级", ShownLevel(piece, slot)) : "未解锁");
    if (!open) tile.image().color = ui::kUnavailable;
    panel.SetNote("点击右上方的附魔槽以解锁或升级词缀");
  }
}

}  // namespace

Station EnchantStation() {
  return {.title = "附魔",
          .empty_text = "仓库里没有可以附魔的装备\n需要打造、缝制的装备或带有“融合”的装备",
          .candidates = EnchantCandidates,
          .draw = DrawDustSlots};
}

}  // namespace storage
