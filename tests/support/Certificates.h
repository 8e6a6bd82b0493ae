#pragma once

#include <string>

namespace tovalin {

// Writes a new self-signed certificate for 127.0.0.1, on an EC P-256 key, and the key, as PEM
// files; throws std::runtime_error when it cannot.
void WriteCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace tovalin
