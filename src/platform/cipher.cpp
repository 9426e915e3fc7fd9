#include "platform/cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 16;
/// The library counts bytes in an int, and Base64 adds a third.
constexpr std::size_t kMaxSize = std::numeric_limits<int>::max() / 2;

enum class Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      return nullptr;
  }
}

std::optional<std::string> Aes(std::string_view input, std::string_view key, Direction direction) {
  if (!IsCipherKey(key) || input.size() > kMaxSize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), nullptr,
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact;
  if (text.find(' ') != text.npos || text.find('\n') != text.npos || text.find('\r') != text.npos ||
      text.find('\t') != text.npos) {
    compact = text;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    text = compact;
  }
  const std::size_t digits = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - digits;
  if (text.size() % 4 != 0 || text.size() > kMaxSize || padding > 2 || text.find('=') < digits) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(Writable(bytes), Bytes(text), static_cast<int>(text.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

bool IsCipherKey(std::string_view key) { return CipherFor(key) != nullptr; }

std::string Encrypt(std::string_view text, std::string_view key) {
  if (!IsCipherKey(key)) throw std::invalid_argument("a key must be 16, 24 or 32 bytes long");
  return ToBase64(Aes(text, key, Direction::kEncrypt).value());
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key) {
  const auto bytes = FromBase64(base64);
  return bytes ? Aes(*bytes, key, Direction::kDecrypt) : std::nullopt;
}

}  // namespace platform
