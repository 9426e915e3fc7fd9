#include "battle/tactics.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "battle/tactic_texts.h"
#include "core/ui/tooltip.h"
#include "core/ui/widgets.h"
#include "engine/markup.h"
#include "engine/numeric.h"
#include "model/state.h"

namespace battle {
namespace {

using engine::Node;
using engine::Rect;

constexpr float kRowWidth = 950;
constexpr float kDialHeight = 136;
constexpr float kSkillHeight = 2 * kDialHeight + 26;
constexpr float kGap = 10;
constexpr float kSheetHeight = model::kSkillCount * (kSkillHeight + kGap) + kSkillHeight;

/// A whole number from 0 to `maximum`, with the words for each value.
struct Dial {
  int value;
  int maximum;
  std::function<std::string(int)> describe;
  std::function<void(int)> store;
};

Dial Choice(std::uint8_t& field, std::span<const std::string_view> texts) {
  return {field, static_cast<int>(texts.size()) - 1,
          [texts](int value) { return std::string(texts[value]); },
          [&field](int value) { field = static_cast<std::uint8_t>(value); }};
}

/// A setting's text over a slider, with a button at each end for single steps. A stored value
/// above the maximum is shown at the maximum, and stays until the player moves the slider.
class DialRow : public engine::Component {
 public:
  explicit DialRow(Dial dial) : dial_(std::move(dial)) {}

  void OnAttach() override {
    const float width = node().size.x;
    // Steps big enough for a fingertip, at the row's ends.
    constexpr float kStep = 100;
    const float end = (width - kStep) / 2;
    text_ = &ui::AddLabel(node(), "Text", {0, 44, width, 44}, {}, ui::kBody.Sized(34));
    slider_ = &ui::AddSlider(node(), "Slider", {0, -22, width - 2 * kStep - 20, 90});
    slider_->on_change = [this](float share) {
      Change(engine::RoundToInt(share * static_cast<float>(dial_.maximum)));
    };
    ui::AddButton(node(), "Less", {-end, -22, kStep, kStep}, "-",
                  [this] { Change(dial_.value - 1); });
    ui::AddButton(node(), "More", {end, -22, kStep, kStep}, "+",
                  [this] { Change(dial_.value + 1); });
    Show(dial_.value);
  }

 private:
  void Show(int value) {
    dial_.value = std::clamp(value, 0, dial_.maximum);
    slider_->SetValue(static_cast<float>(dial_.value) / static_cast<float>(dial_.maximum));
    text_->text = dial_.describe(dial_.value);
  }

  void Change(int value) {
    Show(value);
    dial_.store(dial_.value);
  }

  Dial dial_;
  engine::Text* text_ = nullptr;
  engine::Slider* slider_ = nullptr;
};

/// The tactics panel. Every move of a slider is written into the follower at once.
class SkillTac : public engine::Component {
 public:
  /// Shows the first follower; the portraits switch between them.
  void Build(const std::vector<model::RolePtr>& followers, bool with_portraits) {
    const float portraits = with_portraits ? 140 : 0;
    const float height = ui::kWindowTitleHeight + portraits + 60 + kSheetHeight + 160;
    Node& window = ui::AddWindow(node(), {0, ui::kStage.y, 1010, height}, "战术");
    const float top = height / 2 - ui::kWindowTitleHeight;
    if (with_portraits) AddPortraits(window, followers, top - portraits / 2);
    name_ =
        &ui::AddLabel(window, "Name", {0, top - portraits - 28, kRowWidth, 56}, {}, ui::kHeading);
    sheet_ = &window.AddChild("Sheet", {0, top - portraits - 64, 0, 0});
    ui::AddButton(window, "Out", ui::ButtonAt(0, 80 - height / 2), "关闭", [this] { Out(); });
    Set(followers.front());
  }

 private:
  void AddPortraits(Node& window, const std::vector<model::RolePtr>& followers, float y) {
    constexpr float kPitch = 170;
    float x = -kPitch * static_cast<float>(followers.size() - 1) / 2;
    for (const model::RolePtr& role : followers) {
      auto& tile =
          ui::AddTile(window, fmt::format("Member{}", portraits_.size()), {x, y, 124, 124});
      ui::MakeButton(tile.node(), [this, role] { Set(role); });
      portraits_.emplace_back(&tile, role);
      x += kPitch;
    }
  }

