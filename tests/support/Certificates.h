#pragma once

#include <string>

namespace tovalin {

// A self-signed certificate for 127.0.0.1 and its key, made afresh as PEM files.
void WriteCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace tovalin
