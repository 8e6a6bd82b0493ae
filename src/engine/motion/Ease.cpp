/*
 * Turns a share of time into a share of the way. The curves are written as slow starts, and Out
 * and InOut derive the other forms by mirroring them. Eased handles both ends itself, so the
 * curves are only asked about times strictly between 0 and 1.
 */
#include "engine/motion/Ease.h"

#include "base/Vec2.h"

namespace tovalin {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }

// Negative early on, so Out(Back) passes 1 before it settles.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kTau / 0.3f); }

// A fall and three ever smaller hops, all on the same parabola.
float Bounce(float t) {
  struct Arc {
    float end, peakAt, peak;
  };
  // Neighbouring arcs meet at 1, the floor: 0 + 1 * 1, then 0.75 + 0.5 * 0.5.
  constexpr Arc kArcs[] = {
      {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
  // For t = 0.5 time is 1.375, in the second arc: 0.75 + 0.125 * 0.125 = 0.765625. As t is below
  // 1, time stays below 2.75 and the search ends within the table.
  const float time = t * 2.75f;
  const Arc* arc = kArcs;
  while (time >= arc->end) ++arc;
  return arc->peak + Quad(time - arc->peakAt);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact, which Elastic alone would miss slightly at 0; Step gets its jump from
  // the next line.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::Step:       return 0;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutQuint: return InOut(Quint, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce:  return Bounce(t);
  }
  // clang-format on
  return t;
}

}  // namespace tovalin
