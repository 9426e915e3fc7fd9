#pragma once

#include <string>

#include "core/ui/widgets.h"

namespace field {

/// What lies over the map: the tracked quests, the party's health, its coordinates and the buttons
/// "Tactics", "Quests" and "GoHome". It reads the game only while it is shown.
class FieldHud : public engine::Behaviour {
 public:
  explicit FieldHud(engine::Action open_quest_log) : open_quest_log_(std::move(open_quest_log)) {}

  void OnAttach() override;
  void Update(float frame_time) override;

 private:
  void ShowQuests();
  void ShowMembers();

  engine::Action open_quest_log_;
  engine::Node* tracker_ = nullptr;
  engine::Text* tracked_ = nullptr;
  engine::Node* members_ = nullptr;
  engine::Text* status_ = nullptr;
  engine::Button* go_home_ = nullptr;
  float refresh_in_ = 0;
};

}  // namespace field
