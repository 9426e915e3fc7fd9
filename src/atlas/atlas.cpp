// The atlas's window: tabs, the detail of the chosen entry, and the list under it.

#include "atlas/atlas.h"

#include <fmt/core.h>

#include "atlas/entries.h"
#include "battle/enemy_preview.h"
#include "core/ui/widgets.h"
#include "field/map_picture.h"

namespace atlas {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// One category of the atlas. The name becomes the button's node name, and OpenTab compares it to
// find the button to light, so names must differ.
struct Tab {
  const char* name;
  const char* label;
  const char* emblem;
  const char* about;
  // Called each time the tab is opened, so the list reflects the game at that moment.
  Entries (*entries)();
};
// Lives as long as the program, which is why the buttons' callbacks and `tab_` may refer to its
// elements. OnAttach and ShowContents centre their rows for exactly five tabs, starting two
// pitches from the middle.
constexpr Tab kTabs[] = {
    {"EnemyBTN", "怪物", "Atlas/Enemies", "每张地图上击败过的怪物，以及它们的属性和技能。",
     EnemyBTN},
    {"MapBTN", "地图", "Atlas/Maps", "怪物、资源和传送点会在哪里出现，又会掉落什么。", MapBTN},
    {"CollectionAllBTN", "成就", "Atlas/Achievements", "已经获得的荣誉，和还在等着你的挑战。",
     CollectionAllBTN},
    {"ShuoMingBTN", "说明", "Atlas/Help", "属性、战术、装备、打造与存档的讲解。", ShuoMingBTN},
    {"PretigeBTN", "声望", "Atlas/Reputation", "打过交道的各方势力对你的看法。", PretigeBTN},
};

// In the window.
constexpr Rect kWindow{0, -55, 1050, 1780};
constexpr float kTabsY = 702;
constexpr float kButtonsY = -810;
/// The detail and the list under it share what lies between the tabs and the buttons.
constexpr float kPanesTop = 640;
// Between top and bottom lie 1375 units. The top stays clear of the tabs, whose lower edge is at
// 702 - 46 = 656.
constexpr float kPanesBottom = -735;
constexpr float kPanesWidth = 990;
constexpr float kPaneGap = 15;
constexpr float kListInset = 10;
constexpr float kRowPitch = 110;
/// Whole rows of the list beside a detail that needs its room, and beside one that needs little.
constexpr int kRowsUnderText = 3;
// Six rows leave the detail a height of 680, and the rectangles for small details below must fit
// into that; three rows leave 1010 for the larger ones.
constexpr int kRowsUnderPicture = 6;

// In a detail that needs little room: a picture and a line or a few.
constexpr Rect kSmallEmblem{0, 90, 250, 250};
constexpr Rect kSmallHint{0, -130, 900, 120};
constexpr Rect kSmallMapTitle{0, 280, 900, 80};
constexpr Rect kSmallMap{0, -50, 950, 540};
constexpr Rect kSmallPortrait{0, 190, 250, 250};
constexpr Rect kTextUnderSmallPortrait{0, -130, 960, 360};
constexpr Rect kSmallWholeText{0, 0, 960, 650};

// In a detail that needs its room.
constexpr Rect kWholeText{0, 0, 960, 920};
constexpr Rect kPortrait{0, 330, 250, 250};
constexpr Rect kTextUnderPortrait{0, -135, 960, 650};
constexpr Rect kSidePicture{-285, 260, 390, 400};
constexpr Rect kSideText{200, 260, 570, 400};
// Its upper edge is at 47, just under the side picture and side text, which end at 60.
constexpr Rect kMarkedMap{0, -208, 960, 510};

void AddPortrait(Node& parent, const Rect& place, const Detail& detail) {
  // A square that fits the place but is never larger than the standard portrait: the side
  // picture's 390 by 400 still gives 250.
  const float side = std::min({place.w, place.h, kPortrait.w});
  Node& frame = ui::AddBox(parent, "Frame", {place.x, place.y, side, side}, ui::kMedallion).node();
  ui::AddImage(frame, "ContestImage", frame.LocalRect().Inset(side / 7), detail.sprite).color =
      detail.tint;
}

/// The team's cards in their formation, as large as fits `place`.
void AddFormation(Node& parent, const Rect& place, const core::EnemyTeam& team) {
  // An unknown template or enemy id throws here, as `at` checks it. Slots and enemies are paired
  // by index, and whatever one list has beyond the other is ignored.
  const auto& slots = core::Game().EnemyTeamTemplateList.at(team.EnemyTeamTemplateID).EnemyList;
  Node& formation = parent.AddChild("Formation", {place.x, place.y});
  // The farthest extent from the formation's origin, to either side. Starting from half a card
  // gives the division below a usable divisor even when there are no cards.
  Vec2 reach = battle::kEnemyCardSize * 0.5f;
  for (std::size_t i = 0; i < std::min(slots.size(), team.EnemyIDList.size()); ++i) {
    Node& card = battle::AddEnemyPreview(formation, core::Game().EnemyList.at(team.EnemyIDList[i]));
    card.position = {static_cast<float>(slots[i].PosX), static_cast<float>(slots[i].PosY)};
    card.SetScale(slots[i].Size);
    const Vec2 half = battle::kEnemyCardSize * (slots[i].Size / 2);
    reach = {std::max(reach.x, std::abs(card.position.x) + half.x),
             std::max(reach.y, std::abs(card.position.y) + half.y)};
  }
  // Shrinks but never enlarges. A reach of 390 by 200 in a place of 390 by 400 gives 195 / 390 =
  // 0.5 across and 1 down, so the scale is 0.5.
  formation.SetScale(std::min({1.0f, place.w / 2 / reach.x, place.h / 2 / reach.y}));
}

/// The picture that stands for an entry in the list; empty for none.
std::string IconOf(const Entry& entry) {
  // A team takes precedence and is shown by its first enemy, so it must have at least one. A map's
  // picture is used only for an entry that opens a further list; other entries of a map fall back
  // to the sprite, which may be empty.
  if (!entry.detail) return {};
  const Detail& detail = *entry.detail;
  if (detail.team) {
    const core::Enemy& leader = core::Game().EnemyList.at(detail.team->EnemyIDList.at(0));
    return fmt::format("Enemy/{}", leader.EnemyImageId);
  }
  return detail.map && entry.open ? field::MapPicturePath(detail.map->MapId) : detail.sprite;
}

// The window's behaviour. OpenTab loads a category, Choose either descends into an entry's own
// list or marks the entry, and both go through ShowDetail, which also decides how the panes share
// the height. Cells refer to entries by index into `entries_`, so that list and `chosen_` have to
// change together.
class AtlasContest : public engine::Component {
 public:
  void OnAttach() override {
    Node& window = ui::AddWindow(node(), kWindow, "图鉴");
    constexpr float kPitch = 200;
    float x = -2 * kPitch;
    for (const Tab& tab : kTabs) {
      tab_buttons_.push_back(&ui::AddButton(window, tab.name, {x, kTabsY, kPitch - 10, 92},
                                            tab.label, [this, &tab] { OpenTab(tab); }));
      x += kPitch;
    }
    // The panes and the note get empty rectangles here, as Arrange places them.
    detail_ = &ui::AddPanel(window, "Detail", {}, ui::kWell);
    well_ = &ui::AddPanel(window, "List", {}, ui::kWell);
    list_ = &ui::AddGrid(*well_, "Mask", {0, 0, kPanesWidth - 2 * kListInset, kRowPitch}, 2,
                         kRowPitch, "Panle");
    empty_note_ = &ui::AddLabel(*well_, "Empty", {}, "请先在上方选择一个分类", ui::kNote);
    // Needs the detail, the well, the list and the note to exist already. `rows_` is still 0, so
    // this first call does not return early.
    Arrange(kRowsUnderText);
    // Leads to the tab's first list, however deep the current one is. The button stays off until
    // Choose opens a sublist, which implies that `tab_` is set.
    up_ = &ui::AddButton(window, "UpBTN", ui::ButtonAt(-200, kButtonsY), "上一级",
                         [this] { OpenTab(*tab_); });
    up_->interactable = false;
    ui::AddButton(window, "BackBTN", ui::ButtonAt(200, kButtonsY), "返回",
                  [this] { node().Destroy(); });
    ShowContents();
  }

