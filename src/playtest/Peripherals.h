#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Links.h"
#include "platform/SystemClock.h"

namespace tovalin {

class Installation;

// Moves only when it is told to. Its time zone is UTC.
class SimulatedClock : public SystemClock {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit SimulatedClock(DateTime launch) : launch_(launch) {}

  double RealSeconds() const override {
    return static_cast<double>(frames_) / kFramesPerSecond + skipped_;
  }
  DateTime UtcNow() const override { return launch_ + TimeSpan::Seconds(RealSeconds()); }
  DateTime LocalNow() const override { return UtcNow(); }

  void Tick() { ++frames_; }

  // Real time cannot turn back, so a negative span moves only the wall clock.
  void Skip(double seconds);

 private:
  DateTime launch_;
  std::int64_t frames_ = 0;
  double skipped_ = 0;
};

// Plays nothing, and remembers what it was asked to play.
class SilentAudio : public Audio {
 public:
  struct Voice {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool stopped = false;
  };

  explicit SilentAudio(const Installation& assets) : assets_(assets) {}

  VoiceId Play(std::string_view clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override { At(voice).volume = volume; }
  void Stop(VoiceId voice) override { At(voice).stopped = true; }

  // Every playing so far, in order.
  std::vector<Voice> voices;

 private:
  Voice& At(VoiceId voice) { return voices.at(static_cast<int>(voice) - 1); }

  const Installation& assets_;
};

// Opens nothing, and remembers what it was given.
class RecordedLinks : public Links {
 public:
  void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
  void CopyToClipboard(std::string_view text) override { clipboard = text; }

  std::vector<std::string> opened;
  std::string clipboard;
};

}  // namespace tovalin
