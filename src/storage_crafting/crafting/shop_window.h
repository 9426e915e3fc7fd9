#pragma once

#include "engine/node.h"
#include "engine/text.h"

namespace storage {

class FormulaList;

/// Opens the window of a faction's quartermaster. Leaving it goes on with the field-event queue.
void OpenJunXuGuan(int jxgid);

/// A quartermaster's offers, less those that can be had only once and were owned when it opened.
class ShopWindow : public engine::Component {
 public:
  void Open(int faction);
  /// Brings the standing, and the rows that depend on it, up to date.
  void ShowStanding();

  void OnAttach() override;

 private:
  int faction_ = 0;
  engine::Text* name_ = nullptr;
  engine::Text* standing_ = nullptr;
  FormulaList* list_ = nullptr;
};

inline constexpr engine::Template<ShopWindow> kShop{"PreFab/Shop"};

}  // namespace storage
