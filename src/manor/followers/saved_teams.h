#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

/// The list of saved teams. Normally they are deployed; in edit mode they are overwritten, deleted
/// and added.
class SavedTeams : public engine::Component {
 public:
  explicit SavedTeams(engine::Action on_deployed) : on_deployed_(std::move(on_deployed)) {}

  void OnAttach() override;

 private:
  /// Builds the list.
  void LodTeamUI();
  void AddCard(engine::Node& row, const model::TeamPtr& team);
  void AddCardButtons(engine::Node& card, const model::TeamPtr& team);
  void AddTeam();
  /// Asks a question, then edits the teams and shows them anew.
  void ConfirmEdit(std::string question, engine::Action edit);

  engine::Action on_deployed_;
  bool editing_ = false;
  /// Teams added since edit mode was entered; their cards stay in normal mode until it is entered
  /// again.
  std::vector<model::TeamPtr> added_;
  engine::Button* mode_ = nullptr;
  engine::GridView* list_ = nullptr;
};

}  // namespace manor
