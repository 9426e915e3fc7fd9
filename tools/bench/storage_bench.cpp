#include <algorithm>

#include "bench/bench.h"
#include "engine/controls.h"
#include "engine/scroll_view.h"
#include "model/intake.h"
#include "model/state.h"

namespace {

constexpr double kFrameTarget = 16;

void FillPartLists() {
  for (const model::PartKind part : model::kAllParts) {
    while (model::FindSEL(part).size() < model::kWarehouseCapacity) {
      const core::Equipment& row = engine::RandomEntry(core::Game().EquipmentList);
      if (model::PartOf(row) != part) continue;
      model::StoreLast(
          model::MakePiece(row.EquipmentId, engine::RandomInt(1, 60), false, false, 20));
    }
  }
}

/// The worst frame of the half second after a tap, whose work counts towards the first.
double WorstFrameAfter(harness::Game& game, std::string_view path) {
  engine::Button& button = *game.Find(path)->Get<engine::Button>();
  return std::ranges::max(bench::TimeFrames(game, 15, bench::Redraw::kChanges, [&](int frame) {
    if (frame == 0) button.OnTap();
  }));
}

SCENARIO(FullWarehouse) {
  harness::Game game;
  game.Start();
  FillPartLists();
  const auto time_tap = [&](std::string_view what, std::string_view path) {
    figures.Add(what, WorstFrameAfter(game, path), kFrameTarget, "ms");
  };

  time_tap("opening 1,000 pieces, worst frame", "EquipWarehouse");
  auto& view = *game.Find("ItemList/List/Mask")->Get<engine::ScrollView>();
  const bench::Samples scrolling = bench::TimeFrames(
      game, 300, bench::Redraw::kChanges,
      [&](int frame) { view.ScrollTo(view.MaxOffset() * static_cast<float>(frame) / 299); });
  figures.Add("scrolling to the end in 10 s, worst frame", std::ranges::max(scrolling),
              kFrameTarget, "ms");
  time_tap("sorting, worst frame", "ZhengLi");
  time_tap("another part, worst frame", "Tabs/Tab2");
  time_tap("a detail card, worst frame", "Panle/0/EquipmentUI(Clone)");
  time_tap("opening the filter, worst frame", "ShaiXuanBTN");
  game.Tap("PinZhi0");
  time_tap("filtering 7,000 pieces, worst frame", "FindE");
  figures.Add("resident with all seven lists full", bench::PeakMegabytes(), 200, "MB");
}

}  // namespace
