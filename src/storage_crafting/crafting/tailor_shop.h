#pragma once

#include <string>
#include <vector>

#include "core/records/items.h"
#include "core/ui/widgets.h"

namespace storage {

/// The sewing mini-game: one stroke through nine points has to match a pattern. No building opens
/// it; the tailor makes his pieces at once.
class TailorShop : public engine::Behaviour {
 public:
  void Set(const core::Formula& formula);

  void ChangeLevel(int amount);
  /// Fluency.
  void ChangeLCD(int amount);
  /// Quality.
  void ChangePinZhi(int amount);
  /// Energy.
  void ChangeMp(int amount);
  /// Finishes the recipe into a piece and closes the panel.
  void NewItem();

  void OnAttach() override;
  void Update(float frame_time) override;

 private:
  void BuildCloth();
  void FollowPointer();
  void AddPoint(const engine::Node& point);
  void EndStroke();
  void ClearLine();
  engine::Routine Banner(std::string text);

  engine::Node* panel_ = nullptr;
  engine::Node* cloth_ = nullptr;
  engine::Node* line_list_ = nullptr;  ///< The stitches made.
  engine::Node* loose_end_ = nullptr;  ///< The thread from the last point to the pointer.
  engine::Text* banner_ = nullptr;

  std::vector<int> stroke_;
  engine::Vec2 last_point_;
  engine::Vec2 last_pointer_;
  bool start_ = false;     ///< Input is accepted.
  bool touch_ = false;     ///< The pointer has been down during this stroke.
  bool dianliang = false;  ///< It still rests on the point counted last.

  int product_ = 0;
  int WorksTopLevel = 0;  ///< The world level when the recipe was set.
  int level_ = 1;
  int quality_ = 0;
  int LCD = 0;  ///< Fluency.
  int energy_ = 0;
};

inline constexpr engine::Template<TailorShop> kTailorShop{"PreFab/TailorShop"};

}  // namespace storage
