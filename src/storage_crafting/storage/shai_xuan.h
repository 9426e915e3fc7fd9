#pragma once

#include <optional>

#include "core/ui/widgets.h"
#include "storage_crafting/storage/piece_filter.h"

namespace storage {

inline constexpr const char* kNoMatchText = "没有符合条件的装备";

/// The filter window. It only gathers the criteria; its host searches and shows the results.
class ShaiXuan : public engine::Component {
 public:
  /// `part` limits the templates on offer. The search button runs `on_search` and then `on_close`,
  /// which hides or destroys the window.
  void Set(std::optional<model::PartKind> part, engine::Action on_search, engine::Action on_close);
  const PieceFilter& criteria() const { return criteria_; }

  void OnAttach() override;

 private:
  void AddTemplateRow();
  void AddQualityRow();
  void AddNumberRow();
  void AddConditionRows();

  /// Opens the template picker.
  void ChoseEquip();
  /// Opens the affix picker for a condition.
  void ChosePoint(int slot);
  void SetEquipID(int id);
  void SetPointID(int slot, std::optional<AffixFamily> family);
  engine::GridView& OpenPicker(std::string title, int columns, float row_height);
  /// Closes the picker.
  void OutChose() { engine::Destroy(picker_); }

  PieceFilter criteria_;
  std::optional<model::PartKind> part_;
  engine::Node* panel_ = nullptr;
  engine::Handle<engine::Node> picker_;
};

inline constexpr engine::Template<ShaiXuan> kShaiXuanObj{"PreFab/ShaiXuanObj"};

}  // namespace storage
