#pragma once

// The codec of the save and of the account file: the platform's cipher under the save key.

#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "platform/cipher.h"

namespace online {

/// Encrypts.
inline std::string SavePasswprd(std::string_view content) {
  return platform::Encrypt(content, core::GameSettings().save_key);
}

/// Decrypts; nothing for a text that was not made with this key.
inline std::optional<std::string> LoadPasswprd(std::string_view content) {
  return platform::Decrypt(content, core::GameSettings().save_key);
}

}  // namespace online
