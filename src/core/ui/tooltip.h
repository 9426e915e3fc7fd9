#pragma once

#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/node.h"

namespace core {

/// Shows a description for as long as its node is pressed.
class MiaoShu : public engine::PointerHandler {
 public:
  MiaoShu() = default;
  explicit MiaoShu(std::string_view text) { Set(text); }

  /// Stores the text in lines of twenty Chinese characters. An empty one shows nothing.
  void Set(std::string_view text);
  const std::string& miaoshu() const { return miaoshu_; }

  void OnPointerDown(engine::Vec2 point) override;
  void OnPointerUp() override;

 private:
  std::string miaoshu_;
};

/// Makes `panel` the panel in which descriptions show.
void BuildTooltip(engine::Node& panel);

}  // namespace core
