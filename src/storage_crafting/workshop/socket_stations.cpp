// The panel's punch and inlay modes.

#include <fmt/core.h>

#include <algorithm>

#include "core/goods.h"
#include "core/ids.h"
#include "core/ui/tips.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/sockets.h"
#include "storage_crafting/workshop/stations.h"

namespace storage {
namespace {

constexpr const char* kIrreversible = "\n<color=red>该过程将不可撤销！</color>";

core::Goods RuneGoods(int rune) { return core::GoodsOf(core::ItemKind::Rune, rune); }

// The first check spares the player a question that could only end in a refusal; Punch checks
// again when it runs.
void AskToPunch(RuneWorkshop& panel) {
  if (Refused(CheckPunch(*panel.target()))) return;
  panel.Ask(fmt::format("确定要对该装备进行打孔操作吗？{}", kIrreversible), [&panel] {
    if (!Worked(Punch(*panel.target()))) return;
    // Set redraws a piece that now has sockets, for which DrawPunch would offer zero more. Listing
    // afterwards hides that button and replaces the note, so the order matters.
    panel.Set(panel.target());
    panel.ListCandidates();
  });
}

void DrawPunch(RuneWorkshop& panel) {
  // One punch item is paid per socket, so the same number serves as the count and the price.
  const int sockets = SocketsToPunch(*panel.target());
  panel.SetNote(
      fmt::format("可打{}个孔，需要{}", sockets, CostText(core::Consumable(ids::kPunch), sockets)));
  panel.ShowAction("打孔", [&panel] { AskToPunch(panel); });
}

void AskToInlay(RuneWorkshop& panel, int socket, int rune) {
  // Stock alone is checked before the question. Taken sockets, runes without effect and repeated
  // affixes are refused by Inlay after the player confirms.
  if (Refused(CheckRuneInStock(rune))) return;
  panel.Ask(fmt::format("确定要将{}镶嵌入插槽中吗？{}", RuneGoods(rune).name, kIrreversible),
            [&panel, socket, rune] {
              if (!Worked(Inlay(*panel.target(), socket, rune))) return;
              // The reverse of the order after punching: Set comes last so that DrawSockets' note
              // about the remaining sockets stays on show.
              panel.ListCandidates();
              panel.Set(panel.target());
            });
}

// Nothing is spent or changed on the piece here. The text is built afresh from the piece's
// affixes, so trying several runes in turn doesn't pile up their effects. The action is shown even
// for a rune without effect, and Inlay then refuses it.
void PreviewRune(RuneWorkshop& panel, int socket, int rune) {
  const core::Goods stone = RuneGoods(rune);
  panel.ShowSlot(socket, stone.sprite, {}).image().color = engine::kWhite.WithAlpha(0.5f);
  // Has to follow ShowSlot, which puts the plain frame back.
  panel.MarkSlot(socket);
  const int affix = GetID(rune, *panel.target());
  const std::string effect =
      affix < 0 ? engine::Colored("对该装备没有效果", ui::kBad) : AffixPreview(affix, "??");
  panel.SetText(AffixText(*panel.target()) + effect + "(" + stone.name + ")");
  panel.SetNote(fmt::format("已选择【{}】（拥有{}）", stone.name, stone.held));
  panel.ShowAction("镶嵌", [&panel, socket, rune] { AskToInlay(panel, socket, rune); });
}

/// Lists the runes in stock for a socket.
void SlotBTN(RuneWorkshop& panel, int socket) {
  // Redraws the sockets from the piece, which wipes a preview left in another one. It also resets
  // frames, buttons and note, so the mark and the new note come after it.
  panel.Set(panel.target());
  panel.MarkSlot(socket);
  panel.SetNote("在下方选择一枚符文石");
  std::vector<int> runes;
  for (const core::Item& rune : core::Game().RuneItemList) {
    if (rune.GetValue() > 0) runes.push_back(rune.ItemID);
  }
  panel.list().ShowCells(
      static_cast<int>(runes.size()), "还没有任何符文石",
      [&panel, socket, runes](engine::Node& cell, int index) {
        const core::Goods stone = RuneGoods(runes[index]);
        // The stone over its name, the whole cell one button.
        engine::Node& item = cell.AddChild("Rune", cell.LocalRect());
        constexpr engine::Vec2 kStone{112, 112};
        ui::Tile& tile =
            ui::AddTile(item, "SlotEquip", engine::Rect::Around({0, 18}, kStone), stone.sprite);
        tile.image().node().size = kStone;  // A rune stone has a frame of its own.
        tile.SetCorner(core::XianShiHuoBi(stone.held));
        ui::AddLabel(item, "Name", {0, -57, cell.size.x, 34}, stone.name, ui::kSmall.Sized(26));
        ui::MakeButton(item,
                       [&panel, socket, rune = runes[index]] { PreviewRune(panel, socket, rune); });
      });
}

void DrawSockets(RuneWorkshop& panel) {
  const auto& sockets = panel.target()->SlotPointList;
  // The panel has four slots, so sockets beyond the fourth are not drawn.
  const int count = std::min(static_cast<int>(sockets.size()), RuneWorkshop::kSlotCount);
  for (int socket = 0; socket < count; ++socket) {
    // A negative entry is an empty socket; otherwise the entry is the id of the rune in it.
    if (sockets[socket] < 0) {
      panel.ShowSlot(socket, "Workshop/Socket", [&panel, socket] { SlotBTN(panel, socket); });
    } else {
      panel.ShowSlot(socket, RuneGoods(sockets[socket]).sprite, [] { core::NewTip(kSocketTaken); });
    }
  }
  const bool has_room = std::ranges::any_of(sockets, [](int rune) { return rune < 0; });
  panel.SetNote(has_room ? "点击右上方的空插槽以镶嵌符文" : "所有插槽都已镶满");
}

}  // namespace

Station PunchStation() {
  return {.title = "打孔",
          .empty_text = "没有可以打孔的装备\n需要随机词缀不足四条、尚无插槽的武器或防具",
          .candidates = PunchCandidates,
          .draw = DrawPunch,
          .admit = RefuseLegendary};
}

Station InlayStation() {
  return {.title = "镶嵌",
          .empty_text = "没有可以镶嵌的装备\n需要打过孔或自带镶孔的武器或防具",
          .candidates = InlayCandidates,
          .draw = DrawSockets,
          .admit = RefuseLegendary};
}

}  // namespace storage
