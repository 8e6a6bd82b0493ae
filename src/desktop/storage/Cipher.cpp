/*
 * Seals text with a password and opens it again through OpenSSL, and makes fingerprints and random
 * secrets. Seal and Unseal share Transform, which sets up the cipher and runs it over the label
 * and the text; each then finishes the context itself, because the tag is fetched after that step
 * when sealing but must be supplied before it when opening. A library failure throws, while text
 * that does not open gives none.
 */
#include "desktop/storage/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace tovalin {
namespace {

// A sealed text is the mark, the nonce, the encrypted bytes and the tag.
constexpr std::string_view kMark = "TVL1";
// This is GCM's default nonce length in OpenSSL, so Transform need not set one.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kSecretSize = 32;

// The values are those that EVP_CipherInit_ex takes for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(int result) {
  if (result != 1) throw std::runtime_error("the encryption library failed");
}

std::string RandomBytes(int count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), count));
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

std::string Hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The high half of the byte comes first: 0x3f becomes "3f".
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xf]};
  return text;
}

// Runs the cipher over `text` in place. The caller finishes the context and deals with the tag.
Context Transform(Direction direction, std::string& text, std::string_view password,
                  std::string_view nonce, std::string_view label) {
  Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Hashing the password gives the 32 bytes that an AES-256 key needs, whatever the password's
  // length.
  Require(context &&
          EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, In(Sha256(password)),
                            In(nonce), static_cast<int>(direction)));
  int size = 0;
  // With no output buffer, the label is only authenticated, not encrypted. It has to go in before
  // the text.
  Require(
      EVP_CipherUpdate(context.get(), nullptr, &size, In(label), static_cast<int>(label.size())));
  // GCM yields as many bytes as it takes, so the text can be overwritten where it stands.
  Require(
      EVP_CipherUpdate(context.get(), Out(text), &size, In(text), static_cast<int>(text.size())));
  return context;
}

}  // namespace

std::string Seal(std::string_view plain, std::string_view password, std::string_view label) {
  const std::string nonce = RandomBytes(kNonceSize);
  std::string text(plain);
  std::string tag(kTagSize, '\0');
  const Context context = Transform(Direction::Encrypt, text, password, nonce, label);
  int size = 0;
  Require(EVP_CipherFinal_ex(context.get(), Out(text), &size));
  Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
  return std::string(kMark) + nonce + text + tag;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view password,
                                  std::string_view label) {
  constexpr std::size_t kHeadSize = kMark.size() + kNonceSize;
  // The shortest sealed text, that of an empty one, has 4 + 12 + 16 = 32 bytes. Checking this
  // first keeps the subtractions below from wrapping.
  if (sealed.size() < kHeadSize + kTagSize || !sealed.starts_with(kMark)) return std::nullopt;
  const std::string_view nonce = sealed.substr(kMark.size(), kNonceSize);
  std::string text(sealed.substr(kHeadSize, sealed.size() - kHeadSize - kTagSize));
  std::string tag(sealed.substr(sealed.size() - kTagSize));
  const Context context = Transform(Direction::Decrypt, text, password, nonce, label);
  Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
  int size = 0;
  // This is where the tag is compared. A wrong password, label or byte is an expected outcome, so
  // it gives none instead of throwing, and the decrypted text is dropped unused.
  if (EVP_CipherFinal_ex(context.get(), Out(text), &size) != 1) return std::nullopt;
  return text;
}

std::string Fingerprint(std::string_view bytes) { return Hex(Sha256(bytes)); }

std::string MakeSecret() { return Hex(RandomBytes(kSecretSize)); }

}  // namespace tovalin
