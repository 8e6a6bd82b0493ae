/*
 * Runs tweens, each a shared State that the Tween handles and the playing list point to. Make
 * lists a new one at once; each frame Tweens::Advance moves the listed ones on, and State::Advance
 * counts laps and has Show set the value. A sequence is a State without getter or setter whose
 * Show drives its parts, so these need no place in the list.
 */
#include "engine/motion/Tween.h"

#include <optional>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/draw/Drawable.h"

namespace tovalin {

// A tween of one number uses only x.
struct Tween::State {
  struct Part {
    float start;
    std::shared_ptr<State> tween;
    bool finished = false;
  };

  void Advance(float seconds);
  void Finish();
  void Show(float time);
  void Rewind();
  Vec2 Start();
  // Relative to the start value as first read, not to the value of the moment.
  Vec2 End() { return relative ? Start() + to : to; }
  // The length of one lap. From 2 to 10 at 4 units per second it is 2 seconds. With SpeedBased,
  // asking for it already fixes the start value.
  float Length() { return speedBased ? Distance(Start(), End()) / pace : pace; }
  bool IsLastLap() const { return loops != kForever && lap + 1 >= loops; }

  Handle<const Tracked> target;
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
  std::optional<Vec2> from;
  Vec2 to;
  // For a sequence, its length so far, which Insert extends.
  float pace = 0;  // Seconds, or units per second.
  std::vector<Part> parts;
  float lastAppendedAt = 0;

  Ease ease = Ease::OutQuad;
  TimeBase timeBase = TimeBase::Game;
  Looping looping = Looping::Restart;
  int loops = 1;
  bool relative = false;
  bool speedBased = false;
  std::function<void()> onRewind;
  std::function<void()> onComplete;

