#pragma once

// The account's mail. The server keeps it, and only its word that a mail is deleted grants the
// rewards.

#include <vector>

#include "online/net/records.h"

namespace online {

/// Opens the mailbox in the building panel and asks the server for the list.
void InEmail();
/// The server's list has come.
void Email(std::vector<EmailData> mails);
/// The server has deleted a row's mail. If the player claimed it, grants its rewards and saves.
void DeleteEmail(int row);

}  // namespace online
