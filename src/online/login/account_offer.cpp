/*
 * Builds a window on the login screen that shows the account's id, and reports the player's choice
 * through a callback. Either button destroys the whole "LocalAccount" node and then passes on true
 * or false.
 */
#include "online/login/account_offer.h"

#include "core/manage.h"
#include "core/ui/widgets.h"

namespace online {

void OfferAccount(const std::string& account_id, std::function<void(bool accepted)> answer) {
  engine::Node& screen = core::Game().Login->AddChild("LocalAccount");
  engine::Node& window = ui::AddWindow(screen, {0, 0, 920, 860}, "本机账号");
  ui::AddImage(window, "Picture", {0, 190, 170, 170}, "UI/Account");
  ui::AddLabel(
      window, "Notice", {0, 20, 800, 130},
      "已为你生成一个本机账号，存档会记在它的名下。\n它只是一串随机编号，不含任何个人信息。",
      ui::kBody.Sized(34));
  engine::Node& well = ui::AddBox(window, "Account", {0, -130, 800, 100}, ui::kWell).node();
  ui::AddLabel(well, "ID", well.LocalRect().Inset(14), engine::EscapeMarkup(account_id),
               ui::kBody.In(ui::kGold));

  // The outer lambda runs at once and may refer to the parameter. The inner one runs on a click,
  // after this function has returned, so it keeps its own copy of `answer`.
  const auto reply = [&screen, &answer](bool accepted) {
    return [&screen, answer, accepted] {
      screen.Destroy();
      answer(accepted);
    };
  };
  ui::AddButton(window, "Decline", ui::ButtonAt(-190, -320), "暂不登录", reply(false));
  ui::AddButton(window, "Accept", ui::ButtonAt(190, -320), "使用此账号", reply(true),
                ui::Emphasis::kPrimary);
}

}  // namespace online
