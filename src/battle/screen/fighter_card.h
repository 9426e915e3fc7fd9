#pragma once

#include <array>
#include <span>

#include "battle/rules/fighter.h"
#include "core/ui/widgets.h"

namespace battle {

/// What the cards of both sides show: a portrait, HP, the action gauge and up to six statuses.
class FighterCard : public engine::Component {
 public:
  static constexpr std::size_t kStatusIcons = 6;

  const Fighter& fighter() const { return fighter_; }
  /// The middle of the portrait, on the canvas.
  ui::Vec2 Heart() const { return portrait_->node().CanvasRect().center(); }
  /// How far above the heart the name of the fighter's skill appears.
  virtual float NameLift() const { return 62; }
  /// How fast it rises, in units a second; slowly, so that it stays off the cards around.
  virtual int NameRise() const { return 40; }
  /// Tints the portrait for a moment.
  void Flinch();
  /// Brings the card in line with its fighter.
  virtual void Refresh(float frame_time);

  void AdjustPainter(engine::Painter& painter) const override;

 protected:
  explicit FighterCard(const Fighter& fighter) : fighter_(fighter) {}
  void AddStatusIcons(std::span<const ui::Vec2, kStatusIcons> places, float size);

  /// What swells when the fighter strikes.
  engine::Node* figure_ = nullptr;
  engine::Image* portrait_ = nullptr;
  ui::Bar* hp_ = nullptr;
  ui::Bar* gauge_ = nullptr;

 private:
  struct StatusIcon {
    ui::Tile* tile = nullptr;
    int id = -1;
    int stacks = 0;
  };

  void RefreshStatuses();

  const Fighter& fighter_;
  std::array<StatusIcon, kStatusIcons> icons_;
  std::int64_t hp_shown_ = -1;
  float flinch_left_ = 0;
};

}  // namespace battle
