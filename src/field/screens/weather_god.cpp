/*
 * Runs the shrine window, where the player picks a map and a weather and pays one stone to join
 * them. OnAttach builds the window and keeps pointers to the parts that change, so it must have
 * run before STA or a setter is called. Each choice goes through SetText, which words the god's
 * question and then has ShowChoices mark the chosen buttons and refresh the stone counts. QiDao
 * asks for confirmation, and the change itself happens in the callback.
 */
#include "field/screens/weather_god.h"

#include <fmt/core.h>

#include <array>

#include "core/ids.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "field/field.h"
#include "field/grid.h"

namespace field {
namespace {

using core::Weather;
using engine::Node;

// In the order of the Weather values, because an index into this array is cast to Weather.
constexpr std::array<std::string_view, 6> kWeatherSprites{"MapEvent/Clear", "MapEvent/Wind",
                                                          "MapEvent/Rain",  "MapEvent/Light",
                                                          "MapEvent/Fog",   "MapEvent/Snow"};
constexpr int kMapColumns = 3;
constexpr ui::Vec2 kMapPitch{300, -108};
constexpr float kWeatherPitch = 150;

// The stones' ids follow one another in the order of Weather, so the first id plus the weather's
// value finds the stone.
core::Item& StoneOf(Weather weather) {
  return core::RawItem(ids::kFirstPrayerStone + static_cast<int>(weather));
}

}  // namespace

void OpenWeatherGod() { kWeatherGod.Instantiate(*core::Game().MiniGame).STA(); }

void WeatherGod::OnAttach() {
  Node& window = ui::AddWindow(node(), {0, -40, 1000, 1600}, "天气神殿");
  ui::AddBox(window, "Disc", {-350, 560, 200, 200}, ui::kMedallion);
  ui::AddImage(window, "God", {-350, 560, 150, 150}, "MapEvent/WeatherGod");
  speak_text_ =
      &ui::AddLabel(window, "SpeakText", {110, 560, 660, 200}, {}, ui::kBody, ui::Align::kLeft);

  maps_ = &window.AddChild("Maps", {-kMapPitch.x, 370, 0, 0});
  for (const core::Map& map : core::Game().MapList) {
    const int id = map.MapId;
    // Ids fill the grid row by row: id 7 is column 1, row 2, so it lies at (300, -216) from the
    // first button.
    const ui::Vec2 at = Cell{id % kMapColumns, id / kMapColumns}.ToVec() * kMapPitch;
    ui::AddButton(*maps_, std::to_string(id), {at.x, at.y, 284, 94}, map.MapName,
                  [this, id] { SetMap(id); });
  }
  ui::AddDivider(window, {0, -270}, 880);

  // Six cards 150 apart span 750, so starting at -375 centres the row.
  weathers_ = &window.AddChild("Weathers", {-2.5f * kWeatherPitch, -440, 0, 0});
  for (int index = 0; index < static_cast<int>(kWeatherSprites.size()); ++index) {
    const auto weather = static_cast<Weather>(index);
    const ui::Rect place{static_cast<float>(index) * kWeatherPitch, 0, 138, 250};
    Node& card = ui::AddBox(*weathers_, std::to_string(index), place, ui::kCard).node();
    ui::MakeButton(card, [this, weather] { SetWeather(weather); });
    ui::AddImage(card, "Image", {0, 55, 100, 100}, kWeatherSprites[index]);
    ui::AddLabel(card, "Name", {0, -30, 130, 50}, std::string(core::WeatherName(weather)));
    ui::AddLabel(card, "Stones", {0, -85, 130, 44}, {}, ui::kNote);
  }

  ui::AddButton(
      window, "QiDao", ui::ButtonAt(-180, -690), "祈祷", [this] { QiDao(); },
      ui::Emphasis::kPrimary);
  ui::AddButton(window, "Out", ui::ButtonAt(180, -690), "离开", [this] { node().Destroy(); });
}

void WeatherGod::STA() {
  map_.reset();
  weather_.reset();
  SetText();
}

void WeatherGod::SetMap(int map_id) {
  map_ = map_id;
  SetText();
}

void WeatherGod::SetWeather(Weather chosen) {
  weather_ = chosen;
  SetText();
}

void WeatherGod::QiDao() {
  // Past this check both choices are set, which MapName and the dereferences below rely on.
  if (!map_ || !weather_) return core::NewTip("凡人啊，请明确你的请求");
  const core::Item& stone = StoneOf(*weather_);
  if (stone.GetValue() <= 0) return core::NewTip("【" + stone.ItemName + "】不足");
  core::Confirm(fmt::format("凡人啊，你想要想我贡献一个{}将{}的天气改变为{}吗？", stone.ItemName,
                            MapName(), core::WeatherName(*weather_)),
                [map = *map_, weather = *weather_, shrine = engine::Handle<WeatherGod>(*this)] {
                  // at() throws for a map without an entry, and as it comes first no stone is
                  // spent then.
                  core::Game().MapWeatherList.at(map) = weather;
                  StoneOf(weather).Change(-1);
                  core::NewTip("凡人啊，你的请求我准许了~~~");
                  if (shrine) shrine->ShowChoices();
                });
}

void WeatherGod::SetText() {
  std::string& words = speak_text_->text;
  if (map_ && weather_) {
    words = fmt::format("凡人啊，你想要将{}的天气改变为{}吗？", MapName(),
                        core::WeatherName(*weather_));
  } else if (weather_) {
    words = fmt::format("凡人啊，你想要将哪个地区的天气设置为{}呢？", core::WeatherName(*weather_));
  } else if (map_) {
    words = fmt::format("凡人啊，你想要将{}的天气改变为什么呢？", MapName());
  } else {
    words = "凡人啊，我是掌管天气的半神，你想要向我祈祷什么？";
  }
  ShowChoices();
}

void WeatherGod::ShowChoices() {
  for (const Node* button : maps_->Children()) {
    // Compares a child's position with a map id, so MapList has to be ordered by MapId from 0
    // without gaps. An unset map_ equals no index, so no button is marked.
    ui::SetEmphasis(*button->Get<engine::Button>(), button->SiblingIndex() == map_
                                                        ? ui::Emphasis::kPrimary
                                                        : ui::Emphasis::kNormal);
  }
  for (const Node* card : weathers_->Children()) {
    const auto weather = static_cast<Weather>(card->SiblingIndex());
    card->Get<engine::Box>()->style = weather == weather_ ? ui::kCardChosen : ui::kCard;
    card->At<engine::Text>("Stones").text = fmt::format("x{}", StoneOf(weather).GetValue());
  }
}

// Throws if no map is chosen; callers test map_ first.
std::string WeatherGod::MapName() const { return core::Game().MapList.at(map_.value()).MapName; }

}  // namespace field
