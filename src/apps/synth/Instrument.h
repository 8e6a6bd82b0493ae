#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tovalin {

struct Note;

inline constexpr int kSampleRate = 44100;

// One sine wave of a tone.
struct Partial {
  double ratio = 0;  // To the note's pitch.
  double level = 0;
  double decay = 0;  // Seconds in which it falls to about a third.
};

struct Instrument {
  enum class Kind {
    Tone,   // The sum of its partials.
    Noise,  // A band of noise round the pitch, which dies away like the first partial.
    Cat,    // Harmonics shaped by a mouth that says "ee-ah-oo".
  };

  std::string_view name;
  Kind kind;
  double attack;   // Seconds of fading in,
  double release;  // and of fading out once the note's length is over.
  double vibrato;  // As a share of the pitch.
  std::array<Partial, 6> partials;
};

// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

// The note's samples, which begin and end in silence.
std::vector<float> Sound(const Note& note);

}  // namespace tovalin
