/*
 * Shows the account's mail and gives its rewards in two steps: Claim sends a request and marks the
 * mail, and DeleteEmail grants the rewards once the server names the row. The mails belong to a
 * subsystem of the game, so the second step works with the mailbox closed. Requests and answers
 * name a mail by its position, so the list has to keep the server's order. Email replaces the
 * list, DeleteEmail takes out one row, and both redraw an open mailbox.
 */
#include "online/mail/mailbox.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "engine/numeric.h"
#include "online/gifts.h"
#include "online/mail/rewards.h"
#include "online/net/connection.h"

namespace online {
namespace {

using core::Game;
using engine::Node;

struct Mail {
  std::string title;
  std::string body;
  std::optional<std::vector<Reward>> rewards;  ///< None: the mail can't be read.
  // Set when a claim is sent and read when the row is deleted. A mail that is deleted without it
  // gives nothing.
  bool claimed = false;
};
using MailPtr = std::shared_ptr<Mail>;

/// The server's list, row for row. It outlasts the screen, which may be closed before a claim is
/// confirmed.
struct Inbox {
  // Shared, because an open dialogue and the drawn rows hold on to a mail while the list changes.
  // The pointer also identifies the mail when its row is looked up.
  std::vector<MailPtr> mails;
};

std::vector<MailPtr>& Mails() { return Game().Subsystem<Inbox>().mails; }

void RequestList() {
  GetNet({.Type = ClientType::ListMail,
          .ID = -1,
          .TapID = Game().TapID,
          .Content = Game().zuobi ? "作弊" : ""});
}

void Claim(const MailPtr& mail) {
  // The row is looked up at the time of the claim, since deletions move it: a mail at row 3 is at
  // row 2 once row 0 is gone. A refreshed list holds new pointers, so a mail opened from the old
  // one isn't found and nothing is sent.
  const auto place = std::ranges::find(Mails(), mail);
  // A claim that is under way is about to renumber the rows.
  if (place == Mails().end() || Awaits(ClientType::ClaimMail)) return;
  const auto row = static_cast<int>(place - Mails().begin());
  if (GetNet({.Type = ClientType::ClaimMail, .ID = row, .TapID = Game().TapID}, "领取中...")) {
    mail->claimed = true;
  }
}

void Open(const MailPtr& mail) {
  std::string text = mail->title + "\n" + mail->body;
  core::DialogueBox& box = core::Dialogue().Open("邮件").SetPortrait("Mail/Letter");
  // Only a mail with readable rewards offers the claim. DeleteEmail relies on this when it
  // dereferences the rewards of a claimed mail.
  if (mail->rewards) {
    for (const Reward& reward : *mail->rewards) {
      text += "\n" + engine::Colored(reward.line, ui::kGold);
    }
    box.Choice("领取并删除邮件", [mail] {
      Claim(mail);
      core::Dialogue().Close();
    });
  } else {
    text += "\n" + engine::Colored("这封邮件的附件无法读取，邮件将保留在邮箱中。", ui::kBad);
  }
  box.SetText(std::move(text)).Choice("返回", [] { core::Dialogue().Close(); });
}

/// The pictures of a mail's first rewards, or a word on why there are none.
void AddAttachments(Node& row, const Mail& mail) {
  constexpr int kMostShown = 7;
  constexpr float kPitch = 96;
  if (!mail.rewards || mail.rewards->empty()) {
    ui::AddLabel(row, "Note", {80, -40, 720, 60}, mail.rewards ? "没有附件" : "附件无法读取",
                 mail.rewards ? ui::kNote : ui::kNote.In(ui::kBad), ui::Align::kLeft);
    return;
  }
  const int count = static_cast<int>(mail.rewards->size());
  engine::Rect place{-238, -38, 84, 84};
  // `place` moves on after each tile, so it ends where the "+" label belongs. Nine rewards give
  // seven tiles and then "+2" at x = -238 + 7 * 96 = 434.
  for (int i = 0; i < std::min(count, kMostShown); ++i, place.x += kPitch) {
    ui::AddTile(row, "Reward" + std::to_string(i), place, (*mail.rewards)[i].sprite);
  }
  if (count > kMostShown) {
    ui::AddLabel(row, "More", place, "+" + std::to_string(count - kMostShown), ui::kNote);
  }
}

void AddRow(Node& cell, const MailPtr& mail) {
  Node& row = ui::AddBox(cell, "Email", cell.LocalRect().Inset(7), ui::kCard).node();
  ui::AddImage(row, "Image", {-380, 0, 130, 130}, "Mail/Letter");
  ui::AddLabel(row, "EmailName", {80, 50, 720, 64}, mail->title, ui::kHeading, ui::Align::kLeft);
  AddAttachments(row, *mail);
  ui::MakeButton(row, [mail] { Open(mail); });
}

/// The list of mail. Its rows are "Mask/Panle/0", "Mask/Panle/1", ….
class EmailList : public engine::Behaviour {
 public:
  void OnAttach() override {
    constexpr float kRowHeight = 200;
    node().Place(core::kHouseContent);
    node().Add<engine::Box>(ui::kWell);
    grid_ = &ui::AddGrid(node(), "Mask", core::kHouseContent.Inset(8), 1, kRowHeight, "Panle");
    Node& empty = node().AddChild("Empty");
    ui::AddImage(empty, "Image", {0, 110, 220, 220}, "Mail/Box").color = ui::kUnavailable;
    note_ = &ui::AddLabel(empty, "Text", {0, -70, 800, 80}, {}, ui::kNote);
    // Comes last because Show, which it calls, uses both grid_ and note_.
    Fetch();
  }

