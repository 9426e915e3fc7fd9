/*
 * Plays the part of the login and approval services with an id kept in a file. Results are queued
 * in due_ and reach their callbacks only in Deliver, not within the call that asked for them; the
 * offer window alone is opened directly.
 */
#include "platform/local_account.h"

#include <fmt/core.h>

#include <random>
#include <utility>

#include "engine/json.h"
#include "engine/log.h"

namespace platform {
namespace {

constexpr std::string_view kAccountFile = "/LocalAccount";

struct ProfileRecord {
  std::string unionid;
  JSON_FIELDS(unionid)
};

std::string RandomId() {
  std::random_device device;
  return fmt::format("{:08x}{:08x}", device(), device());
}

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

void LocalAccount::Init(const std::string& /*client_id*/, OfferWindow window) {
  window_ = std::move(window);
}

std::optional<std::string> LocalAccount::LoggedInId() {
  if (accepted_id_.empty()) {
    accepted_id_ = data_.Read(kAccountFile).value_or("");
    // If nothing but blanks is found, npos + 1 wraps to 0 and the whole text is erased.
    accepted_id_.erase(accepted_id_.find_last_not_of(" \r\n") + 1);
  }
  if (accepted_id_.empty()) return std::nullopt;
  // A chosen id counts as logged in only once some id has been accepted.
  return chosen_id_.empty() ? accepted_id_ : chosen_id_;
}

void LocalAccount::Accept(const std::string& account_id) {
  accepted_id_ = account_id;
  if (!data_.Write(kAccountFile, account_id)) engine::Log("The account lasts for this run only.");
}

void LocalAccount::Finish(Done done, std::optional<AccountError> error) {
  due_.emplace_back([done = std::move(done), error = std::move(error)] { done(error); });
}

void LocalAccount::GetAccessToken(Done done) {
  std::optional<AccountError> error;
  if (!LoggedInId()) error = AccountError{AccountError::kNotLoggedIn, "no account on this machine"};
  Finish(std::move(done), std::move(error));
}

void LocalAccount::FetchProfile(ProfileDone done) {
  std::optional<Profile> profile;
  if (const auto id = LoggedInId()) profile = Profile{*id, engine::ToJson(ProfileRecord{*id})};
  due_.emplace_back([done = std::move(done), profile = std::move(profile)] { done(profile); });
}

void LocalAccount::Login(Done done) {
  if (auto failure = TakeFirst(login_failures_)) return Finish(std::move(done), std::move(failure));
  // The random id is kept, so a login after a cancelled one offers the same id again.
  if (chosen_id_.empty() && !LoggedInId()) chosen_id_ = RandomId();
  const std::string id = LoggedInId().value_or(chosen_id_);
  window_(id, [this, id, done = std::move(done)](bool accepted) {
    if (!accepted) return Finish(done, AccountError{AccountError::kCancelled, "cancelled"});
    Accept(id);
    Finish(done, std::nullopt);
  });
}

void LocalAccount::Init(const AntiAddictionConfig& /*config*/, Callback callback) {
  callback_ = std::move(callback);
}

void LocalAccount::Startup(const std::string& /*user_id*/) {
  // Callback and code are fixed now, so a later Init or queued code does not alter this answer.
  due_.emplace_back([callback = callback_, code = TakeFirst(startup_codes_).value_or(kApproved)] {
    if (callback) callback(code, "");
  });
}

void LocalAccount::Deliver() {
  // The queue is emptied before the outcomes run. One that asks for something new adds to the
  // fresh queue and is answered at the next Deliver, without disturbing this loop.
  for (const auto& outcome : std::exchange(due_, {})) outcome();
}

}  // namespace platform
