/*
 * Reads a whole score file, mixes it and writes the WAV, with status 2 for wrong usage and 1 for a
 * failure.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/synth/Mix.h"
#include "apps/synth/Score.h"

// The build's step from a score to a sound file.
int main(int argc, char** argv) {
  using namespace tovalin;
  if (argc != 3) {
    std::cerr << "usage: tovalin-synth SCORE WAV\n";
    return 2;
  }
  try {
    std::ostringstream text;
    if (!(text << std::ifstream(argv[1]).rdbuf())) throw std::runtime_error("cannot be read");
    const std::string wav = MixToWav(Score::Parse(text.str()));
    // Flushing here brings out a failed write while it can still be reported; the stream's
    // destructor would drop it.
    if (!(std::ofstream(argv[2], std::ios::binary) << wav).flush()) {
      throw std::runtime_error("its sound cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
