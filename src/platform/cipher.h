#pragma once

// The codec of saves and share codes: AES in ECB mode with PKCS7 padding, then Base64.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A key is 16, 24 or 32 bytes long.
bool IsCipherKey(std::string_view key);

/// Throws std::invalid_argument for a key of another length.
std::string Encrypt(std::string_view text, std::string_view key);

/// White space in `base64` is skipped. Nothing when the key's length, the Base64 or the padding is
/// wrong; a wrong key can still give garbage, which the caller's parser refuses.
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key);

}  // namespace platform
