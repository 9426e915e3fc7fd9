#include "app/new_game.h"

#include "core/manage.h"
#include "core/ui/confirm_dialog.h"
#include "model/intake.h"
#include "model/roster.h"
#include "online/save/save.h"

namespace app {

void StarGame() {
  core::MainStory().Take();
  core::NewWeather();
  core::Game().star = true;
  core::Game().t = 0;
  model::RollDayDrops();
  model::SetNextRole();
  model::NewPubRole();
  online::TakeAsSaved();  // Closing now loses nothing: the next start can begin it again.
  // A desktop grants access to files without asking, so OK only closes the notice.
  core::DeFineS(
      "接下来将试图获取访问您设备上媒体内容和文件的权限，以便于更好的进行游戏。（该内容仅在初次进行"
      "游戏时显示，如果取消授权后续可在手机应用权限设置内自行开启或关闭）");
}

}  // namespace app
