/*
 * Moves the save to and from the game server, one transfer at a time. A player's request passes
 * one gate, and the replies come back as messages. A download takes several steps: a request, the
 * announced size, a second request, then the data, which is parsed and applied over the game.
 * `noyun` marks an upload and the shared `Download` state a download; until they are cleared, new
 * transfers are refused.
 */
#include "online/save/cloud.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "core/manage.h"
#include "core/ui/services.h"
#include "engine/log.h"
#include "online/net/connection.h"
#include "online/save/save.h"

namespace online {
namespace {

using core::Game;

constexpr const char* kDownloading = "云存档下载中...";
constexpr const char* kReplaceTheGame =
    "云端的存档将取代正在进行的游戏，下次保存时也会覆盖本机的存档。确定要读取云存档吗？";
constexpr float kPointSeconds = 3;

struct Download {
  bool running = false;
  bool clock_ran = false;  ///< Before the download stopped it; not so on the start screen.
  std::size_t all = 0;     ///< Announced bytes that have not yet come.
};

Download& CurrentDownload() { return Game().Subsystem<Download>(); }

bool MayTransfer() {
  if (!Game().serverok) {
    core::NewTip("请先进入线上模式");
  } else if (Game().noyun) {
    core::NewTip("云存档上传中，请稍后再试");
  }
  // A download that is already running refuses the request without a tip.
  return Game().serverok && !Game().noyun && !CurrentDownload().running;
}

std::string ProgressText() {
  return fmt::format("{}\n剩余{}KB", kDownloading, CurrentDownload().all / 1000);
}

void EndDownload() {
  // Resetting the whole state lets `OnCloudMessage` drop late replies, and a second call finds
  // `clock_ran` false and leaves the clock alone.
  const Download download = std::exchange(CurrentDownload(), {});
  if (download.clock_ran) Game().star = true;
}

void OnStored() {
  core::ClearTip();
  core::NewPoint("云存档存储成功", kPointSeconds);
  Game().noyun = false;
}

void OnAnnounced(std::string_view size) {
  const char* end = size.data() + size.size();
  const auto parsed = std::from_chars(size.data(), end, CurrentDownload().all);
  // Comparing with `end` refuses trailing characters: "12x" parses as 12 but stops before the "x".
  if (parsed.ec != std::errc() || parsed.ptr != end) {
    throw std::invalid_argument("the size of the cloud save is not a number");
  }
  GetNet({.Type = ClientType::Download}, ProgressText());
}

void OnData(std::string json) {
  // Comes before parsing, so that a refused save also gives the clock back.
  EndDownload();
  ParsedSave parsed = ParseSave(std::move(json));
  if (!parsed.record) {
    engine::Log(fmt::format("The cloud save is refused: {}", parsed.problem));
    DownNet();
    return core::DeFineS(parsed.newer ? "云存档来自更新的游戏版本，无法读取。\n已进入离线模式。"
                                      : "云存档已损坏，无法读取。\n已进入离线模式。");
  }
  LoadSet(*std::move(parsed.record));
  core::NewPoint("云存档读取成功", kPointSeconds);
}

void OnMissing() {
  EndDownload();
  core::NewTip("读取失败，未发现云存档");
}

}  // namespace

void YunCunDang() {
  if (!MayTransfer()) return;
  Game().noyun = GetNet({ClientType::Upload, Game().PlayerID, Game().TapID, SaveAdd()});
  core::NewTip("云存档上传中...");
}

void LoadYun() {
  if (!MayTransfer()) return;
  CurrentDownload() = {.running = true, .clock_ran = std::exchange(Game().star, false)};
  GetNet({ClientType::Download, Game().PlayerID, Game().TapID}, kDownloading);
}

void AskToLoadYun() {
  if (!MayTransfer()) return;
  // `LoadYun` checks again, since the connection or a transfer may have changed while the question
  // was open.
  core::Confirm(kReplaceTheGame, LoadYun);
}

void OnCloudMessage(InPut message) {
  const auto code = static_cast<CloudCode>(message.ID);
  // Handled before the check below, because an upload has no download running.
  if (code == CloudCode::Stored) return OnStored();
  // Only a save that the player asked for may replace the game.
  if (!CurrentDownload().running) return;
  if (code == CloudCode::Announced) return OnAnnounced(message.TapID);
  if (code == CloudCode::Data) return OnData(std::move(message.Content));
  if (code == CloudCode::Missing) return OnMissing();
}

void CountDownload(std::size_t bytes) {
  Download& download = CurrentDownload();
  // Zero until the size is announced, so bytes received earlier are not counted.
  if (download.all == 0) return;
  // The count is unsigned: with 500 left and 800 received it must stop at 0 instead of wrapping
  // round.
  download.all -= std::min(download.all, bytes);
  Game().LoadingText->text = ProgressText();
}

void EndCloudTransfers() {
  Game().noyun = false;
  EndDownload();
}

}  // namespace online
