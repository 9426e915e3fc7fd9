// The teleporter of the other-world battlefields, and his list of depths.

#include <fmt/core.h>

#include "battle/state.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "field/state.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using engine::Node;

constexpr Speaker kTeleporter{"传送者", "Speaker/Teleporter"};

void Descend(std::int16_t depth) {
  core::Manage& game = core::Game();
  field::GoBattlefield(battle::State().LargeBattleID);
  field::State().LieXiShenDu = game.LargeBattleLevel = depth;
  core::NewTip(fmt::format("你已经抵达了深度 {}，请一定要注意安全", depth));
  game.TimeInterval->text = "深度";
  game.WeatheText->text = std::to_string(depth);
}

void GoLBLevel(std::int16_t depth, Node& window) {
  Descend(depth);
  window.Destroy();
  core::OverSpeak();
}

/// Depth 0, then from the deepest one reached up to depth 1. Leaving it returns to the teleporter.
Node& BuildDepthList(Node& screen) {
  Node& window = ui::AddWindow(screen, {0, 0, 820, 1300}, "选择层数");
  const int deepest = battle::State().LargeBattleLevelNow;
  ui::AddGrid(window, "Mask", {0, 20, 720, 980}, 1, 116, "Panle")
      .SetItems(deepest + 1, [&screen, deepest](Node& cell, int row) {
        const auto depth = static_cast<std::int16_t>(row == 0 ? 0 : deepest + 1 - row);
        // The character between is U+A000, which shows as a narrow gap.
        ui::AddButton(cell, fmt::format("Depth{}", depth), {0, 0, 680, 100},
                      fmt::format("深度ꀀ{}", depth),
                      [&screen, depth] { GoLBLevel(depth, screen); });
      });
  ui::AddButton(window, "Back", ui::ButtonAt(0, -560), "返回", [&screen] {
    screen.Destroy();
    Event29();
  });
  return screen;
}
constexpr engine::Template<Node> kDepthList{"PreFab/LargeBattleLevel", &BuildDepthList};

}  // namespace

void Event29() {
  const std::int16_t last = field::State().LieXiShenDu;
  Speak(kTeleporter, fmt::format("你好庄园主，您上次前往了{}层，你需要直接传送过去吗？。", last))
      .HandOver("选择层数", [] { kDepthList.Instantiate(*core::Game().MiniGame); })
      .Choice("把我传送过去吧。", [last] { Descend(last); })
      .Choice("现在还不用。");
}

}  // namespace story