  /// Rows are numbered per connection, so a new one needs a new list.
  void Update(float) override {
    // A mailbox that was opened offline, or that lost its connection, asks for the list once the
    // login is through.
    const bool logged_in = Game().serverok && !Awaits(ClientType::Login);
    if (logged_in && !fetched_) Fetch();
    if (Game().serverok) return;
    fetched_ = false;
    note_->text = "连接服务器后才能收取邮件";
  }

  void ShowMails() { Show(Mails(), "邮箱里没有邮件"); }

 private:
  void Fetch() {
    // Records that there was a connection when the list was asked for, not that the list has come.
    fetched_ = Game().serverok;
    Show({}, "正在收取邮件...");
    RequestList();
  }

  void Show(const std::vector<MailPtr>& mails, std::string empty_note) {
    note_->text = std::move(empty_note);
    // The note's parent is the "Empty" node, so the picture and the note appear together, and only
    // when there are no rows.
    note_->node().parent()->SetActive(mails.empty());
    // The callback keeps its own copy of the pointers, because the argument may be a temporary, as
    // it is in Fetch.
    grid_->SetItems(static_cast<int>(mails.size()),
                    [mails](Node& cell, int row) { AddRow(cell, mails[row]); });
  }

  engine::GridView* grid_ = nullptr;
  engine::Text* note_ = nullptr;
  bool fetched_ = false;
};

constexpr engine::Template<EmailList> kEmailList{"PreFab/EmailList"};

void RedrawList() {
  // Finds nothing while the mailbox is closed; the list itself is up to date by then.
  if (EmailList* list = kEmailList.FindIn(*Game().HouseTransForm)) list->ShowMails();
}

}  // namespace

void InEmail() { kEmailList.Instantiate(core::InHouse({.title = "邮箱"})); }

void Email(std::vector<EmailData> mails) {
  Mails().clear();
  for (EmailData& data : mails) {
    // Has to run before the name and the content are moved out of the same record.
    auto rewards = ReadRewards(data);
    Mails().push_back(std::make_shared<Mail>(
        Mail{std::move(data.Name), std::move(data.Content), std::move(rewards)}));
  }
  RedrawList();
}

void DeleteEmail(int row) {
  if (!engine::InRange(Mails(), row)) return;
  // A copy of the pointer and not a reference, so that the mail outlives the erase below.
  const MailPtr mail = Mails()[row];
  Mails().erase(Mails().begin() + row);
  RedrawList();
  if (!mail->claimed) return;
  for (const Reward& reward : *mail->rewards) {
    reward.grant();
    Announce("获得" + reward.line);
  }
  // Saves once, after the last grant, so that the save holds all of the mail's rewards.
  core::GameHooks().Save();
}

}  // namespace online