 private:
  // The opening page, shown until a tab is chosen. Its five cards reach from 454 to -454 and so
  // rely on the three-row layout set just before; the next Arrange removes them.
  void ShowContents() {
    constexpr float kPitch = 184;
    float y = 2 * kPitch;
    for (const Tab& tab : kTabs) {
      Node& row = ui::AddBox(*detail_, fmt::format("About{}", tab.name), {0, y, 960, kPitch - 12},
                             ui::kCard)
                      .node();
      AddPortrait(row, {-390, 0, 144, 144}, {.sprite = tab.emblem});
      ui::AddLabel(row, "Name", {85, 34, 750, 56}, tab.label, ui::kHeading, ui::Align::kLeft);
      ui::AddLabel(row, "About", {85, -30, 750, 50}, tab.about, ui::kSmall, ui::Align::kLeft);
      ui::MakeButton(row, [this, &tab] { OpenTab(tab); });
      y -= kPitch;
    }
  }

  void OpenTab(const Tab& tab) {
    // Set before ShowDetail, which reads the tab's emblem and description when it is given an
    // empty detail.
    tab_ = &tab;
    for (engine::Button* button : tab_buttons_) {
      const bool lit = button->node().name == tab.name;
      ui::SetEmphasis(*button, lit ? ui::Emphasis::kPrimary : ui::Emphasis::kNormal);
    }
    up_->interactable = false;
    // Comes before ShowList because Arrange may refresh the list, which at that point still shows
    // the old entries with their matching count.
    ShowDetail({});
    ShowList(tab.entries());
  }

