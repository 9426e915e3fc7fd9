#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace core {

template <class Signature>
class Hook;

/// A call into a later layer. Until it is wired it does nothing and returns a default value.
template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  Hook& operator=(std::function<Result(Args...)> target) {
    target_ = std::move(target);
    return *this;
  }
  Result operator()(Args... args) const {
    return target_ ? target_(std::forward<Args>(args)...) : Result();
  }

 private:
  std::function<Result(Args...)> target_;
};

/// Every call that goes against the order of the layers. app/wiring.cpp connects them.
struct Hooks {
  // Into the field.
  Hook<void()> RevealFog;  ///< Clears the fog around the party.
  Hook<void()> GoHome;
  Hook<void()> ResumeDungeon;  ///< Shows the page that follows a won battle.
  Hook<void()> RetreatParty;   ///< Puts the party back where it last stood.
  /// Puts an enemy team where the party last stood.
  Hook<void(int team, std::string_view sprite)> PlaceEnemyMarker;

  // Into the story.
  Hook<void(std::string_view name)> RunStoryNode;

  // Into the save and the game server.
  Hook<void()> Save;
  Hook<void()> NewDay;                   ///< Renews what may be done once a day.
  Hook<void()> OnLine;                   ///< The hourly keep-alive.
  Hook<void(int spent)> ChangeShuiJing;  ///< Spends magic crystals; -1 asks for one.
  Hook<void(std::string_view)> GetLiWu;  ///< Redeems a code.

  // Into the start of the game.
  Hook<void()> StarGame;  ///< Sets up a new game.
};

Hooks& GameHooks();

}  // namespace core
