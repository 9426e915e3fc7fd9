#include "manor/expedition_report.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/manage.h"
#include "core/ui/dialogue_box.h"
#include "core/ui/widgets.h"
#include "engine/random.h"
#include "model/arithmetic.h"
#include "model/intake.h"
#include "model/pools.h"
#include "model/state.h"
#include "storage_crafting/storage/equipment_ui.h"

namespace manor {
namespace {

using core::Game;

/// The stage of the main story from which the expedition brings anything.
constexpr int kFirstReportStage = 4;
constexpr int kMinutesAway = 960;
constexpr int kMinutesPerPiece = 480;
// The minutes that one point of combat power needs to gather one of each.
constexpr int kMinutesPerSpirit = 10'000;
constexpr int kMinutesPerGold = 40'000;
constexpr int kMinutesPerGoldAtCap = 5'000;
constexpr int kResonancePerMille = 50;

constexpr int kTileColumns = 6;
constexpr float kTilePitch = 152;

/// Returns the lines that tell of it.
std::string GrantIncome(int power) {
  const int spirit = model::CeilRatio(power, kMinutesAway, kMinutesPerSpirit);
  const bool capped = Game().Exp + spirit > Game().ExpCap();
  const int gold =
      model::CeilRatio(power, kMinutesAway, capped ? kMinutesPerGoldAtCap : kMinutesPerGold);
  Game().ChangeGlod(gold);
  if (capped) {
    return fmt::format(
        "\n灵力已达到上限，追随者未进行灵力收集"
        "\n灵力已达到上限，追随者们开始奋力的收集金币，获得了金币 x{0}",
        gold);
  }
  Game().ChangeExp(spirit);
  return fmt::format("\n获得了灵力 x{}\n获得了金币 x{}", spirit, gold);
}

/// Rolls a haul, salvages what is unwanted and appends the rest to `kept`. Returns a line per
/// piece.
std::string TXAdd(const model::TanXianTeam& team, model::PieceList& kept) {
  const model::HaulWindow window = team.Haul().value();
  const auto rolls = std::ssize(team.SRList) * kMinutesAway / kMinutesPerPiece;
  std::string lines;
  for (int roll = 0; roll < rolls; ++roll) {
    const int id = model::ChoseHaulEquipmentID(window.tiers);
    const int level = engine::RandomInt(window.low, window.high);
    model::PiecePtr piece =
        model::MakePiece(id, level, /*max=*/true, /*NotXY=*/false, kResonancePerMille);
    if (const auto message = model::SalvageIfUnwanted(*piece)) {
      lines += "\n" + *message;
    } else {
      lines += fmt::format("\n【{}】", piece->EquipmentName);
      kept.push_back(std::move(piece));
    }
  }
  return lines;
}

/// The report, which holds the haul until it is collected.
class NewDayEquip : public engine::Component {
 public:
  void Set(std::string report) {
    report_ = std::move(report);
    box_->Open("探险队伍", report_).SetPortrait("Manor/TanXian");
    box_->Choice("领取", [this] { Collect(); });
    ui::SetEmphasis(box_->choice(0), ui::Emphasis::kPrimary);
    if (!model::State().TXTeam.Haul()) return;
    box_->Choice("刷新", [this] { Roll(); });
    Roll();
  }

  void OnAttach() override {
    box_ = &node().Add<core::DialogueBox>();
    details_ = &node().AddChild("ED", {0, 420, 0, 0});
  }

 private:
  void Roll() {
    pending_.clear();
    details_->DestroyChildren();
    box_->SetText(report_ + TXAdd(model::State().TXTeam, pending_));
    ShowTiles();
  }

  void ShowTiles() {
    const int count = static_cast<int>(pending_.size());
    const int rows = (count + kTileColumns - 1) / kTileColumns;
    const auto offset = [](int index, int of) {
      return static_cast<float>(2 * index + 1 - of) / 2;
    };
    ui::Node& area = box_->Attach(kTilePitch * static_cast<float>(rows));
    for (int index = 0; index < count; ++index) {
      storage::EquipmentUI& tile = storage::kEquipWorkshop.Instantiate(area);
      tile.SetNewDay(pending_[index], *details_);
      tile.node().name = fmt::format("Piece{}", index);
      tile.node().position = {
          kTilePitch * offset(index % kTileColumns, std::min(count, kTileColumns)),
          -kTilePitch * offset(index / kTileColumns, rows)};
    }
  }

  void Collect() {
    for (const model::PiecePtr& piece : std::exchange(pending_, {})) model::StoreFirst(piece);
    node().Destroy();
  }

  std::string report_;
  model::PieceList pending_;
  core::DialogueBox* box_ = nullptr;
  ui::Node* details_ = nullptr;
};

constexpr engine::Template<NewDayEquip> kNewDayEquip{"PreFab/NewDayEquip"};
/// The window of the announcements and of the quest log.
constexpr std::string_view kTaskDetails = "PreFab/TaskDetails";

/// Keeps the report out of sight until the window that it would cover has been closed.
engine::Routine WaitBehind(engine::Node& report, engine::Handle<engine::Node> covered) {
  report.SetActive(false);
  while (covered) co_await engine::NextFrame{};
  report.SetActive(true);
}

}  // namespace

void ReportExpedition() {
  const int power = model::State().TXTeam.AllCP;
  if (power <= 0 || core::MainStory().StageNumber < kFirstReportStage) return;
  NewDayEquip& report = kNewDayEquip.Instantiate(*Game().MiniGame);
  report.Set("在昨天你离开的时刻内，你的追随者外出探险获得了:" + GrantIncome(power));
  // The announcements that a load opens come first: over them the report would hide their text
  // and their 关闭 until it is collected.
  if (engine::Node* news = Game().MiniGame->Find(engine::InstanceName(kTaskDetails))) {
    report.node().Start(WaitBehind(report.node(), engine::Handle<engine::Node>(*news)));
  }
}

}  // namespace manor
