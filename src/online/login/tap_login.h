#pragma once

#include <string>

#include "engine/node.h"
#include "engine/text.h"
#include "platform/account.h"

namespace online {

/// Logs the player in at the account platform and asks whether they may play. It shows a message
/// line and a login button on the start panel, and destroys its node once the account is approved.
class TapLogin : public engine::Component {
 public:
  /// The login at start-up: silent if the platform remembers an account, else interactive.
  void ST();
  /// The login button: asks again about the account found, or else logs in.
  void TapLoginBTN();

  void OnAttach() override;

 private:
  /// Sets up the anti-addiction service.
  void FangChenMi();
  /// Wraps a member function as a callback that does nothing once this component is gone.
  template <class... Args>
  auto WhileAlive(void (TapLogin::*step)(Args...));

  void OnStoredToken(const std::optional<platform::AccountError>& error);
  void OnStoredProfile(const std::optional<platform::Profile>& profile);
  void OnleTaoLogin();
  void OnLogin(const std::optional<platform::AccountError>& error);
  void OnProfile(const std::optional<platform::Profile>& profile);
  void OnVerdict(int code, const std::string& error_message);

  engine::Text* message_ = nullptr;
  std::string tap_id_;    ///< The account found; empty: none.
  bool suoding_ = false;  ///< An interactive login is under way.
};

/// Makes `account_id` (empty: none) the game's account and records it in the account file.
void IDSave(const std::string& account_id);
/// Logs out and ends the game.
void BackID();

}  // namespace online
