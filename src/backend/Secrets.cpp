/*
 * Makes random texts and hashes by way of OpenSSL. The random texts start in RandomBytes, a salted
 * hash goes through Sha256Hex, and Hex writes bytes out as text. When the generator or the digest
 * fails, std::runtime_error is thrown, so a caller never gets a text made from unfilled bytes.
 */
#include "backend/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace tovalin {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kIdLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::vector<unsigned char> RandomBytes(std::size_t count) {
  std::vector<unsigned char> bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the random number generator failed");
  }
  return bytes;
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kHexDigits[bytes[i] >> 4];
    text += kHexDigits[bytes[i] & 0xf];
  }
  return text;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  const std::vector<unsigned char> random = RandomBytes(bytes);
  return Hex(random.data(), random.size());
}

std::string RandomId(std::size_t letters) {
  // Bytes from the top of the range are dropped, so that every letter is as likely as another.
  constexpr unsigned kUsable = 256 - 256 % kIdLetters.size();
  std::string id;
  // Another round of bytes is drawn when the dropped ones leave the id short. With 62 letters
  // kUsable is 248, four times 62: byte 247 gives the last letter, "9", and 248 is dropped.
  while (id.size() < letters) {
    for (const unsigned char byte : RandomBytes(letters)) {
      if (byte < kUsable && id.size() < letters) id += kIdLetters[byte % kIdLetters.size()];
    }
  }
  return id;
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return Hex(digest, size);
}

std::string SaltedHash(std::string_view salt, std::string_view secret) {
  std::string salted(salt);
  salted += secret;
  std::string hash = Sha256Hex(salted);
  // An ordinary overwrite just before the string is freed could be optimised away; this one is
  // not.
  OPENSSL_cleanse(salted.data(), salted.size());
  return hash;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes come first because CRYPTO_memcmp reads a.size() bytes from both texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tovalin
