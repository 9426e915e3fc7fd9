/*
 * Fills the list of every part to its capacity, then taps through the warehouse and adds the worst
 * frame of each timed step to the figures. The steps share one game and build on each other, so
 * their order matters.
 */
#include "bench/bench.h"
#include "bench/worst_frame.h"
#include "model/intake.h"
#include "model/state.h"

namespace {

constexpr double kFrameTarget = 16;

void FillPartLists() {
  for (const model::PartKind part : model::kAllParts) {
    // Draws random rows and drops those of other parts until this list is full. Every part needs
    // at least one row in EquipmentList, or its loop would not end.
    while (model::FindSEL(part).size() < model::kWarehouseCapacity) {
      const core::Equipment& row = engine::RandomEntry(core::Game().EquipmentList);
      if (model::PartOf(row) != part) continue;
      model::StoreLast(
          model::MakePiece(row.EquipmentId, engine::RandomInt(1, 60), false, false, 20));
    }
  }
}

SCENARIO(FullWarehouse) {
  harness::Game game;
  game.Start();
  FillPartLists();
  const auto time_tap = [&](std::string_view what, std::string_view path) {
    figures.Add(what, bench::WorstFrameAfter(game, path), kFrameTarget, "ms");
  };

  time_tap("opening 1,000 pieces, worst frame", "EquipWarehouse");
  figures.Add("scrolling to the end in 10 s, worst frame",
              bench::WorstFrameScrolling(game, "ItemList/List/Mask"), kFrameTarget, "ms");
  time_tap("sorting, worst frame", "ZhengLi");
  time_tap("another part, worst frame", "Tabs/Tab2");
  time_tap("a detail card, worst frame", "Panle/0/EquipmentUI(Clone)");
  // 查找 offers 查找装备 on the function button, which opens the filter.
  game.Tap("ShaiXuanBTN");
  time_tap("opening the filter, worst frame", "House/BackGround/Function");
  game.Tap("PinZhi0");
  time_tap("filtering 7,000 pieces, worst frame", "FindE");
  // Read last, so that the peak covers the filling and all the steps above.
  figures.Add("resident with all seven lists full", bench::PeakMegabytes(), 200, "MB");
}

}  // namespace
