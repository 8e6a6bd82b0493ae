#pragma once

#include <string_view>
#include <vector>

namespace tovalin {

struct Instrument;

struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;  // Seconds.
  double length = 0;
  std::vector<double> pitches;  // Hertz. With several, it glides through them over its length.
  double level = 1;
  double pan = 0;  // -1 is left, 1 is right.
};

// A sound or a tune, as assets/sounds/README.md describes its text.
struct Score {
  // Throws, naming the line, when the text is not a score.
  static Score Parse(std::string_view text);

  std::vector<Note> notes;
  double loopSeconds = 0;  // 0 for a sound that plays once.
  double room = 0;
  double peakDecibels = -6;
};

}  // namespace tovalin