  void ShowList(Entries entries) {
    entries_ = std::move(entries);
    // An index kept from the old list would light an unrelated row in the new one.
    chosen_ = -1;
    empty_note_->text = entries_.empty() ? "这里还没有记录" : "";
    // Cells are built through this callback, which reads `entries_` and `chosen_` when it runs;
    // that is how Refresh can show a new choice.
    list_->SetItems(static_cast<int>(entries_.size()),
                    [this](Node& cell, int index) { BuildEntry(cell, index); });
    list_->view().ScrollTo(0);
  }

  void BuildEntry(Node& cell, int index) {
    constexpr float kIcon = 76;
    const Entry& entry = entries_[index];
    Node& row = ui::AddBox(cell, fmt::format("Entry{}", index), cell.LocalRect().Inset(6),
                           index == chosen_ ? ui::kCardChosen : ui::kCard)
                    .node();
    Rect label = row.LocalRect().Inset(14);
    if (const std::string icon = IconOf(entry); !icon.empty()) {
      ui::AddImage(row, "Icon", {label.left() + kIcon / 2, 0, kIcon, kIcon}, icon);
      // The text starts where the icon's column ends; without an icon it keeps the full width.
      label = Rect::FromEdges(label.left() + kIcon, label.bottom(), label.right(), label.top());
    }
    ui::AddLabel(row, "Content", label, entry.label,
                 entry.unknown ? ui::kBody.In(ui::kInkDim) : ui::kBody);
    // Entries without a detail get no button, so Choose can rely on there being one. The callback
    // keeps the index rather than a reference to the entry, as `entries_` is replaced when another
    // list opens.
    if (entry.detail) ui::MakeButton(row, [this, index] { Choose(index); });
  }

  void Choose(int index) {
    const Entry& entry = entries_[index];
    ShowDetail(entry.detail.value());
    if (entry.open) {
      up_->interactable = true;
      // The new list is complete before ShowList replaces `entries_`. That ends the life of
      // `entry`, so it must not be used after this call.
      ShowList(entry.open());
    } else {
      // Set before the refresh, which picks each card's style by it. Scrolling comes last, as
      // ShowDetail may have changed the list's height.
      chosen_ = index;
      list_->Refresh();
      ShowRowOf(index);
    }
  }

  /// Gives the list `rows` whole rows and the detail the rest.
  void Arrange(int rows) {
    // Done even when the layout stays the same, since each detail is built into an empty pane.
    detail_->DestroyChildren();
    if (rows == rows_) return;
    rows_ = rows;
    const float list_height = static_cast<float>(rows) * kRowPitch + 2 * kListInset;
    // For 6 rows the list takes 6 * 110 + 20 = 680, and the detail gets 1375 - 15 - 680 = 680. For
    // 3 rows it is 350 and 1010.
    const float detail_height = kPanesTop - kPanesBottom - kPaneGap - list_height;
    detail_->Place({0, kPanesTop - detail_height / 2, kPanesWidth, detail_height});
    well_->Place({0, kPanesBottom + list_height / 2, kPanesWidth, list_height});
    list_->view().node().Place(well_->LocalRect().Inset(kListInset));
    empty_note_->node().Place(well_->LocalRect());
    list_->Refresh();
  }

  void ShowDetail(const Detail& detail) {
    // A failed attempt may leave a portrait and text in the pane; ShowLargeDetail clears them
    // through Arrange before it builds its own.
    if (!ShowSmallDetail(detail)) ShowLargeDetail(detail);
  }

