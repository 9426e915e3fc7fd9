#pragma once

// The rules of the forge, without its panel.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

enum class ForgeStage { Heating, Forging, Quenching, Edging };

enum class ForgeAction {
  Rest,
  StrongFire,
  LowFire,
  Reagent,
  ToForging,
  Exquisite,
  Steady,
  Bad,
  Poor,
  ToQuenching,
  LastQuench,  ///< The quench that is left when spirit or actions have run out.
  Quench,
  Lightning,
  Infuse,
  ToEdging,
  CoarseGrind,
  FineGrind,
  Finish,
};

enum class ForgeFailure { None, Exhausted, Lightning };

/// What a press or a timeout has to tell the player.
struct ForgeFeedback {
  std::vector<std::string> tips;
  std::string_view sound;
};

/// One go at the forge. A bar runs from 0 to 1, and an action works the better the nearer to the
/// centre of the band the bar is when it is pressed.
class ForgeRun {
 public:
  static constexpr float kBandHalfWidth = 0.1f;
  static constexpr float kPerfectHalfWidth = 0.02f;
  static constexpr int kFull = 100;  ///< Of stamina and of spirit.
  static constexpr int kColdest = 20;
  static constexpr int kHottest = 1000;
  /// A quench this many degrees or more off the target gives no quality.
  static constexpr int kQuenchTolerance = 20;

  /// On the forging day nothing lowers level or quality, and the bar stays slow.
  ForgeRun(int target_temperature, bool forging_day);

  /// Moves the bar while the run is active. Running off the end is a timeout.
  ForgeFeedback Advance(float seconds);
  /// Does nothing while the run is inactive. The finish is not the run's to carry out.
  ForgeFeedback Press(ForgeAction action);
  /// Chooses the four actions on offer.
  void LayOut();
  /// How far the bar is from the centre of the band.
  float Distance() const;
  bool Hit() const { return Distance() <= kBandHalfWidth; }
  bool Perfect() const { return Distance() < kPerfectHalfWidth; }

  int target;    ///< The temperature to quench at.
  bool DaZaoRi;  ///< It is the forging day.
  /// The bar moves. A new stage clears it, and whoever counts down sets it again.
  bool star = false;
  ForgeFailure failure = ForgeFailure::None;
  ForgeStage Stage = ForgeStage::Heating;
  int StageNumber = 20;  ///< Actions left in the stage; may fall below 0.
  std::array<ForgeAction, 4> actions{};

  float bar = 0;
  float band = 0.5f;   ///< Its centre.
  float speed = 0.5f;  ///< Of the bar, per second.

  int HpNow = kFull;     ///< Stamina.
  int MpNow = kFull;     ///< Spirit; may fall below 0.
  int Level = 1;         ///< Forge level, up to 100.
  int PinZhi = 0;        ///< Quality, unbounded.
  int WenDu = kColdest;  ///< Temperature.
  int WenDuDown = 100;   ///< Degrees lost after each action.

 private:
  void ChangeHp(int amount);
  void ChangeMp(int amount);
  void ChangeLevel(int amount);
  void ChangePinZhi(int amount);
  void ChangeWenDu(int amount);
  void ChangeWenDuDown(int amount);
  void Spend(int stamina, int spirit);
  void Fail(ForgeFailure reason);

  /// What a hit is worth: a tenth of `scale` at the band's centre, nothing at its edge.
  int Gain(float scale) const;

  /// The timeout: the bar has run off the end.
  ForgeFeedback ActionEnd();
  ForgeFeedback Apply(ForgeAction action);
  ForgeFeedback XiuXi();  ///< The rest.
  ForgeFeedback StrongFire();
  ForgeFeedback LowFire();
  ForgeFeedback Reagent();
  ForgeFeedback Hammer(bool for_quality);
  ForgeFeedback Botch(bool of_quality);
  ForgeFeedback Quench(bool last);
  ForgeFeedback Lightning();
  ForgeFeedback Infuse();
  ForgeFeedback Grind(float scale);
  ForgeFeedback NextStage();
  /// What follows every action and timeout, up to the next run of the bar.
  void EndTurn(float top_speed);
};

}  // namespace storage
