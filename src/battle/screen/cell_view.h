#pragma once

#include "battle/grid.h"
#include "core/ui/widgets.h"

namespace battle {

class Arena;

/// One cell of the grid: what threatens it, and what the player can do about that.
class CellView : public engine::Component {
 public:
  static constexpr ui::Vec2 kSize{340, 344};

  explicit CellView(int cell) : cell_(cell) {}

  void Refresh(const Arena& arena, const CellThreat& threat);
  void Clear();

  void OnAttach() override;

 private:
  void ShowThreat(const CellThreat& threat);

  int cell_;
  CellThreat shown_;
  engine::Box* floor_ = nullptr;
  engine::Box* marker_ = nullptr;
  engine::Box* ground_ = nullptr;
  engine::Image* sign_ = nullptr;
  engine::Text* advice_ = nullptr;
};

}  // namespace battle
