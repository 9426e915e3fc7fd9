/*
 * Builds the station descriptions for advancing a piece and for depositing one in the void, and
 * holds the helpers for refusals, prices and finished work. A station is data plus callbacks: a
 * candidate list, a draw function that fills the panel for its current target, and an admit check.
 * The actions that a draw function registers run later, on a click, so they capture what they need
 * and go through a refusal again.
 */
#include "storage_crafting/workshop/stations.h"

#include <fmt/core.h>

#include "engine/resources.h"
#include "model/affix_text.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/workshop/advance.h"
#include "storage_crafting/workshop/candidates.h"

namespace storage {
namespace {

void DrawAdvance(RuneWorkshop& panel) {
  const model::SoloEquipment& piece = *panel.target();
  // Comes before SuccessorOf, as a piece without a next template has no successor to show; no
  // action is offered then.
  if (piece.Template().NextID <= 0) return;
  const core::Equipment& successor = SuccessorOf(piece);
  const AdvancePrice price = PriceOfAdvance(piece);
  panel.ShowSlot(0, model::PieceSprite(successor), {});
  panel.SetNote(fmt::format("增幅为【{}】\n需要{}{}", successor.EquipmentName,
                            CostText(*price.stone, 1),
                            price.material ? CostText(*price.material, 1) : ""));
  panel.ShowAction("增幅", [&panel] {
    // A refused advance leaves the panel as it stands. After success the same target is set again
    // and the list rebuilt, since both were made for the piece as it was.
    if (!Worked(Advance(*panel.target()))) return;
    panel.Set(panel.target());
    panel.ListCandidates();
  });
}

}  // namespace

Station AdvanceStation() {
  return {.title = "装备增幅",
          .empty_text = "出战队伍没有穿戴可以增幅的装备，\n或缺少增幅所需的材料",
          .candidates = AdvanceCandidates,
          .draw = DrawAdvance,
          .admit = RefuseLegendary};
}

Station DepositStation(VoidDeposit deposit) {
  // Serves as the admit check and again on the click, because the panel stays open after a deposit
  // and a second click must be refused.
  const auto refuse_twice = [deposit](const model::SoloEquipment&) -> Refusal {
    if (deposit.used_today()) return "今天已经不能再往虚空放入更多东西了";
    return {};
  };
  const auto draw = [deposit, refuse_twice](RuneWorkshop& panel) {
    // The base affixes: all that the copy will carry, as its random ones stay behind.
    panel.SetText(model::PointStr(panel.target()->BasePointList, *panel.target(), {}, false, 0));
    panel.SetNote("每天可以放入一件，装备本身不会消失");
    panel.ShowAction("放入",
                     [deposit, refuse_twice, piece = panel.target(), view = engine::Handle(panel)] {
                       // The piece is the one that was drawn, held by the capture even if the
                       // panel's target changes later.
                       if (!Worked(refuse_twice(*piece))) return;
                       deposit.put(*piece);
                       // The tip of success is brief; the note keeps saying where the code went.
                       if (view) view->SetNote("交易码已复制到剪切板，发给其他庄园主吧");
                     });
  };
  return {.title = "放入虚空",
          .empty_text = "只有亲手打造或缝制的装备才能放入虚空",
          .candidates = DepositCandidates,
          .draw = draw,
          .admit = refuse_twice};
}

Refusal RefuseLegendary(const model::SoloEquipment& piece) {
  if (IsLegendary(piece)) return "该装备不能镶嵌";
  return {};
}

std::string CostText(const core::Item& item, int needed) {
  const std::string text =
      fmt::format("【{}】x{}（拥有{}）", item.ItemName, needed, item.GetValue());
  // Having exactly enough is not marked: with 2 needed, 2 owned stays plain and 1 owned is
  // coloured.
  return item.GetValue() < needed ? engine::Colored(text, ui::kBad) : text;
}

bool Worked(const Refusal& refusal) {
  if (Refused(refusal)) return false;
  engine::PlaySound("Sound/Ping");
  return true;
}

}  // namespace storage
