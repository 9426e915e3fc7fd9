/*
 * Routes each server message to its handler by type: login, notices and forced logout are handled
 * here, the rest by the cloud, mail and market code. The connection calls Dispatch after settling
 * the request, and exceptions pass through to it.
 */
#include "online/net/dispatcher.h"

#include <utility>

#include "core/manage.h"
#include "core/ui/confirm_dialog.h"
#include "engine/log.h"
#include "online/login/tap_login.h"
#include "online/mail/mailbox.h"
#include "online/market/black_market.h"
#include "online/net/connection.h"
#include "online/save/cloud.h"

namespace online {
namespace {

using core::Game;

void OnLoggedIn(int player_id) {
  engine::Log("登录成功");
  Game().PlayerID = player_id;
}

void OnNotice(std::string text) {
  engine::Log("系统提示");
  core::DeFineS(std::move(text));
}

void OnForcedLogout(std::string reason) {
  // The running game goes on saving into its own folder.
  std::string loaded_account = Game().SaveTapID;
  IDSave("");
  Game().SaveTapID = std::move(loaded_account);
  // The acknowledgement has to go before DownNet: without a link, GetNet would offer to connect
  // instead of sending.
  GetNet({.Type = ClientType::LoggedOut});
  DownNet();
  core::DeFineS(std::move(reason));
}

}  // namespace

void Dispatch(InPut message) {
  switch (message.Type) {
    case ServerType::LoggedIn:
      return OnLoggedIn(message.ID);
    case ServerType::Cloud:
      return OnCloudMessage(std::move(message));
    case ServerType::Notice:
      return OnNotice(std::move(message.Content));
    case ServerType::ForcedLogout:
      return OnForcedLogout(std::move(message.Content));
    case ServerType::MailList:
      // Content is itself JSON and is parsed a second time here; if that throws, Email isn't
      // called.
      return Email(engine::FromJson<EmailDataAll>(std::move(message.Content)).EmailList);
    case ServerType::MailDeleted:
      return DeleteEmail(message.ID);
    case ServerType::Market:
      return InBlackShop(std::move(message.Content));
    case ServerType::Crystals:
      return OnCrystalFound(message.ID);
    case ServerType::Purchased:
      return OnPurchased(message);
  }
}

}  // namespace online
