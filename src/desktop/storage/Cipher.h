#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// Encrypts with AES-256-GCM under a fresh nonce. The label is not stored, but must match to unseal.
std::string Seal(std::string_view plain, std::string_view password, std::string_view label);

// None unless `sealed` is, byte for byte, something that was sealed with this password and label.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view password,
                                  std::string_view label);

// SHA-256, as hexadecimal text.
std::string Fingerprint(std::string_view bytes);

// 256 unguessable bits, as hexadecimal text.
std::string MakeSecret();

}  // namespace tovalin
