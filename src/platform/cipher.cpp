/*
 * Turns text into Base64 of its AES encryption and back. Encrypt works piece by piece, passing
 * each through Aes and AppendBase64. Decrypt undoes the Base64 of the whole text first, then runs
 * Aes over it in one go. Both check the key's length before anything else, as CipherFor has no
 * cipher for other lengths.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 16;
/// A long text is encrypted in pieces, so that it is not copied whole. Each but the last is whole
/// blocks and whole Base64 groups.
constexpr std::size_t kPieceSize = 3 * kBlockSize * 1024;
/// The library counts bytes in an int, and Base64 adds a third.
constexpr std::size_t kMaxSize = std::numeric_limits<int>::max() / 2;

enum class Direction { kDecrypt = 0, kEncrypt = 1 };
enum class Padding { kNone = 0, kPkcs7 = 1 };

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

/// Works in place; returns whether it succeeded.
bool Aes(std::string& bytes, std::string_view key, Direction direction, Padding padding) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const int size = static_cast<int>(bytes.size());
  // Padding adds between 1 and 16 bytes, so there must be room for one more block. `size` was
  // taken before this and still counts the input alone.
  if (direction == Direction::kEncrypt) bytes.resize(bytes.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), nullptr,
                                      static_cast<int>(direction)) &&
                    EVP_CIPHER_CTX_set_padding(context.get(), static_cast<int>(padding)) &&
                    EVP_CipherUpdate(context.get(), Writable(bytes), &body, Bytes(bytes), size) &&
                    EVP_CipherFinal_ex(context.get(), Writable(bytes) + body, &tail);
  // The update may hold back the last block until the final call, so only both counts together
  // give the length. Encrypting 5 bytes gives 0 + 16.
  bytes.resize(body + tail);
  return done;
}

void AppendBase64(std::string_view bytes, std::string& text) {
  const std::size_t start = text.size();
  // Every started group of 3 bytes takes 4 characters: 16 bytes give 24. EVP_EncodeBlock also
  // writes a closing zero, which falls on the string's own terminator.
  text.resize(start + (bytes.size() + 2) / 3 * 4);
  EVP_EncodeBlock(Writable(text) + start, Bytes(bytes), static_cast<int>(bytes.size()));
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact;
  // Copies the text only when there is white space to drop. `compact` is declared outside because
  // `text` views it from then on.
  if (text.find(' ') != text.npos || text.find('\n') != text.npos || text.find('\r') != text.npos ||
      text.find('\t') != text.npos) {
    compact = text;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    text = compact;
  }
  const std::size_t digits = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - digits;
  // At most two "=" may stand at the end and none before: "ab=c" has its first at 2, within its 4
  // digits, and is refused. Without any, find gives npos, which is never below `digits`.
  if (text.size() % 4 != 0 || text.size() > kMaxSize || padding > 2 || text.find('=') < digits) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(Writable(bytes), Bytes(text), static_cast<int>(text.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // EVP_DecodeBlock counts each "=" as a zero byte. "QQ==" decodes to 3 bytes, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

bool IsCipherKey(std::string_view key) { return CipherFor(key) != nullptr; }

std::string Encrypt(std::string_view text, std::string_view key) {
  if (!IsCipherKey(key)) throw std::invalid_argument("a key must be 16, 24 or 32 bytes long");
  std::string base64;
  // Enough for the padded text, so the result does not grow piece by piece.
  base64.reserve((text.size() + kBlockSize + 2) / 3 * 4);
  std::string piece;
  // Runs once even for empty text, which becomes one block of padding. Each block is encrypted by
  // itself, so the pieces join up as if done at once. Only the last is padded, and a text of
  // exactly one piece gains a whole block.
  do {
    piece = text.substr(0, kPieceSize);
    text.remove_prefix(piece.size());
    if (!Aes(piece, key, Direction::kEncrypt, text.empty() ? Padding::kPkcs7 : Padding::kNone)) {
      throw std::runtime_error("the cipher library failed");
    }
    AppendBase64(piece, base64);
  } while (!text.empty());
  return base64;
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key) {
  if (!IsCipherKey(key)) return std::nullopt;
  auto bytes = FromBase64(base64);
  if (!bytes || !Aes(*bytes, key, Direction::kDecrypt, Padding::kPkcs7)) return std::nullopt;
  return bytes;
}

}  // namespace platform
