#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "model/kinds.h"

namespace online {

/// What one slot of the black market offers.
struct Ware {
  model::PiecePtr piece;
  int price = 0;  ///< In magic crystals.
};

/// The stalls "Equip/0" to "Equip/9", the details of the chosen ware, and the ways to the codes.
class MarketScreen : public engine::Component {
 public:
  void Open(std::vector<Ware> wares);
  /// Draws the crystals and the stalls anew, with no ware chosen.
  void SetBlockShop();

  void OnAttach() override;

 private:
  void AddStall(int slot);
  void Choose(int slot);

  std::vector<Ware> wares_;
  engine::Text* crystals_ = nullptr;
  engine::Node* stalls_ = nullptr;
  engine::Node* hint_ = nullptr;
  engine::Node* details_ = nullptr;
};

inline constexpr engine::Template<MarketScreen> kBlackShop{"PreFab/BlackShop"};

}  // namespace online
