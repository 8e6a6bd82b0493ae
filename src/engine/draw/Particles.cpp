/*
 * Draws a particle effect without storing a single particle: each frame works out every one afresh
 * from the seed, its number and its age. The state is only the start time, the seed and the age at
 * which the stream ends. `Restart` sets all three, `Stop` moves the end forward so that particles
 * already born live on, and `Clear` forgets the start.
 */
#include "engine/draw/Particles.h"

#include <limits>

#include "base/Random.h"
#include "engine/Object.h"
#include "engine/draw/Painter.h"

namespace tovalin {

Particles::Particles(ParticleStyle style, int order) : style(std::move(style)) {
  this->order = order;
}

void Particles::Play() {
  // A running stream is left alone. A mere burst has its stream end at 0, so playing it again
  // restarts it.
  if (!startedAt_ || Age() >= streamEnd_) Restart();
}

void Particles::Restart() {
  startedAt_ = Now();
  streamEnd_ = style.rate <= 0      ? 0
               : style.duration > 0 ? style.duration
                                    : std::numeric_limits<double>::infinity();
  // Only the eye sees these numbers, so they are not taken from the game's own.
  const Vec2 place = WorldPosition();
  const auto stirred = static_cast<std::int64_t>(place.x * 7919 + place.y * 104729);
  // The old seed and the place take part, so that effects started in the same frame need not look
  // alike.
  seed_ = Random(seed_ + clock().frameCount() + stirred).Bits();
}

void Particles::Stop() {
  if (startedAt_) streamEnd_ = std::min(streamEnd_, Age());
}

void Particles::Clear() { startedAt_.reset(); }

bool Particles::IsPlaying() const { return startedAt_ && Age() < streamEnd_ + style.lifetime.high; }

void Particles::OnEnable() {
  if (style.playOnEnable) Restart();
}

void Particles::OnDisable() { Clear(); }

double Particles::Now() const {
  return clock().Now(object().space() == Space::Canvas ? TimeBase::Real : TimeBase::Game);
}

void Particles::Draw(Painter& painter) {
  if (!IsPlaying() || style.pictures.empty()) return;
  const double age = Age();
  for (int i = 0; i < style.burst; ++i) DrawParticle(painter, i, static_cast<float>(age));
  if (style.rate <= 0) return;

  // Only numbers that can still be alive are visited. At age 5, with a rate of 10 and lives of up
  // to 2 seconds, these are 30 to 49; had the stream ended at 4, they would stop at 39.
  const auto oldest =
      static_cast<std::uint64_t>(std::max(0.0, age - style.lifetime.high) * style.rate);
  const auto born = static_cast<std::uint64_t>(std::ceil(std::min(age, streamEnd_) * style.rate));
  for (std::uint64_t i = oldest; i < born; ++i) {
    DrawParticle(painter, style.burst + i,
                 static_cast<float>(age - static_cast<double>(i) / style.rate));
  }
}

void Particles::DrawParticle(Painter& painter, std::uint64_t number, float age) const {
  // The same seed gives the same particle in each frame only while the values are taken in the
  // same order. A new pick in the middle changes all that follow it.
  Random own(seed_ + number);
  const auto pick = [&own](Between range) { return own.Range(range.low, range.high); };
  const float life = age / pick(style.lifetime);
  if (life >= 1) return;

  const Vec2 start = own.PointIn(Rect::Around({}, style.area));
  const Vec2 heading = Vec2::Towards(style.direction + style.spread * (own.Value() - 0.5f));
  // With drag the speed dies away and the distance nears speed / drag: with a drag of 2, never
  // more than half the speed. Zero drag would divide by zero, hence the plain age.
  const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
  const Vec2 position =
      start + heading * pick(style.speed) * coasted + style.gravity * age * age / 2;

  const Picture picture = own.Pick(style.pictures);
  const float size = pick(style.size) * Lerp(1.0f, style.endSize, life);
  const float scale = size / std::max(picture.size().x, picture.size().y);
  const float tilt = pick(style.tilt);
  const float rotation = tilt + pick(style.spin) * age;

  Color tint = own.Pick(style.colors);
  // Fades are shares of the life, not seconds. With `fadeIn` at 0.2, a life of 0.05 gives a
  // quarter of the alpha, and a fade of 0 never reaches its division.
  if (life < style.fadeIn) tint.a *= life / style.fadeIn;
  if (1 - life < style.fadeOut) tint.a *= (1 - life) / style.fadeOut;
  painter.Draw(picture, Affine::Place(position, rotation, {scale, scale}), tint);
}

}  // namespace tovalin
