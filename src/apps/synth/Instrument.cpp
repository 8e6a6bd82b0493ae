/*
 * Turns one note into samples. Sound first works out the pitch at every sample, then lets the
 * instrument's kind choose how the sound is made: a sum of decaying sine waves, filtered noise or
 * a voice shaped by two resonances. Those functions add into a buffer of zeros as long as the
 * pitch curve, and Sound finally applies the fades and the note's level. A note must have an
 * instrument and at least one pitch.
 */
#include "apps/synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "apps/synth/Score.h"

namespace tovalin {
namespace {

using enum Instrument::Kind;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kStep = 1.0 / kSampleRate;
// A decay so long that the level hardly changes during a note, leaving the shape to the fades.
constexpr double kHeld = 1e9;
// In hertz, well under half the sample rate, above which a sine would fold back as a false lower
// tone.
constexpr double kHighestPartial = 12000;
constexpr double kInaudible = 1e-4;
constexpr double kVibratoHertz = 5.2;

// clang-format off
constexpr Instrument kInstruments[] = {
    // name     kind   attack release vibrato partials
    {"kalimba", Tone,  0.004, 0.9,    0,      {{{1, 1, 0.7}, {2, 0.14, 0.35}, {3, 0.04, 0.2}, {5.4, 0.07, 0.04}}}},
    {"marimba", Tone,  0.003, 0.25,   0,      {{{1, 1, 0.16}, {4, 0.2, 0.04}, {9.9, 0.03, 0.012}}}},
    {"chime",   Tone,  0.003, 0.6,    0,      {{{1, 1, 0.35}, {2, 0.2, 0.2}, {3, 0.06, 0.12}, {4.02, 0.06, 0.06}}}},
    {"ukulele", Tone,  0.005, 0.25,   0,      {{{1, 1, 0.45}, {2, 0.45, 0.28}, {3, 0.22, 0.17}, {4, 0.1, 0.11}, {5, 0.05, 0.07}, {6, 0.02, 0.05}}}},
    {"bass",    Tone,  0.012, 0.12,   0,      {{{1, 1, 0.9}, {2, 0.45, 0.55}, {3, 0.16, 0.3}, {4, 0.05, 0.15}}}},
    {"ocarina", Tone,  0.07,  0.16,   0.004,  {{{1, 1, 4}, {2, 0.12, 3}, {3, 0.05, 2}}}},
    {"pad",     Tone,  0.6,   0.8,    0,      {{{0.998, 1, kHeld}, {1.002, 0.5, kHeld}, {2.003, 0.15, kHeld}}}},
    {"toy",     Tone,  0.006, 0.07,   0.003,  {{{1, 1, 0.5}, {2, 0.1, 0.3}, {3, 0.26, 0.22}, {5, 0.1, 0.12}, {7, 0.04, 0.07}}}},
    {"bubble",  Tone,  0.005, 0.05,   0,      {{{1, 1, 0.08}, {2, 0.1, 0.04}}}},
    {"wood",    Tone,  0.002, 0.08,   0,      {{{1, 1, 0.03}, {2.6, 0.35, 0.012}, {4.3, 0.1, 0.006}}}},
    {"drum",    Tone,  0.003, 0.1,    0,      {{{1, 1, 0.1}, {2, 0.15, 0.04}}}},
    {"shaker",  Noise, 0.012, 0.05,   0,      {{{1, 1, 0.03}}}},
    {"snap",    Noise, 0.002, 0.05,   0,      {{{1, 1, 0.018}}}},
    {"breeze",  Noise, 0.12,  0.15,   0,      {{{1, 1, kHeld}}}},
    {"cat",     Cat,   0.06,  0.12,   0.012,  {}},
};
// clang-format on

// From 0 to 1, with no corner at either end.
double Ramp(double share) {
  // The slope of this curve is 0 at both ends. A share of 0.25 gives 0.0625 × 2.5, or about 0.156,
  // and 0.5 gives 0.5.
  const double t = std::clamp(share, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The value `share` of the way along a smooth path through evenly spaced stops.
double Along(std::span<const double> stops, double share) {
  // With three stops a share of 0.25 lands at 0.5, halfway between the first and the second. There
  // must be at least one stop, since the size less one is unsigned.
  const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(at);
  // At the very end, or with a single stop, there is no next stop to blend with.
  if (index + 1 == stops.size()) return stops.back();
  return std::lerp(stops[index], stops[index + 1], Ramp(at - static_cast<double>(index)));
}

double Seconds(std::size_t sample) { return static_cast<double>(sample) * kStep; }

std::vector<double> PitchCurve(const Note& note) {
  const Instrument& instrument = *note.instrument;
  // The release is added to the length: 0.5 seconds on the ukulele make 0.75 × 44100 = 33075
  // samples. Along clamps its share, so the last pitch holds through the release.
  std::vector<double> hertz(
      static_cast<std::size_t>((note.length + instrument.release) * kSampleRate));
  for (std::size_t i = 0; i < hertz.size(); ++i) {
    hertz[i] = Along(note.pitches, Seconds(i) / note.length);
    if (instrument.vibrato > 0) {
      // A vibrato of 0.004 swings a pitch of 440 hertz by 1.76 hertz either way.
      hertz[i] *= 1 + instrument.vibrato * std::sin(kTurn * kVibratoHertz * Seconds(i));
    }
  }
  return hertz;
}

void AddPartial(std::span<float> samples, std::span<const double> hertz, const Partial& partial) {
  if (hertz.front() * partial.ratio > kHighestPartial) return;
  // Multiplying by this once a sample leaves 1/e of the level, about 0.37, after decay seconds.
  const double fall = std::exp(-kStep / partial.decay);
  double level = partial.level;
  double turns = 0;
  // Stops early once the partial is too faint to hear. The wood's first partial, with a decay of
  // 0.03, gets there after about 0.28 seconds.
  for (std::size_t i = 0; i < samples.size() && level > kInaudible; ++i, level *= fall) {
    samples[i] += static_cast<float>(level) * std::sin(static_cast<float>(kTurn * turns));
    // The phase is summed step by step and not computed as pitch times time, which would make the
    // wave jump whenever the pitch glides.
    turns += hertz[i] * partial.ratio * kStep;
    if (turns >= 1) turns -= 1;
  }
}

// White noise through a state-variable band-pass filter.
void AddNoise(std::span<float> samples, std::span<const double> hertz, const Note& note) {
  constexpr double kDamping = 0.6;
  // Seeded from the note's start, so the same score gives the same noise at each build; a start of
  // 0.5 seconds seeds with 22050.
  std::mt19937 random(static_cast<unsigned>(note.start * kSampleRate));
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
    const double tuning = 2 * std::sin(std::numbers::pi * hertz[i] * kStep);
    // The low band takes the previous sample's band value before the band itself is updated, so
    // the order of these two lines is part of the filter.
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    samples[i] +=
        static_cast<float>(band * std::exp(-Seconds(i) / note.instrument->partials[0].decay));
  }
}

void AddMeow(std::span<float> samples, std::span<const double> hertz) {
  // The mouth's two resonances and how far it is open, as it goes through "m-ee-ah-ah-oo".
  constexpr double kLowResonance[] = {600, 900, 1450, 1200, 750};
  constexpr double kHighResonance[] = {2900, 3100, 2500, 1900, 1300};
  constexpr double kOpening[] = {0.1, 0.7, 1, 0.7, 0.2};
  constexpr double kResonanceWidth = 330;
  constexpr int kHarmonics = 10;

  const auto resonance = [](double distance) {
    // 1 at the centre of the resonance, 0.5 at 330 hertz from it and 0.2 at 660.
    return 1 / (1 + std::pow(distance / kResonanceWidth, 2));
  };
  double turns = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double share = Seconds(i) / Seconds(samples.size());
    const double opening = Along(kOpening, share);
    // A plain sine at the pitch that does not depend on the opening, so the voice hums even while
    // the mouth is nearly shut.
    double sum = 0.3 * std::sin(kTurn * turns);
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
      const double pitch = hertz[i] * harmonic;
      // Halfway through, the low resonance is at 1450 hertz, so the third harmonic of a 500 hertz
      // pitch is 50 away and keeps about 0.98 of its strength.
      const double gain = resonance(pitch - Along(kLowResonance, share)) +
                          0.7 * resonance(pitch - Along(kHighResonance, share));
      sum += opening * gain / std::sqrt(harmonic) * std::sin(kTurn * turns * harmonic);
    }
    samples[i] += static_cast<float>(sum);
    turns += hertz[i] * kStep;
  }
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  // The result points into a constant table, so notes may keep it for as long as the program runs.
  const Instrument* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

std::vector<float> Sound(const Note& note) {
  const Instrument& instrument = *note.instrument;
  const std::vector<double> hertz = PitchCurve(note);
  std::vector<float> samples(hertz.size());
  switch (instrument.kind) {
    case Tone:
      for (const Partial& partial : instrument.partials) {
        // Slots of the array that the table leaves out are zero, so the level tells which partials
        // exist.
        if (partial.level > 0) AddPartial(samples, hertz, partial);
      }
      break;
    case Noise:
      AddNoise(samples, hertz, note);
      break;
    case Cat:
      AddMeow(samples, hertz);
      break;
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double fadeIn = Ramp(Seconds(i) / instrument.attack);
    // Counted back from the end of the buffer, so this fade starts as the note's length runs out.
    // Both fades multiply, which lets them overlap in a note shorter than its attack.
    const double fadeOut = Ramp(Seconds(samples.size() - i) / instrument.release);
    samples[i] *= static_cast<float>(note.level * fadeIn * fadeOut);
  }
  return samples;
}

}  // namespace tovalin
