#pragma once

#include <vector>

#include "core/ui/widgets.h"

namespace battle {

class Arena;

/// Each follower's damage per second, total and share of the team's.
class DamageMeter : public engine::Component {
 public:
  explicit DamageMeter(const Arena& arena) : arena_(arena) {}

  void OnAttach() override;
  void Refresh();

 private:
  const Arena& arena_;
  std::vector<ui::Bar*> bars_;
};

}  // namespace battle