  /// Shows a detail of a picture and a line or a few, or of a short text, above a long list; false
  /// when it needs more room than that.
  bool ShowSmallDetail(const Detail& detail) {
    // Empty text stands for "nothing chosen yet" and shows the tab's own emblem and description,
    // so it is tested before the other cases.
    if (detail.text.empty()) {
      Arrange(kRowsUnderPicture);
      AddPortrait(*detail_, kSmallEmblem, {.sprite = tab_->emblem});
      ui::AddLabel(*detail_, "Hint", kSmallHint, tab_->about, ui::kBody.In(ui::kInkDim));
    } else if (detail.map && detail.positions.empty()) {
      Arrange(kRowsUnderPicture);
      ui::AddLabel(*detail_, "ContestText", kSmallMapTitle, detail.text, ui::kTitle);
      AddMap(kSmallMap, detail);
    } else if (!detail.map) {
      Arrange(kRowsUnderPicture);
      const bool pictured = !detail.sprite.empty();
      if (pictured) AddPortrait(*detail_, kSmallPortrait, detail);
      const Rect place = pictured ? kTextUnderSmallPortrait : kSmallWholeText;
      // The height is known only once the text has been built, so the text is placed first and
      // then measured against its place.
      return AddText(place, detail, ui::kBody).PreferredSize().y <= place.h;
    } else {
      // A map with marked positions goes straight to the large layout, with nothing built here.
      return false;
    }
    return true;
  }

  void ShowLargeDetail(const Detail& detail) {
    Arrange(kRowsUnderText);
    if (detail.map) {
      if (detail.team) AddFormation(*detail_, kSidePicture, *detail.team);
      if (!detail.sprite.empty()) AddPortrait(*detail_, kSidePicture, detail);
      AddText(kSideText, detail, ui::kSmall);
      AddMap(kMarkedMap, detail);
    } else if (!detail.sprite.empty()) {
      AddPortrait(*detail_, kPortrait, detail);
      AddText(kTextUnderPortrait, detail, ui::kBody);
    } else {
      AddText(kWholeText, detail, ui::kBody);
    }
  }

  /// Scrolls the list as little as shows the whole row of entry `index`.
  void ShowRowOf(int index) {
    engine::ScrollView& view = list_->view();
    // Two entries share a row, so 12 and 13 are both in row 6, whose top is at 660. In a view 660
    // high at offset 0 its end at 770 is out of sight, and the view scrolls to 110.
    const float top = static_cast<float>(index / 2) * kRowPitch;
    const float height = view.node().size.y;
    if (top < view.offset()) view.ScrollTo(top);
    if (top + kRowPitch > view.offset() + height) view.ScrollTo(top + kRowPitch - height);
  }

  engine::Text& AddText(const Rect& place, const Detail& detail, const ui::TextStyle& style) {
    return ui::AddScrollText(*detail_, "Page", place, detail.text, style, ui::Align::kLeft,
                             "ContestText");
  }

  void AddMap(const Rect& place, const Detail& detail) {
    constexpr Vec2 kMarkerSize{26, 26};
    constexpr ui::BoxStyle kMarker{ui::kBad, ui::kBad.Shaded(0.7f), ui::kInk, 4, ui::kRound};
    // Compares addresses, not contents, so a map that changed in place would keep its old picture.
    if (pictured_ != detail.map) picture_ = field::ComposeMapPicture(*detail.map);
    pictured_ = detail.map;

    const Vec2 size =
        picture_.SizeAt(std::min(place.w, place.h * picture_.area.w / picture_.area.h));
    engine::Image& image = ui::AddImage(*detail_, "MapImage", Rect::Around(place.center(), size));
    image.SetIllustration(picture_.illustration);
    Node& map = image.node();
    ui::AddBox(map, "Frame", map.LocalRect().Inset(-3),
               {.border = ui::kTrim, .border_width = 4, .radius = 6});
    for (const core::DataPos position : detail.positions) {
      // The position is converted with the size just computed, so the markers follow the picture's
      // scale; they are children of the image and move with it.
      ui::AddBox(map, "EventPos", Rect::Around(picture_.PlaceOf(position, size), kMarkerSize),
                 kMarker);
    }
  }

  std::vector<engine::Button*> tab_buttons_;
  Node* detail_ = nullptr;
  Node* well_ = nullptr;
  engine::GridView* list_ = nullptr;
  engine::Text* empty_note_ = nullptr;
  engine::Button* up_ = nullptr;

  // Null until the first tab is opened.
  const Tab* tab_ = nullptr;
  /// The whole rows that the list shows now.
  int rows_ = 0;
  Entries entries_;
  // The marked entry's index in `entries_`, or -1 for none.
  int chosen_ = -1;
  /// The map composed last, kept so that going through its events does not draw it anew.
  const core::Map* pictured_ = nullptr;
  field::MapPicture picture_;
};

constexpr engine::Template<AtlasContest> kAtlas{"PreFab/TuJian/AtlasList"};

}  // namespace

// Each call creates a new window under MiniGame, which must be set by then; the back button
// destroys it.
void InAtlas() { kAtlas.Instantiate(*core::Game().MiniGame); }

}  // namespace atlas
