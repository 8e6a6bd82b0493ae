#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// Each particle draws its own value from between the two.
struct Between {
  float low = 0;
  float high = low;
};

// What an effect looks like. Lengths are in its object's units, angles in degrees.
struct ParticleStyle {
  std::vector<Picture> pictures;  // Each particle takes one of these, and one of the colours.
  std::vector<Color> colors = {Color{}};
  int burst = 0;       // Let go at once.
  float rate = 0;      // Let go each second after that,
  float duration = 0;  // for so long; 0 until stopped.
  Between lifetime{1};
  Between size{1};    // The longer side.
  float endSize = 1;  // As a share of `size`.
  Between speed;
  float direction = 90;
  float spread = 360;  // The whole width of the fan around `direction`.
  Vec2 area;           // The box in which particles begin.
  Vec2 gravity;
  float drag = 0;  // How quickly the first speed dies away, per second.
  Between tilt;
  Between spin;
  float fadeIn = 0;  // Shares of the lifetime.
  float fadeOut = 0.4f;
  bool playOnEnable = false;
};

// A burst or a stream of small pictures that move with their object. A particle's place follows
// from its age, so an effect costs nothing unless it is drawn. It follows game time in the world
// and real time on the canvas.
class Particles : public Drawable {
 public:
  explicit Particles(ParticleStyle style, int order = 0);

  // Does nothing while it is still letting particles go.
  void Play();
  void Restart();
  // Lets no more go; those in the air finish.
  void Stop();
  // Takes away at once those in the air too.
  void Clear();
  bool IsPlaying() const;

  void Draw(Painter& painter) override;

  ParticleStyle style;

 private:
  void OnEnable() override;
  void OnDisable() override;

  double Now() const;
  double Age() const { return Now() - *startedAt_; }
  void DrawParticle(Painter& painter, std::uint64_t number, float age) const;

  std::optional<double> startedAt_;
  double streamEnd_ = 0;  // Seconds after the start.
  std::uint64_t seed_ = 0;
};

}  // namespace tovalin
