#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/ui/widgets.h"
#include "storage_crafting/crafting/forge_run.h"
#include "storage_crafting/crafting/line_graphics.h"

namespace storage {

/// "升温", "锻造", "淬炼" or "开刃".
std::string StageName(ForgeStage stage);

/// The looks of the forge: it shows a run and reports presses, and decides nothing.
class ForgeView : public engine::Component {
 public:
  /// Called with the button's number the moment the pointer goes down on it.
  std::function<void(int)> on_press;

  void SetProduct(std::string name, std::string_view sprite);
  void Show(const ForgeRun& run);
  /// Only the moving bar.
  void ShowBar(float bar);
  /// The large text over the workpiece; empty for none.
  void SetBanner(std::string text);
  /// Floats up from the workpiece.
  void NewTip(std::string text);
  /// Leaves a mark where the bar is, and strikes sparks for a hit.
  void MarkPress(const ForgeRun& run, ForgeAction action);

  void OnAttach() override;

 private:
  void BuildStages(engine::Node& panel);
  void BuildHearth(engine::Node& panel);
  void BuildThermometer(engine::Node& panel);
  void BuildGauges(engine::Node& panel);
  void BuildTrack(engine::Node& panel);
  void BuildButtons(engine::Node& panel);
  void ShowStage(const ForgeRun& run);
  void ShowHeat(const ForgeRun& run);

  engine::Node* panel_ = nullptr;
  engine::Node* hearth_ = nullptr;
  engine::Node* track_ = nullptr;
  engine::Node* needle_ = nullptr;
  ProgreBssar* band_ = nullptr;
  std::array<engine::Box*, 4> stages_{};
  std::array<engine::Button*, 4> buttons_{};
};

}  // namespace storage
