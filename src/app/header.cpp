/*
 * Builds the strip's nodes once and keeps its left part current by polling. PlayerLabels rereads
 * the shared game state in each Update for the name, the id and the lamp. The labels for the
 * place, the time and the weather are only created here, then handed to the scene as pointers for
 * other code to fill.
 */
#include "app/header.h"

#include <fmt/core.h>

#include "core/manage.h"
#include "core/ui/widgets.h"

namespace app {
namespace {

constexpr engine::Color kOnline{0, 1, 0, 1};
constexpr engine::Color kOffline{0.5f, 0.5f, 0.5f, 1};

class PlayerLabels : public engine::Behaviour {
 public:
  void OnAttach() override {
    lamp_ = &ui::AddImage(node(), "OnLine", {-500, 0, 32, 32}, "UI/Lamp");
    name_ =
        &ui::AddLabel(node(), "PlayerName", {-330, 0, 280, 46}, {}, ui::kBody, ui::Align::kLeft);
    id_ = &ui::AddLabel(node(), "PlayerID", {-330, -24, 280, 40}, {}, ui::kNote, ui::Align::kLeft);
    // Fills the labels at once, so that they aren't blank before the first regular Update.
    Update(0);
  }

  void Update(float) override {
    const core::Manage& game = core::Game();
    // A negative id means there is none: the id line is then empty and the name moves from 20 back
    // to the middle.
    const bool has_id = game.PlayerID >= 0;
    lamp_->color = game.serverok ? kOnline : kOffline;
    // The name is free text, so its markup is escaped to be shown literally.
    name_->text = game.PlayerName.empty() ? "庄园主" : engine::EscapeMarkup(game.PlayerName);
    name_->node().position.y = has_id ? 20 : 0;
    id_->text = has_id ? fmt::format("ID：#{}", game.PlayerID) : "";
  }

 private:
  engine::Image* lamp_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* id_ = nullptr;
};

}  // namespace

void BuildHeader(engine::Node& header) {
  header.Add<engine::Box>(ui::kStrip);
  header.Add<engine::PointerBlocker>();
  ui::AddBox(header, "Rule", {0, header.LocalRect().bottom() + 2, header.size.x, 4},
             ui::Flat(ui::kTrim));
  header.Add<PlayerLabels>();

  core::Scene& scene = core::Game();
  scene.Haed = &header;
  scene.MapName = &ui::AddLabel(header, "MapName", {0, 0, 380, 80}, {}, ui::kTitle.Sized(46));
  scene.TimeInterval = &ui::AddLabel(header, "TimeInterval", {330, 0, 120, 60},
                                     std::string(core::TimeSlotName(core::TimeSlot::Day)),
                                     ui::kSmall, ui::Align::kRight);
  scene.WeatheText =
      &ui::AddLabel(header, "WeatheText", {460, 0, 140, 60}, {}, ui::kNote, ui::Align::kLeft);
}

}  // namespace app
