#pragma once

#include <optional>
#include <string>

#include "core/clock.h"
#include "engine/node.h"
#include "engine/text.h"

namespace field {

/// The weather shrine: a prayer stone buys one map the weather of that stone.
class WeatherGod : public engine::Component {
 public:
  /// Forgets the choices.
  void STA();
  void SetMap(int map_id);
  void SetWeather(core::Weather chosen);
  /// The prayer.
  void QiDao();

  void OnAttach() override;

 private:
  void SetText();
  void ShowChoices();
  std::string MapName() const;

  engine::Text* speak_text_ = nullptr;
  engine::Node* maps_ = nullptr;
  engine::Node* weathers_ = nullptr;
  std::optional<int> map_;
  std::optional<core::Weather> weather_;
};

inline constexpr engine::Template<WeatherGod> kWeatherGod{"PreFab/WeatherGod"};

}  // namespace field
