#pragma once

#include <string>

#include "engine/controls.h"
#include "engine/graphics.h"
#include "engine/node.h"
#include "engine/text.h"

namespace core {

/// The building panel's content area, in its own coordinates.
inline constexpr engine::Rect kHouseContent{0, 0, 980, 1400};

/// How a building presents itself.
struct Building {
  std::string title;
  std::string level = {};           ///< A small line beside the title.
  engine::Action on_exit = {};      ///< Empty: OutHouse.
  std::string function_label = {};  ///< Empty: no function button.
  engine::Action on_function = {};
};

/// Shows the building panel, emptied, and returns its content area.
///
///   Node& content = InHouse({.title = "议事厅", .function_label = "休息", .on_function = Rest});
engine::Node& InHouse(Building building);
/// Empties the building panel and hides it.
void OutHouse();

/// The panel in which every building opens, with the buttons "BackGround/Out" and
/// "BackGround/Function".
class BuildingPanel : public engine::Component {
 public:
  void Open(Building building);
  void Close();

  void SetTitle(std::string title) { title_->text = std::move(title); }
  void SetLevel(std::string level) { level_->text = std::move(level); }
  /// An empty action means OutHouse.
  void SetExit(engine::Action action);
  /// An empty label hides the function button.
  void SetFunction(std::string label, engine::Action action = {});

  bool shown() const;
  const std::string& title() const { return title_->text; }
  engine::Node& content() const { return *content_; }

  void OnAttach() override;

 private:
  engine::CanvasGroup* group_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* level_ = nullptr;
  engine::Button* exit_ = nullptr;
  engine::Button* function_ = nullptr;
  engine::Node* content_ = nullptr;
};

}  // namespace core
