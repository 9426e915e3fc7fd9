#pragma once

#include <functional>
#include <string>

namespace online {

/// Opens the window in which the player takes or declines a local account.
void OfferAccount(const std::string& account_id, std::function<void(bool accepted)> answer);

}  // namespace online