  void Set(const model::RolePtr& role) {
    SR = role;
    for (const auto& [tile, member] : portraits_) {
      tile->Set(member->Sprite(), member == role ? ui::kGold : ui::kLine);
      tile->image().color = member == role ? engine::kWhite : ui::kUnavailable;
    }
    name_->text = engine::EscapeMarkup(role->GetRoleName());
    if (role->HasProfession()) name_->text += "·" + role->Profession().ProfessionName;

    sheet_->DestroyChildren();
    for (int index = 0; index < std::ssize(role->Skills); ++index) AddSkill(index);
    Node& card = AddCard("Targets", model::kSkillCount);
    AddDial(card, "AttTactics", {0, kDialHeight / 2, kRowWidth - 40, kDialHeight},
            Choice(role->AttTactics, kAttackTacticTexts));
    AddDial(card, "ReplayTactics", {0, -kDialHeight / 2, kRowWidth - 40, kDialHeight},
            Choice(role->ReplayTactics, kHealTacticTexts));
  }

  Node& AddCard(std::string name, int row) const {
    const float y = -static_cast<float>(row) * (kSkillHeight + kGap) - kSkillHeight / 2;
    return ui::AddBox(*sheet_, std::move(name), {0, y, kRowWidth, kSkillHeight}, ui::kWell).node();
  }

  static void AddDial(Node& card, std::string name, const Rect& place, Dial dial) {
    card.AddChild(std::move(name), place).Add<DialRow>(std::move(dial));
  }

  void AddSkill(int index) {
    const model::SoloSkill& shown = SR->Skills[index];
    Node& card = AddCard(fmt::format("Skill{}", index), index);
    ui::AddTile(card, "Icon", {-355, 30, 150, 150}, fmt::format("Skill/{0}", shown.SkillTypeId))
        .node()
        .Add<core::MiaoShu>(shown.GetStr(*SR));
    ui::AddLabel(card, "SkillName", {-355, -82, 220, 50}, shown.SkillName);

    // Deriving the follower anew replaces its skills, so they are looked up on every change.
    const auto skill = [role = SR, index]() -> model::SoloSkill& { return role->Skills.at(index); };
    const int maximum = ConditionMaximum(*SR, shown);
    Dial priority = Choice(skill().tacvalue, kPriorityTexts);
    priority.store = [skill](int value) { skill().tacvalue = static_cast<std::uint8_t>(value); };
    AddDial(card, "Priority", {110, maximum > 0 ? kDialHeight / 2 : 0, 690, kDialHeight},
            std::move(priority));
    if (maximum <= 0) return;
    AddDial(card, "Condition", {110, -kDialHeight / 2, 690, kDialHeight},
            {shown.tacvalueadd, maximum,
             [role = SR, skill](int value) { return ConditionText(*role, skill(), value); },
             [skill](int value) { skill().tacvalueadd = engine::Saturate<std::int16_t>(value); }});
  }

  void Out() {
    core::Manage& game = core::Game();
    if (game.field && !game.fuben) game.NoMove = false;
    node().Destroy();
  }

  model::RolePtr SR;  ///< The follower shown.
  engine::Text* name_ = nullptr;
  Node* sheet_ = nullptr;
  std::vector<std::pair<ui::Tile*, model::RolePtr>> portraits_;
};

constexpr engine::Template<SkillTac> kSkillTacSet{"PreFab/SkillTacSet"};
constexpr engine::Template<SkillTac> kSkillTacSetField{"PreFab/SkillTacSetField"};

}  // namespace

void OpenTactics(Node& parent, model::RolePtr role) {
  kSkillTacSet.Instantiate(parent).Build({std::move(role)}, false);
}

void TacBTN() {
  core::Manage& game = core::Game();
  std::vector<model::RolePtr> members;
  for (const auto& member : model::State().FightTeam.TeamPosList)
    members.push_back(member.soloRole);
  if (members.empty()) return;
  if (game.field && !game.fuben) game.NoMove = true;
  // A dungeon's page stays in the dialogue box, so the panel has to lie over that.
  kSkillTacSetField.Instantiate(game.fuben ? *game.Login : *game.MiniGame).Build(members, true);
}

}  // namespace battle
