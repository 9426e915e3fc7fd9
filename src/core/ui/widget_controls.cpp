// The widgets that take input.

#include <fmt/core.h>

#include <algorithm>

#include "core/ui/widgets.h"
#include "engine/engine.h"

namespace ui {
namespace {

constexpr std::string_view kTapSound = "Sound/Tap";

// What an emphasis decides about a button's box and label colour; SetEmphasis works out the bold
// type itself.
struct ButtonLook {
  BoxStyle box;
  Color ink;
};

// The normal look stands after the switch, so a value outside the enumeration gets it too.
constexpr ButtonLook LookOf(Emphasis emphasis) {
  switch (emphasis) {
    case Emphasis::kPrimary:
      return {{Color::Hex(0xe9b955), Color::Hex(0xa26c1e), Color::Hex(0xffe3a0), 3, 18}, kInkDark};
    case Emphasis::kDanger:
      return {{Color::Hex(0x94403b), Color::Hex(0x562020), Color::Hex(0xd98a72), 3, 18}, kInk};
    case Emphasis::kNormal:
      break;
  }
  return {{Color::Hex(0x44526d), Color::Hex(0x262f42), kTrim, 3, 18}, kInk};
}

constexpr BoxStyle kField{kNight, kWell.bottom, kTrim.Shaded(0.75f), 2, 14};

/// Opens the options under the dropdown, or as near to it as they fit.
void OpenOptions(engine::Dropdown& dropdown) {
  constexpr float kRowHeight = 92;
  constexpr float kMostRows = 11.5f;
  constexpr float kBorder = 10;
  // Hangs under the root rather than the dropdown, so that it covers the whole canvas. A tap
  // beside the panel reaches this node's button and closes the list, while the panel's blocker
  // stops taps on its border.
  Node& screen = engine::Current().root().AddChild("DropdownList", engine::kCanvas);
  screen.Add<engine::Button>([&screen] { screen.Destroy(); });

  const Rect anchor = dropdown.node().CanvasRect();
  const auto count = static_cast<float>(dropdown.options.size());
  // Three options give 3 × 92 + 20 = 296. From twelve on the height stays at 1078, which cuts the
  // last visible row in half and leaves the rest to scrolling.
  const float height = std::min(count, kMostRows) * kRowHeight + 2 * kBorder;
  // The panel's top normally meets the dropdown's lower edge. Where that would take it below the
  // canvas, it moves up and may cover the dropdown.
  const float bottom = std::max(anchor.bottom() - height, engine::kCanvas.bottom() + kBorder);
  Node& panel = AddPanel(screen, "BackGround", {anchor.x, bottom + height / 2, anchor.w, height});

  // The dropdown can be destroyed while its list, which is not among its children, is still open;
  // the handle lets a row test for that before it chooses.
  const engine::Handle<engine::Dropdown> owner = dropdown;
  // The rows work on copies of the options and the chosen index taken now, so later changes to the
  // dropdown do not reach a list that is already open.
  AddGrid(panel, "List", panel.LocalRect().Inset(kBorder), 1, kRowHeight)
      .SetItems(static_cast<int>(count), [&screen, owner, options = dropdown.options,
                                          chosen = dropdown.value()](Node& cell, int index) {
        Node& row = AddBox(cell, fmt::format("Option{}", index), cell.LocalRect().Inset(3),
                           index == chosen ? kCardChosen : kCard)
                        .node();
        AddLabel(row, "Content", row.LocalRect().Inset(8), options[index]);
        MakeButton(row, [&screen, owner, index] {
          screen.Destroy();
          if (owner) owner->Choose(index);
        });
      });
}

}  // namespace

// The common way to a button with the tap sound. The full-screen button behind a dropdown's list
// is added directly instead and does not get that sound.
engine::Button& MakeButton(Node& node, Action action) {
  auto& button = node.Add<engine::Button>(std::move(action));
  button.sound = kTapSound;
  return button;
}

// The box starts with a blank style. SetEmphasis supplies its colours and finds the label by the
// name "Content", so it has to run after both exist.
engine::Button& AddButton(Node& parent, std::string name, const Rect& place, std::string label,
                          Action action, Emphasis emphasis) {
  Node& node = AddBox(parent, std::move(name), place, {}).node();
  AddLabel(node, "Content", {0, 0, place.w - 24, place.h - 16}, std::move(label), kBody.Sized(38));
  engine::Button& button = MakeButton(node, std::move(action));
  SetEmphasis(button, emphasis);
  return button;
}

// Needs a text child named "Content", which AddButton and AddIconButton create and MakeButton
// alone does not.
void SetLabel(engine::Button& button, std::string label) {
  button.node().At<engine::Text>("Content").text = std::move(label);
}

// Needs a box on the button's own node, to which the empty path leads, as well as the label
// "Content". Buttons from AddIconButton have no such box.
void SetEmphasis(engine::Button& button, Emphasis emphasis) {
  const ButtonLook look = LookOf(emphasis);
  button.node().At<engine::Box>("").style = look.box;
  TextStyle& style = button.node().At<engine::Text>("Content").style;
  style.color = look.ink;
  style.bold = emphasis == Emphasis::kPrimary;
}

engine::Button& AddIconButton(Node& parent, std::string name, const Rect& place,
                              std::string_view sprite, std::string caption, Action action) {
  constexpr float kCaptionHeight = 42;
  Node& node = parent.AddChild(std::move(name), place);
  // The caption takes the lowest 42 units and the picture the rest, less 6. In a place 150 high
  // the caption spans -75 to -33 and the picture -30 to 72, which leaves 3 free on either side of
  // it.
  AddLabel(node, "Content", {0, (kCaptionHeight - place.h) / 2, place.w, kCaptionHeight},
           std::move(caption), kOverlay.Sized(kSmall.size));
  AddImage(node, "Image", {0, kCaptionHeight / 2, place.w, place.h - kCaptionHeight - 6}, sprite);
  return MakeButton(node, std::move(action));
}

engine::Toggle& AddToggle(Node& parent, std::string name, const Rect& place, std::string label) {
  constexpr float kSide = 54;
  constexpr float kGap = 16;
  Node& node = parent.AddChild(std::move(name), place);
  const Rect rect = node.LocalRect();
  Node& box = AddBox(node, "Box", {rect.left() + kSide / 2, 0, kSide, kSide}, kField).node();
  Node& mark =
      AddBox(box, "Mark", box.LocalRect().Inset(10), {kGold, kTrim, engine::kClear, 0, 8}).node();
  AddLabel(node, "Label",
           Rect::FromEdges(rect.left() + kSide + kGap, rect.bottom(), rect.right(), rect.top()),
           std::move(label), kBody, Align::kLeft);
  auto& toggle = node.Add<engine::Toggle>();
  // The reference stays valid because the mark is under the toggle's own node. `show` is set
  // before SetValue so that the first value is displayed through it.
  toggle.show = [&mark](bool on) { mark.SetActive(on); };
  toggle.SetValue(false);
  return toggle;
}

engine::Slider& AddSlider(Node& parent, std::string name, const Rect& place) {
  constexpr float kKnob = 54;
  Node& node = parent.AddChild(std::move(name), place);
  Bar& track = AddBar(node, "Track", {0, 0, place.w, 22}, kGauge);
  Node& knob = AddBox(node, "Knob", {0, 0, kKnob, kKnob}, {kGold, kTrim, kNight, 3, kRound}).node();
  auto& slider = node.Add<engine::Slider>();
  // The travel leaves out the knob's width so that the knob stays within the slider. At a width of
  // 300 it is 246: value 0 puts the centre at -123 and the knob's left edge at -150, exactly the
  // slider's.
  slider.show = [&track, &knob, travel = place.w - kKnob](float value) {
    track.Set(value);
    knob.position.x = (value - 0.5f) * travel;
  };
  slider.SetValue(0);
  return slider;
}

engine::InputField& AddInput(Node& parent, std::string name, const Rect& place,
                             std::string placeholder) {
  auto& field = AddBox(parent, std::move(name), place, kField).node().Add<engine::InputField>();
  field.style = kBody;
  field.placeholder = std::move(placeholder);
  return field;
}

engine::Dropdown& AddDropdown(Node& parent, std::string name, const Rect& place,
                              std::vector<std::string> options) {
  constexpr float kArrowRoom = 52;
  Node& node = AddBox(parent, std::move(name), place, kField).node();
  // Leaves 16 free on the left and the arrow's 52 on the right. In a place 300 wide the label is
  // 232 wide around -18, so it spans -134 to 98.
  engine::Text& label =
      AddLabel(node, "Label", {8 - kArrowRoom / 2, 0, place.w - kArrowRoom - 16, place.h - 12});
  // A triangle that points down. Its vertices are relative to the node, which therefore needs a
  // position but no size.
  node.AddChild("Arrow", {(place.w - kArrowRoom) / 2 - 4, 0, 0, 0}).Add<engine::Mesh>().vertices = {
      {{-13, 8}, kGold}, {{13, 8}, kGold}, {{0, -10}, kTrim}};
  auto& dropdown = node.Add<engine::Dropdown>();
  dropdown.options = std::move(options);
  dropdown.open_list = OpenOptions;
  dropdown.show = [&label, &dropdown](int index) {
    // An index without an option, such as the initial 0 of an empty list, shows a blank label
    // instead of reading past the end.
    const bool listed = index >= 0 && index < static_cast<int>(dropdown.options.size());
    label.text = listed ? dropdown.options[index] : "";
  };
  dropdown.SetValue(0);
  return dropdown;
}

// Builds the buttons from the node's rectangle, so the node needs its final size before the
// component is added.
void Tabs::OnAttach() {
  constexpr float kGap = 10;
  const Rect rect = node().LocalRect();
  // Adding one gap to the width makes up for the gap that the last tab does not need. Three tabs
  // in 620 get a pitch of 210 and a width of 200, and the last ends exactly at 620.
  const float pitch = (rect.w + kGap) / static_cast<float>(labels_.size());
  std::vector<engine::Button*> buttons;
  for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
    const float left = rect.left() + pitch * static_cast<float>(i);
    const Rect place = Rect::FromEdges(left, rect.bottom(), left + pitch - kGap, rect.top());
    buttons.push_back(&AddButton(node(), fmt::format("Tab{}", i), place, labels_[i],
                                 [this, i] { ChangeByPlayer(i); }));
  }
  // Goes over all the buttons at each change, so that the tab lit before returns to the normal
  // look. The pointers stay valid as long as the buttons, which are children of this node, are not
  // destroyed.
  show = [buttons](int lit) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      SetEmphasis(*buttons[i], i == lit ? Emphasis::kPrimary : Emphasis::kNormal);
    }
  };
  SetValue(0);
}

Tabs& AddTabs(Node& parent, std::string name, const Rect& place, std::vector<std::string> labels) {
  return parent.AddChild(std::move(name), place).Add<Tabs>(std::move(labels));
}

}  // namespace ui
