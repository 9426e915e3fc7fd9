#pragma once

// The one connection to the game server. It is optional, and every failure ends in offline mode.
// Nothing here blocks: replies are handled in later frames, by net/dispatcher.h.

#include <chrono>
#include <string>

#include "online/net/protocol.h"

namespace online {

/// Connects and logs in, unless there is a connection already or no account.
void LoginNet();
/// Asks the player whether to connect.
void OfferToConnect();
/// Drops the connection and gives up every request.
void DownNet();

/// Sends a message; offline it offers to connect instead, and returns false.
///
/// A `waiting_text` shows the waiting screen until the reply comes, and hides it just before the
/// reply's handler runs. A reply that never comes drops the connection, with a message. A notice
/// from the server ends the wait for a purchase or a claim, as that is how they are refused.
bool GetNet(OutPut output, std::string waiting_text = {});
/// Whether a request of this type still waits for its reply.
bool Awaits(ClientType request);

/// The keep-alive.
void OnLine();

/// For tools whose frames outrun the network: blocks while a reply is due and has not arrived. A
/// server that stays silent for all of `patience` is not waited for again until the next request.
void WaitForDueReply(std::chrono::milliseconds patience);

}  // namespace online
