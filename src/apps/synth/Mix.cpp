/*
 * Turns a score into a WAV file held in memory. The notes are summed into two channels, each
 * channel gets its echoes, a loop has its tail folded back to the start, and the result is scaled,
 * trimmed if it plays once, and encoded. The two channels keep equal lengths throughout, which
 * trimming and encoding rely on.
 */
#include "apps/synth/Mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "apps/synth/Instrument.h"
#include "apps/synth/Score.h"

namespace tovalin {
namespace {

using Channel = std::vector<float>;
using Stereo = std::array<Channel, 2>;

constexpr double kEchoTailSeconds = 2;
constexpr float kSilence = 0.0005f;

std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Stereo PlayNotes(const Score& score) {
  Stereo mix;
  for (const Note& note : score.notes) {
    const Channel sound = Sound(note);
    const std::size_t start = Samples(note.start);
    for (const int side : {0, 1}) {
      // The squares of the two gains always add up to 2, so a note keeps its power wherever it is
      // placed: both are 1 in the middle, and at pan 1 they are 0 and about 1.41.
      const auto gain = static_cast<float>(std::sqrt(1 + (side == 0 ? -note.pan : note.pan)));
      Channel& channel = mix[side];
      channel.resize(std::max(channel.size(), start + sound.size()));
      for (std::size_t i = 0; i < sound.size(); ++i) channel[start + i] += gain * sound[i];
    }
  }
  return mix;
}

// A small soft room: damped echoes side by side, then smeared by all-pass filters. `spread` makes
// one ear's room a little different from the other's.
void AddRoom(Channel& channel, float amount, std::size_t spread) {
  constexpr std::size_t kEchoDelays[] = {1109, 1193, 1283, 1361, 1427, 1493, 1559, 1619};
  constexpr std::size_t kSmearDelays[] = {557, 439, 337, 227};
  constexpr float kFeedback = 0.78f;
  constexpr float kDamping = 0.4f;
  constexpr float kSmear = 0.5f;

  // Room for the echoes to ring on after the last note.
  channel.resize(channel.size() + Samples(kEchoTailSeconds));
  Channel wet(channel.size());
  for (const std::size_t delay : kEchoDelays) {
    Channel line(delay + spread);
    float damped = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
      // The line is used as a ring: the slot holds what was stored one full round ago, 1109
      // samples or about 25 milliseconds for the shortest delay. It must be read before it is
      // overwritten.
      float& slot = line[i % line.size()];
      wet[i] += slot / std::size(kEchoDelays);
      // Keeps 0.6 of the new value and 0.4 of the last, which dulls the echo a little on each
      // round. The feedback below 1 makes it die away.
      damped = std::lerp(slot, damped, kDamping);
      slot = channel[i] + kFeedback * damped;
    }
  }
  for (const std::size_t delay : kSmearDelays) {
    Channel line(delay + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float fed = wet[i] + kSmear * slot;
      wet[i] = slot - kSmear * fed;
      slot = fed;
    }
  }
  for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += amount * wet[i];
}

void FoldIntoLoop(Channel& channel, std::size_t length) {
  // With a length of 100, sample 250 is added to sample 50. The length must not be 0, and a
  // channel shorter than the loop is filled up with silence by the resize.
  for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

void Normalise(Stereo& mix, double peakDecibels) {
  float peak = 0;
  for (const Channel& channel : mix) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  // One gain for both channels keeps their balance. A peak of -6 decibels is 10^(-0.3), about 0.5
  // of full scale.
  const float gain = static_cast<float>(std::pow(10, peakDecibels / 20)) / peak;
  for (Channel& channel : mix) {
    for (float& sample : channel) sample *= gain;
  }
}

void TrimSilence(Stereo& mix) {
  const auto isSilent = [](const Channel& channel) { return std::abs(channel.back()) < kSilence; };
  // A frame goes only when both channels are silent in it, so they stay equally long, and one
  // frame is always left for back() to read.
  while (mix[0].size() > 1 && std::ranges::all_of(mix, isSilent)) {
    for (Channel& channel : mix) channel.pop_back();
  }
  for (Channel& channel : mix) channel.push_back(0);
}

std::string LittleEndian(std::size_t value, int byteCount) {
  std::string bytes;
  // 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
  // RIFF wants bodies of even length; the format here has 16 bytes and each frame 4, so no padding
  // is added.
  return name + LittleEndian(body.size(), 4) + body;
}

std::string EncodeWav(const Stereo& mix) {
  constexpr int kPcm = 1;
  constexpr int kFrameBytes = 4;
  constexpr int kSampleBits = 16;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(mix.size(), 2) +
                             LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kFrameBytes, 4) +
                             LittleEndian(kFrameBytes, 2) + LittleEndian(kSampleBits, 2);
  std::string data;
  for (std::size_t i = 0; i < mix[0].size(); ++i) {
    // Left and right alternate. A negative sample wraps when it becomes unsigned, and its low two
    // bytes are the two's complement that WAV expects: -1 gives FF FF.
    for (const Channel& channel : mix) data += LittleEndian(std::lround(channel[i] * INT16_MAX), 2);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

std::string MixToWav(const Score& score) {
  constexpr std::size_t kEarSpread = 23;
  Stereo mix = PlayNotes(score);
  for (const int side : {0, 1}) {
    AddRoom(mix[side], static_cast<float>(score.room), side * kEarSpread);
    if (score.loopSeconds > 0) FoldIntoLoop(mix[side], Samples(score.loopSeconds));
  }
  // Follows the folding, which can raise the peak, and precedes the trimming, whose threshold is
  // meant for the final level. The cap at 0 decibels keeps samples within 16 bits.
  Normalise(mix, std::min(score.peakDecibels, 0.0));
  if (score.loopSeconds == 0) TrimSilence(mix);
  return EncodeWav(mix);
}

}  // namespace tovalin
