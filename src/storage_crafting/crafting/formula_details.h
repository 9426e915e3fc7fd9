#pragma once

#include <string>

#include "core/ui/widgets.h"
#include "model/kinds.h"
#include "storage_crafting/crafting/listing.h"

namespace storage {

/// The panel that shows a recipe or an offer with its costs against the stock, and makes or buys
/// it.
class FormulaDetails : public engine::Component {
 public:
  void Set(const core::Formula& formula);
  void Set(const core::Shop& shop);
  /// Closes the panel.
  void Badk() { node().Destroy(); }

  void OnAttach() override;

 private:
  void Show(const Listing& listing, std::string description, bool possible);
  /// Asks first, and runs `action` if the panel is still there.
  void Ask(std::string question, engine::Action action);
  void AskToMake(const core::Formula& formula);
  void AskToBuy(const core::Shop& shop, const model::PiecePtr& piece);

  ui::Tile* image_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* content_ = nullptr;
  engine::Node* costs_ = nullptr;
  engine::Button* make_ = nullptr;
};

inline constexpr engine::Template<FormulaDetails> kFormulaDetails{"PreFab/FormulaDetails"};
inline constexpr engine::Template<FormulaDetails> kShopDetails{"PreFab/ShopDetails"};

}  // namespace storage
