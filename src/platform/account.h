#pragma once

// The account platform's login and play-time control. Every outcome arrives later, on the main
// thread, between two frames; a callback must check that what it refers to still exists.

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AccountError {
  static constexpr int kNotLoggedIn = 80001;
  static constexpr int kCancelled = 80002;

  int code = 0;
  std::string message;
};

struct Profile {
  /// The account id.
  std::string unionid;
  /// The whole profile, for the log.
  std::string json;
};

/// Shows the player the account on offer; `answer` is called once, with whether it was taken.
using OfferWindow =
    std::function<void(const std::string& account_id, std::function<void(bool accepted)> answer)>;

class LoginService {
 public:
  /// Gets no error on success. The access token itself stays inside the service.
  using Done = std::function<void(const std::optional<AccountError>& error)>;
  /// Gets no profile when no account is logged in.
  using ProfileDone = std::function<void(const std::optional<Profile>& profile)>;

  virtual ~LoginService() = default;
  /// The game supplies the window that Login opens.
  virtual void Init(const std::string& client_id, OfferWindow window) = 0;
  /// Looks for the token of an earlier login.
  virtual void GetAccessToken(Done done) = 0;
  virtual void FetchProfile(ProfileDone done) = 0;
  /// Asks the player.
  virtual void Login(Done done) = 0;
};

struct AntiAddictionConfig {
  std::string gameId;
  bool useTapLogin = false;
  bool showSwitchAccount = false;
};

class AntiAddictionService {
 public:
  static constexpr int kApproved = 500;
  static constexpr int kExited = 1000;
  static constexpr int kSwitchAccount = 1001;
  static constexpr int kOutsidePlayHours = 1030;
  static constexpr int kPlayTimeUsedUp = 1050;
  static constexpr int kWindowClosed = 9002;

  using Callback = std::function<void(int code, const std::string& error_message)>;

  virtual ~AntiAddictionService() = default;
  virtual void Init(const AntiAddictionConfig& config, Callback callback) = 0;
  /// Checks whether the account may play; the answer goes to the callback.
  virtual void Startup(const std::string& user_id) = 0;
  virtual void Exit() = 0;
  /// -1 when the age is not known.
  virtual int CurrentUserAgeLimit() const = 0;
};

}  // namespace platform
