#pragma once

#include <string>

namespace tovalin {

struct Score;

// Plays the score, and answers the bytes of a 16-bit stereo WAV file. What still rings at the end
// of a loop is heard at its beginning, so the seam cannot be.
std::string MixToWav(const Score& score);

}  // namespace tovalin
