#pragma once

#include <array>
#include <functional>
#include <string>

#include "storage_crafting/refusal.h"
#include "storage_crafting/storage/piece_grid.h"
#include "storage_crafting/workshop/workshop.h"

namespace storage {

class RuneWorkshop;

/// What one mode of the workshop does with the panel.
struct Station {
  std::string title;
  /// Says which pieces it takes, when the player has none.
  std::string empty_text;
  /// Empty when the opener has chosen the piece.
  std::function<model::PieceList()> candidates;
  /// Sets up the slots, texts and buttons for the panel's piece.
  std::function<void(RuneWorkshop&)> draw;
  /// Whether a tapped piece may be chosen; empty: always.
  std::function<Refusal(const model::SoloEquipment&)> admit = {};
  /// Keeps half of the text area for a material.
  bool takes_material = false;
};

/// The workshop panel: the chosen piece with four slots, its texts, a list and the action buttons.
class RuneWorkshop : public engine::Component {
 public:
  static constexpr int kSlotCount = 4;

  void Open(Station station, engine::Action on_close);
  /// Makes a piece the target, clears the slots and buttons, and lets the station draw.
  void Set(model::PiecePtr piece);
  /// Lists the pieces that the station can work on.
  void ListCandidates();
  /// Closes the panel.
  void Back();

  // For the stations.

  const model::PiecePtr& target() const { return target_; }
  PieceGrid& list() const { return *list_; }
  void SetText(std::string text) { equip_point_->text = std::move(text); }
  void SetMaterialText(std::string text) { tc_point_->text = std::move(text); }
  /// The line above the list that says what to do next or what it costs.
  void SetNote(std::string text) { note_->text = std::move(text); }
  ui::Tile& ShowSlot(int slot, std::string_view sprite, engine::Action on_tap);
  /// Lights the frame of one slot.
  void MarkSlot(int slot);
  void ShowAction(std::string label, engine::Action action);
  /// Shows the button that feeds ten (0) or a hundred (1) at once.
  void ShowBulkFeed(int which, engine::Action action);
  void HideActions();
  /// Runs `action` once the player has confirmed, unless the panel has gone by then.
  void Ask(std::string question, engine::Action action);

  void OnAttach() override;

 private:
  void AddTargetRow();
  void AddTexts();
  void Choose(const model::PiecePtr& piece);

  Station station_;
  engine::Action on_close_;
  model::PiecePtr target_;

  engine::Node* panel_ = nullptr;
  EquipmentUI* tile_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* equip_point_ = nullptr;
  engine::Text* tc_point_ = nullptr;
  engine::Text* note_ = nullptr;
  std::array<ui::Tile*, kSlotCount> slots_{};
  engine::Button* action_ = nullptr;
  std::array<engine::Button*, 2> bulk_feeds_{};
  PieceGrid* list_ = nullptr;
};

inline constexpr engine::Template<RuneWorkshop> kRuneInlay{"PreFab/RuneInlay"};

}  // namespace storage
