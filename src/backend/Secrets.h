#pragma once

#include <string>
#include <string_view>

namespace tovalin {

// Unguessable texts for ids, tokens and salts.
std::string RandomHex(std::size_t bytes);
std::string RandomId(std::size_t letters);  // Letters and digits.

// SHA-256, as lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

// What is kept of a secret: the hash of the salt followed by the secret.
std::string SaltedHash(std::string_view salt, std::string_view secret);

// Compares in a time that does not depend on where the texts first differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace tovalin
