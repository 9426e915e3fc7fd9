#pragma once

#include <cstdint>
#include <vector>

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
  /// What the player holds of each currency that the offers ask for.
  void ShowHoldings();

  int faction_ = 0;
  /// The price ids of the listed offers, in the order in which they first appear.
  std::vector<std::int16_t> currencies_;
  engine::Text* name_ = nullptr;
  engine::Text* standing_ = nullptr;
  engine::Node* holdings_ = nullptr;
  FormulaList* list_ = nullptr;
};

inline constexpr engine::Template<ShopWindow> kShop{"PreFab/Shop"};

}  // namespace storage
