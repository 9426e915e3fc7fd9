#pragma once

#include "engine/controls.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/text.h"

namespace online {

/// Opens the account panel over the start screen.
void UserCenter();
/// Opens it in the game, where it also has the mailbox and the cloud save.
void GameInLoginBTN();

/// The account panel: the player's id and nickname, the settings and the online services.
class UserClient : public engine::Behaviour {
 public:
  explicit UserClient(bool in_game) : in_game_(in_game) {}

  /// Shows the game's values, with the nickname not being edited.
  void Set();

  void OnAttach() override;
  /// The id and the state of the connection change while the panel is open.
  void Update(float frame_time) override;

 private:
  void BuildProfile(engine::Node& card);
  void BuildSettings(engine::Node& card);
  void BuildConnection(engine::Node& card);
  void BuildServices(engine::Node& card);

  void SetEditing(bool editing);
  void SetPlayerNameBTN();
  void ChangeName();
  void Back();
  void Email();

  bool in_game_;
  bool editing_ = false;
  engine::InputField* new_name_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* id_ = nullptr;
  engine::Button* edit_ = nullptr;
  engine::Button* rename_ = nullptr;
  engine::Slider* volume_ = nullptr;
  engine::Toggle* move_mode_ = nullptr;
  engine::Text* status_ = nullptr;
  engine::Button* connect_ = nullptr;
};

}  // namespace online
