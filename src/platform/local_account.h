#pragma once

#include <deque>
#include <vector>

#include "platform/account.h"
#include "platform/data_dir.h"

namespace platform {

/// An account that exists only on this machine: a random id, offered on the first start and
/// remembered in the data directory. It knows nothing of the player and approves everyone.
class LocalAccount : public LoginService, public AntiAddictionService {
 public:
  explicit LocalAccount(const DataDir& data) : data_(data) {}

  void Init(const std::string& client_id, OfferWindow window) override;
  void GetAccessToken(Done done) override;
  void FetchProfile(ProfileDone done) override;
  void Login(Done done) override;

  void Init(const AntiAddictionConfig& config, Callback callback) override;
  void Startup(const std::string& user_id) override;
  void Exit() override {}
  int CurrentUserAgeLimit() const override { return -1; }

  /// Hands out the outcomes that are due. Called once before each frame.
  void Deliver();

  // For tools and tests.

  /// Uses this account in place of a random or remembered one. It is still offered first on a
  /// machine that has no account yet.
  void UseId(std::string account_id) { chosen_id_ = std::move(account_id); }
  /// The next Login fails without opening its window.
  void FailNextLogin(AccountError error) { login_failures_.push_back(std::move(error)); }
  /// The next Startup answers with this code.
  void AnswerNextStartup(int code) { startup_codes_.push_back(code); }

 private:
  std::optional<std::string> LoggedInId();
  void Accept(const std::string& account_id);
  void Finish(Done done, std::optional<AccountError> error);

  const DataDir& data_;
  OfferWindow window_;
  Callback callback_;
  std::string chosen_id_;
  std::string accepted_id_;
  std::deque<AccountError> login_failures_;
  std::deque<int> startup_codes_;
  std::vector<std::function<void()>> due_;
};

}  // namespace platform