  // Within the present lap, not since the start.
  float elapsed = 0;
  int lap = 0;
  bool playing = false;
  // Whether Tweens holds it in its list, which may still be so for a while after it stopped.
  bool listed = false;
};

// Read once and then kept, so further laps and restarts begin from the same value. Retarget is
// what replaces it.
Vec2 Tween::State::Start() {
  if (!from) from = get();
  return *from;
}

void Tween::State::Advance(float seconds) {
  const float length = Length();
  // Time beyond a lap carries over: with a length of 1, 0.9 elapsed and a step of 0.3, the first
  // lap is shown at its end and the second at 0.2.
  for (elapsed += seconds; elapsed >= length; elapsed -= length) {
    // Without the check for a zero length, an endless tween would never leave this loop.
    if (IsLastLap() || length <= 0) return Finish();
    // Comes before the lap is counted, so that the end is shown in this lap's direction and the
    // remaining parts of a sequence finish.
    Show(length);
    ++lap;
    for (Part& part : parts) part.finished = false;
  }
  Show(elapsed);
}

void Tween::State::Finish() {
  // Cleared before the callback, so that a Restart from within onComplete stays in force.
  playing = false;
  // The end of the present lap: with Yoyo and two loops that lap runs backwards and ends on the
  // start value.
  Show(Length());
  if (onComplete) onComplete();
}

void Tween::State::Show(float time) {
  if (!target) return;
  const float length = Length();
  const bool backwards = looping == Looping::Yoyo && lap % 2 == 1;
  if (set) {
    // Without a length it goes straight to the end, and nothing is divided by zero.
    const float share = length > 0 ? time / length : 1;
    // A backwards lap retraces the same curve. At exactly 1 the end value itself is set, free of
    // rounding.
    const float way = Eased(ease, backwards ? 1 - share : share);
    set(way == 1 ? End() : Lerp(Start(), End(), way));
  }
  for (Part& part : parts) {
    if (part.finished || time < part.start) continue;
    // A part that starts at 1 and lasts 0.5 is shown at 0.2 when time is 1.2, and finished at 1.6.
    // The mark makes its onComplete run once a lap and leaves its value alone afterwards.
    part.finished = time >= part.start + part.tween->Length();
    part.finished ? part.tween->Finish() : part.tween->Show(time - part.start);
  }
}

void Tween::State::Rewind() {
  elapsed = 0;
  lap = 0;
  for (Part& part : parts) part.finished = false;
  // Called before the first value is shown, so a Retarget in it takes effect at once.
  if (onRewind) onRewind();
  Show(0);
}

Tween Tween::Make(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                  Vec2 to, float seconds) {
  Tween tween;
  tween.state_ = std::make_shared<State>(State{
      .target = &target, .get = std::move(get), .set = std::move(set), .to = to, .pace = seconds});
  // Only lists it. No value is read or set yet, so With, Relative and the like can still be
  // chained.
  Runtime::Current().tweens().Play(tween.state_);
  return tween;
}

Tween Tween::Value(const Tracked& target, float from, float to, float seconds,
                   std::function<void(float)> set) {
  return Make(
      target,
      [from] {
        return Vec2{from, 0};
      },
      [set = std::move(set)](Vec2 value) { set(value.x); }, {to, 0}, seconds);
}

// The field is held by reference while only the target is checked for being alive, so the field
// must live as long as the target.
Tween Tween::OfField(const Tracked& target, float& field, float to, float seconds) {
  return Make(
      target,
      [&field] {
        return Vec2{field, 0};
      },
      [&field](Vec2 value) { field = value.x; }, {to, 0}, seconds);
}

Tween Tween::OfField(const Tracked& target, Vec2& field, Vec2 to, float seconds) {
  return Make(
      target, [&field] { return field; }, [&field](Vec2 value) { field = value; }, to, seconds);
}

Tween Tween::Move(Object& object, Vec2 worldPosition, float seconds) {
  return Make(
      object, [&object] { return object.WorldPosition(); },
      [&object](Vec2 value) { object.SetWorldPosition(value); }, worldPosition, seconds);
}

Tween Tween::MoveLocalY(Object& object, float y, float seconds) {
  return OfField(object, object.position.y, y, seconds);
}

Tween Tween::Scale(Object& object, Vec2 scale, float seconds) {
  return OfField(object, object.scale, scale, seconds);
}

Tween Tween::Fade(Object& object, float opacity, float seconds) {
  return OfField(object, object.opacity, opacity, seconds);
}

Tween Tween::Fade(Drawable& drawable, float alpha, float seconds) {
  return OfField(drawable, drawable.color.a, alpha, seconds);
}

Tween Tween::Zoom(Camera& camera, float size, float seconds) {
  return OfField(camera, camera.size, size, seconds);
}

Tween Tween::Sequence(const Tracked& target) { return Make(target, {}, {}, {}, 0); }

Tween& Tween::Append(const Tween& next) {
  // The sequence's length so far is where the next part begins. Append 1 second, join 2, append 1:
  // they start at 0, 0 and 2, and the whole lasts 3.
  return Insert(state_->lastAppendedAt = state_->pace, next);
}
Tween& Tween::Join(const Tween& beside) { return Insert(state_->lastAppendedAt, beside); }

Tween& Tween::Insert(float at, const Tween& part) {
  // Takes it off the playing list at the next Tweens::Advance; from now on the sequence's clock
  // moves it.
  part.state_->playing = false;
  state_->parts.push_back({at, part.state_});
  // Measured now, so whatever changes the part's length must be set before it is added.
  state_->pace = std::max(state_->pace, at + part.state_->Length());
  return *this;
}

Tween& Tween::With(Ease ease) {
  state_->ease = ease;
  return *this;
}

Tween& Tween::Loop(int times, Looping looping) {
  state_->loops = times;
  state_->looping = looping;
  return *this;
}

Tween& Tween::InRealTime() {
  state_->timeBase = TimeBase::Real;
  return *this;
}

Tween& Tween::Relative() {
  state_->relative = true;
  return *this;
}

Tween& Tween::SpeedBased() {
  state_->speedBased = true;
  return *this;
}

Tween& Tween::Retarget(float from, float to, float secondsOrSpeed) {
  state_->from = {from, 0};
  state_->to = {to, 0};
  state_->pace = secondsOrSpeed;
  // The new end is absolute. SpeedBased stays as it was and decides how the third number is read.
  state_->relative = false;
  return *this;
}

Tween& Tween::OnRewind(std::function<void()> call) {
  state_->onRewind = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  state_->onComplete = std::move(call);
  return *this;
}

void Tween::Restart() {
  if (!state_ || !state_->target) return;
  // Played before it is rewound, so that a Stop from within onRewind holds.
  Runtime::Current().tweens().Play(state_);
  state_->Rewind();
}

void Tween::Complete() {
  if (IsPlaying()) state_->Finish();
}

void Tween::Stop() {
  // Leaves the value where it is and does not call onComplete.
  if (state_) state_->playing = false;
}

bool Tween::IsPlaying() const { return state_ && state_->playing && state_->target; }

void Tweens::Play(const std::shared_ptr<Tween::State>& tween) {
  tween->playing = true;
  // One that was stopped and restarted between two frames is still listed and must not be added
  // twice, or it would run at double speed.
  if (!std::exchange(tween->listed, true)) playing_.push_back(tween);
}

void Tweens::Advance(const Clock& clock) {
  const auto plays = [](const Tween::State& tween) { return tween.playing && tween.target; };
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    Tween::State& tween = *playing_[i];
    if (plays(tween)) tween.Advance(clock.Delta(tween.timeBase));
  }
  // Checked again after all callbacks. Clearing the mark along with the removal lets a later Play
  // list the tween anew.
  std::erase_if(playing_, [&](const auto& tween) { return !(tween->listed = plays(*tween)); });
}

}  // namespace tovalin
