/*
 * Parses the text of a score line by line into notes with times in seconds and pitches in hertz.
 * Reader carries the state from line to line: tempo, meter, the current voice, the beat reached
 * and the last note length. Order therefore matters, as a setting affects only what follows it.
 * Refuse reports a bad word, and Parse puts the line's number in front.
 */
#include "apps/synth/Score.h"

#include <stdexcept>
#include <string>

#include "apps/synth/Instrument.h"
#include "base/Parse.h"

namespace tovalin {
namespace {

using Words = std::vector<std::string_view>;

[[noreturn]] void Refuse(std::string_view word, std::string_view why) {
  throw std::runtime_error('"' + std::string(word) + "\" " + std::string(why));
}

double Number(std::string_view word) {
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number) Refuse(word, "is not a number");
  return *number;
}

// "A4" is 440 hertz; "F#5" and "Bb3" are sharp and flat.
double Hertz(std::string_view name) {
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr double kSemitonesToA4 = 57;
  if (name.size() < 2 || kScale.find(name[0]) == kScale.npos) Refuse(name, "is not a pitch");
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  const double octave = Number(name.substr(accidental == 0 ? 1 : 2));
  // The position in kScale is the number of semitones above C, with the spaces standing for the
  // black keys. A4 gives 48 + 9 = 57 and so 440 hertz; F#5 gives 60 + 5 + 1 = 66, nine semitones
  // higher, about 740 hertz.
  const double semitones = 12 * octave + static_cast<double>(kScale.find(name[0])) + accidental;
  return 440 * std::exp2((semitones - kSemitonesToA4) / 12);
}

class Reader {
 public:
  void ReadLine(const Words& words) {
    const auto number = [&words](std::size_t index) {
      if (index >= words.size()) Refuse(words[0], "lacks a value");
      return Number(words[index]);
    };
    const std::string_view keyword = words[0];
    if (keyword == "tempo") {
      // A tempo of 120 makes a beat last 0.5 seconds.
      secondsPerBeat_ = 60 / number(1);
    } else if (keyword == "meter") {
      beatsPerBar_ = number(1);
    } else if (keyword == "loop") {
      // Uses the meter and tempo read so far: 8 bars of 4 beats at 0.5 seconds make 16 seconds.
      score.loopSeconds = number(1) * beatsPerBar_ * secondsPerBeat_;
    } else if (keyword == "room") {
      score.room = number(1);
    } else if (keyword == "peak") {
      score.peakDecibels = number(1);
    } else if (keyword == "voice") {
      // number(2) refuses a line that is too short, so words[1] exists by the time it is looked
      // up.
      voice_ = {.level = number(2), .pan = words.size() > 3 ? number(3) : 0};
      voice_.instrument = FindInstrument(words[1]);
      if (!voice_.instrument) Refuse(words[1], "is not an instrument");
      // Each voice starts again at the beginning, so voices sound together. The last note length
      // carries over.
      beat_ = 0;
    } else if (keyword == "repeat") {
      // The beat moves on with every pass, so the copies follow one another.
      for (double left = number(1); left > 0; --left) ReadNotes({words.begin() + 2, words.end()});
    } else {
      ReadNotes(words);
    }
  }

  Score score;

 private:
  void ReadNotes(const Words& words) {
    for (const std::string_view word : words) {
      if (word != "|") {
        ReadChord(word);
      } else if (std::abs(std::remainder(beat_, beatsPerBar_)) > 1e-6) {
        Refuse(word, "does not fall at the end of a bar");
      }
    }
  }

  void ReadChord(std::string_view word) {
    constexpr double kStrumSeconds = 0.012;
    if (!voice_.instrument) Refuse(word, "comes before any voice");
    const Words parts = Split(word, ':');
    // A length stays in force until another is given, so in "C4:2 E4" both last 2 beats.
    if (parts.size() > 1) beats_ = Number(parts[1]);
    Note note = voice_;
    note.start = beat_ * secondsPerBeat_;
    note.length = beats_ * secondsPerBeat_;
    // Moved on before the test for a rest, since a rest takes time as well.
    beat_ += beats_;
    if (parts[0] == "r") return;
    for (const std::string_view glide : Split(parts[0], '+')) {
      note.pitches.clear();
      for (const std::string_view pitch : Split(glide, '>')) note.pitches.push_back(Hertz(pitch));
      score.notes.push_back(note);
      // The notes of a chord start 12 milliseconds apart, like a strum, and each keeps its full
      // length.
      note.start += kStrumSeconds;
    }
  }

  double secondsPerBeat_ = 1;
  double beatsPerBar_ = 4;
  Note voice_;
  double beat_ = 0;
  double beats_ = 1;
};

}  // namespace

Score Score::Parse(std::string_view text) {
  Reader reader;
  int lineNumber = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    Words words = Split(line, ' ');
    // Runs of spaces split into empty words, which would otherwise be taken for keywords or notes.
    std::erase(words, "");
    try {
      if (!words.empty() && !words[0].starts_with('#')) reader.ReadLine(words);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  if (reader.score.notes.empty()) throw std::runtime_error("there are no notes");
  return reader.score;
}

}  // namespace tovalin
