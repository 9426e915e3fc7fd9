#pragma once

// The black market and its currency. The server rolls the offers, counts the magic crystals and
// decides every purchase.

#include <string>

#include "online/net/protocol.h"

namespace online {

/// The manor's button: asks the server for the offer.
void BlackShopBTN();
/// The offer has come, as JSON. One that can't be read or given drops the connection.
void InBlackShop(std::string content);

/// Asks the server to sell a slot's piece.
void HeiShiShop(int slot);
/// The server has sold a piece. Throws, with nothing changed, when the message can't be read.
void OnPurchased(const InPut& message);

/// Reports a found magic crystal, for which `change` is -1.
void ChangeShuiJing(int change);
/// The server has counted it.
void OnCrystalFound(int crystals);

}  // namespace online
