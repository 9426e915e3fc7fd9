#pragma once

#include <cstdint>

#include "core/ui/widgets.h"

namespace field {

/// The other world's altar, where aura raises the protection and the amplification circle.
class ExoticAltar : public engine::Component {
 public:
  /// Shows the protection circle.
  void ResBTN();
  /// Shows the amplification circle.
  void AttBTN();
  void LevelUp();
  void Out();

  void OnAttach() override;

 private:
  std::int16_t& Level() const;
  void Show();

  engine::Image* circle_ = nullptr;
  engine::Text* miao_shu_ = nullptr;  ///< The description.
  ui::Bar* progress_ = nullptr;
  engine::Button* level_up_ = nullptr;
  bool att_ = false;  ///< The amplification circle is shown.
};

inline constexpr engine::Template<ExoticAltar> kExoticAltar{"PreFab/ExoticAltar"};

}  // namespace field
