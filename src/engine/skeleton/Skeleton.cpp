/*
 * Plays motions on two tracks and draws the resulting figure. Advance only moves the clocks and
 * the queues; WorkOutPose rebuilds poses, looks and transforms from them whenever Draw or
 * BoneTransform asks. The buffers are sized by SetRig, so a rig must be set before anything that
 * names a bone or a motion.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/draw/Painter.h"

namespace tovalin {

void Skeleton::SetRig(const Rig* rig) {
  rig_ = rig;
  skin_ = nullptr;
  StopAll();
  if (!rig) return;
  // Pulls must be cleared, as they last from frame to frame; the other buffers are refilled with
  // every pose.
  pulls_.assign(rig->bones.size(), {});
  poses_.resize(rig->bones.size());
  transforms_.resize(rig->bones.size());
  looks_.resize(rig->slots.size());
}

void Skeleton::Play(Track track, std::string_view motion, Loop loop) {
  Playback& playback = On(track);
  // An unknown name throws here, before the track has changed.
  playback.current = {&rig_->MotionNamed(motion), loop};
  playback.elapsed = 0;
  playback.queue.clear();
}

void Skeleton::Queue(Track track, std::string_view motion, Loop loop, float delay) {
  Enqueue(track, {&rig_->MotionNamed(motion), loop, delay});
}

// An entry without a motion leaves the track empty when its turn comes.
void Skeleton::QueueStop(Track track, float delay) { Enqueue(track, {.delay = delay}); }

void Skeleton::Enqueue(Track track, Entry entry) {
  Playback& playback = On(track);
  if (playback.queue.empty()) {
    // The clock of an empty track runs on, so it is reset for the delay to count from now.
    if (!playback.current.motion) playback.elapsed = 0;
    // An entry that is already overdue starts now, from its beginning.
    entry.delay = std::max(entry.delay, static_cast<float>(playback.elapsed));
  }
  playback.queue.push_back(entry);
}

void Skeleton::StopAll() { tracks_ = {}; }

std::string_view Skeleton::Playing(Track track) const {
  const Motion* motion = tracks_[static_cast<int>(track)].current.motion;
  return motion ? std::string_view(motion->name()) : std::string_view();
}

void Skeleton::SetBonePosition(int bone, Vec2 position) {
  const Bone& pulled = rig_->bones[bone];
  // Kept as an offset from rest, cut to the bone's reach: 10 away with a reach of 4 becomes 4.
  pulls_[bone] = MoveTowards({}, position - pulled.rest.position, pulled.reach);
}

void Skeleton::Advance(float seconds) {
  for (auto& [current, elapsed, queue] : tracks_) {
    elapsed += seconds;
    // One long step may start several entries.
    while (!queue.empty() && elapsed >= queue.front().delay) {
      current = queue.front();
      // The surplus goes to the new motion: 1.9 elapsed, a step of 0.3 and a delay of 2 start it
      // at 0.2.
      elapsed -= current.delay;
      queue.erase(queue.begin());
    }
  }
}

float Skeleton::TimeIn(const Playback& track) const {
  const Motion& motion = *track.current.motion;
  const double length = motion.seconds();
  if (track.current.loop == Loop::No) return static_cast<float>(std::min(track.elapsed, length));
  // With a phase of 0.5 and a length of 2, 1.5 elapsed gives 1 + 1.5 = 2.5, which wraps to 0.5.
  const double start = motion.isIdling() ? phase * length : 0;
  return static_cast<float>(std::fmod(start + track.elapsed, length));
}

void Skeleton::WorkOutPose() {
  const std::vector<Bone>& bones = rig_->bones;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    poses_[i] = bones[i].rest;
    poses_[i].position += pulls_[i];
  }
  std::ranges::fill(looks_, 0);
  // In track order, so that the face's looks win over the body's.
  for (const Playback& track : tracks_) {
    if (track.current.motion) track.current.motion->Apply(TimeIn(track), poses_, looks_);
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Affine local = Affine::Place(poses_[i].position, poses_[i].degrees, poses_[i].scale);
    const int parent = bones[i].parent;
    // Parents come earlier in the list, so theirs is already this pose's transform.
    transforms_[i] = parent == Bone::kNoParent ? local : transforms_[parent] * local;
  }
}

Affine Skeleton::BoneTransform(int bone) {
  WorkOutPose();
  return transforms_[bone];
}

void Skeleton::Draw(Painter& painter) {
  if (!rig_ || !skin_) return;
  WorkOutPose();
  const Affine toObject = Affine::Scaling(1 / pixelsPerUnit);
  for (const Piece& piece : skin_->pieces()) {
    // Each slot shows just the pieces of its present look.
    if (piece.look != looks_[piece.slot]) continue;
    const Affine& place = transforms_[rig_->slots[piece.slot]];
    if (!place.IsFlat()) painter.Draw(piece.picture, toObject * place, piece.tint);
  }
}

std::optional<Rect> Skeleton::DrawnArea() const {
  // The rig's fixed area, which spares working out a pose.
  return rig_ ? Affine::Scaling(1 / pixelsPerUnit).Bounds(rig_->area) : Rect{};
}

}  // namespace tovalin
