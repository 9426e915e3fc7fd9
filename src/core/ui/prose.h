#pragma once

#include <string>

#include "core/ui/widgets.h"

namespace ui {

/// A text for a window that grows with it: the window asks how tall it is, then gives it a place,
/// in which it scrolls if that is too low.
class Prose : public engine::Component {
 public:
  explicit Prose(float width) : width_(width) {}

  engine::Text& text() const { return *text_; }
  float Height() const;
  /// Also scrolls back to the first line.
  void Place(float top, float height);

  void OnAttach() override;

 private:
  float width_;
  engine::ScrollView* view_ = nullptr;
  engine::Text* text_ = nullptr;
};

}  // namespace ui
