#include "app/new_game.h"

#include "core/manage.h"
#include "core/ui/confirm_dialog.h"
#include "model/roster.h"
#include "model/solo_equipment.h"

namespace app {
namespace {

/// The worst roll, so that starting over is no way to fish for the daily drops.
constexpr int kFirstDailyRoll = 99;

void PrepareDailyDrops() {
  for (core::DayDrop& drop : core::Game().DayDropList) {
    drop.Have = false;
    drop.HaveValue = kFirstDailyRoll;
    const core::MoeDrop& entry = drop.MoreDropList;
    if (!entry.IsPiece()) continue;
    const bool fine = entry.Type == core::DropKind::FinePiece;
    drop.SE = model::MakePiece(entry.DropId, core::Game().WordLevel, fine, false, 1)->Save();
  }
}

}  // namespace

void StarGame() {
  core::MainStory().Take();
  core::NewWeather();
  core::Game().star = true;
  core::Game().t = 0;
  PrepareDailyDrops();
  model::SetNextRole();
  model::NewPubRole();
  // A desktop grants access to files without asking, so OK only closes the notice.
  core::DeFineS(
      "接下来将试图获取访问您设备上媒体内容和文件的权限，以便于更好的进行游戏。（该内容仅在初次进行游戏时显示，如果取消授权后续可在手机应用权限设置内自行开启或关闭）");
}

}  // namespace app
