#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Affine.h"
#include "engine/Clock.h"
#include "engine/draw/Drawable.h"
#include "engine/skeleton/Rig.h"

namespace tovalin {

// Motions on the face track are laid over those on the body track.
enum class Track { Body, Face };
enum class Loop { No, Yes };

// A jointed figure, in the world or on the canvas. Only its clocks run from frame to frame; the
// pose is worked out when it is drawn, so a new skin or motion shows at once. Motions cut from one
// to the next without blending, and one that does not loop rests on its last moment.
class Skeleton : public Drawable {
 public:
  explicit Skeleton(const Rig* rig = nullptr) { SetRig(rig); }

  // Starts afresh, with no skin and no motion. Without a rig nothing is drawn.
  void SetRig(const Rig* rig);
  const Rig& rig() const { return *rig_; }

  void SetSkin(SkinRef skin) { skin_ = std::move(skin); }
  void SetSkin(std::string_view name) { skin_ = rig_->SkinNamed(name); }
  const SkinRef& skin() const { return skin_; }

  // Replaces what plays and what is queued on the track.
  void Play(Track track, std::string_view motion, Loop loop);
  // Starts `delay` seconds after the entry before it started, or from now on an empty track.
  void Queue(Track track, std::string_view motion, Loop loop, float delay);
  // Empties the track, with the same timing as `Queue`.
  void QueueStop(Track track, float delay);
  void StopAll();

  // The name of the motion on the track; empty when there is none.
  std::string_view Playing(Track track) const;

  // A bone's place within its parent, before motions. Find the bone with `Rig::BoneIndex`.
  Vec2 BonePosition(int bone) const { return rig_->bones[bone].rest.position + pulls_[bone]; }
  void SetBonePosition(int bone, Vec2 position);

  // Moves the clocks on, as every frame does.
  void Advance(float seconds);

  // Where a bone is now, in the rig's pixels.
  Affine BoneTransform(int bone);

  void Draw(Painter& painter) override;
  std::optional<Rect> DrawnArea() const override;

  float pixelsPerUnit = kPixelsPerUnit;
  TimeBase timeBase = TimeBase::Game;
  // How far into an idling loop this one begins, from 0 to 1.
  float phase = 0;

 private:
  struct Entry {
    const Motion* motion = nullptr;
    Loop loop = Loop::No;
    float delay = 0;
  };
  struct Playback {
    Entry current;
    double elapsed = 0;
    std::vector<Entry> queue;
  };

  void OnAnimate() override { Advance(clock().Delta(timeBase)); }

  Playback& On(Track track) { return tracks_[static_cast<int>(track)]; }
  void Enqueue(Track track, Entry entry);
  float TimeIn(const Playback& track) const;
  void WorkOutPose();

  const Rig* rig_ = nullptr;
  SkinRef skin_;
  std::array<Playback, 2> tracks_;
  std::vector<Vec2> pulls_;
  std::vector<BonePose> poses_;
  std::vector<Affine> transforms_;
  std::vector<int> looks_;
};

}  // namespace tovalin
