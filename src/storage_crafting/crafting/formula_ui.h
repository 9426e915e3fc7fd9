#pragma once

#include <string>

#include "core/ui/widgets.h"
#include "storage_crafting/crafting/listing.h"

namespace storage {

/// The row of a recipe or an offer. A tap opens its detail panel.
class FormulaUI : public engine::Component {
 public:
  void Set(const core::Formula& formula);
  /// `PreId` is the faction whose standing the offer needs.
  void Set(const core::Shop& shop, int PreId);

 private:
  /// Returns the button that covers the row.
  engine::Button& Fill(std::string name, const Listing& listing, std::string note);
};

inline constexpr engine::Template<FormulaUI> kFormulaRow{"PreFab/Formula"};

/// A scrolling list of such rows in a sunken area, with a note for when it is empty.
class FormulaList : public engine::Component {
 public:
  using RowFiller = std::function<void(FormulaUI& row, int index)>;

  /// Shows `count` rows from the top.
  void Show(int count, std::string empty_text, RowFiller fill);
  void Redraw() { grid_->Refresh(); }

  void OnAttach() override;

 private:
  engine::GridView* grid_ = nullptr;
  engine::Text* empty_ = nullptr;
};

FormulaList& AddFormulaList(engine::Node& parent, const engine::Rect& place);

}  // namespace storage
