#include "app/closing.h"

#include "core/ui/confirm_dialog.h"
#include "engine/engine.h"
#include "online/save/save.h"

namespace app {
namespace {

// A layer of its own, so that a question of the game's that is open beneath it stays as it was.
constexpr std::string_view kLayer = "QuitCanvas";
constexpr const char* kProgressWillBeLost =
    "自上次回到庄园以来的进度尚未保存，\n退出后将会丢失。确定要退出游戏吗？";

void Quit() { engine::Current().Quit(); }

}  // namespace

void BuildQuitQuestion(engine::Node& root) {
  engine::Node& layer = root.AddChild(std::string(kLayer), engine::kCanvas);
  layer.Add<core::ConfirmDialog>().SetOkLabel("退出");
  layer.SetActive(false);
}

void AskBeforeClosing() {
  if (!online::HasUnsavedProgress()) return Quit();
  auto& dialog = engine::Current().root().At<core::ConfirmDialog>(kLayer);
  engine::Node& layer = dialog.node();
  layer.SetActive(true);
  dialog.Show(kProgressWillBeLost, Quit, true);
  dialog.SetOnCancel([&dialog, &layer] {
    dialog.Close();
    layer.SetActive(false);
  });
}

}  // namespace app
