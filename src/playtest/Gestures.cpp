/*
 * Turns gestures into input events spread over game frames. Single events go through `Send`, which
 * offers them to a showing ad first, while drags and pinches go through `Perform`, which moves
 * several pointers together.
 */
#include "playtest/Gestures.h"

#include "desktop/sdl/SdlGraphics.h"
#include "playtest/HeadlessGame.h"

namespace tovalin {
namespace {

using Kind = InputEvent::Kind;

constexpr int kStrokeFrames = SimulatedClock::kFramesPerSecond / 2;
constexpr float kClosestFingers = 80;

// One pointer's way across the screen.
struct Stroke {
  int finger;
  Vec2 from;
  Vec2 to;
};

// The events of the strokes are pushed together before each frame, so two fingers move in step.
void Perform(HeadlessGame& game, std::initializer_list<Stroke> strokes) {
  const auto frame = [&](Kind kind, float progress) {
    for (const Stroke& stroke : strokes) {
      game.runtime().input().Push({.kind = kind,
                                   .position = Lerp(stroke.from, stroke.to, progress),
                                   .finger = stroke.finger});
    }
    game.RunFrame();
  };
  frame(Kind::Press, 0);
  for (int step = 1; step <= kStrokeFrames; ++step) {
    frame(Kind::Move, static_cast<float>(step) / kStrokeFrames);
  }
  frame(Kind::Release, 1);
}

Vec2 Center(HeadlessGame& game) { return game.graphics().ScreenSize().AsVec2() / 2; }

}  // namespace

void Send(HeadlessGame& game, InputEvent event) {
  if (!game.OfferToAd(event)) game.runtime().input().Push(std::move(event));
  game.RunFrame();
}

// Press and release each run a frame of their own, so even 0 seconds spans two frames.
void Hold(HeadlessGame& game, Vec2 point, double seconds) {
  const Vec2 position = game.graphics().ToScreen(point);
  Send(game, {.kind = Kind::Press, .position = position});
  game.Wait(seconds);
  Send(game, {.kind = Kind::Release, .position = position});
}

void Drag(HeadlessGame& game, Vec2 from, Vec2 to) {
  Perform(game,
          {{InputEvent::kMouse, game.graphics().ToScreen(from), game.graphics().ToScreen(to)}});
}

void TurnWheel(HeadlessGame& game, int steps) {
  for (int step = 0; step < std::abs(steps); ++step) {
    Send(game, {.kind = Kind::Wheel, .position = Center(game), .wheel = steps > 0 ? -1.0f : 1.0f});
  }
}

// `pixels` is the change in the distance between the fingers, which never get closer than 80. For
// 100 they go from 80 to 180 apart; for -100, from 180 to 80.
void Pinch(HeadlessGame& game, float pixels) {
  const Vec2 center = Center(game);
  const Vec2 from{0, (kClosestFingers + std::max(0.0f, -pixels)) / 2};
  const Vec2 to = from + Vec2{0, pixels / 2};
  Perform(game, {{0, center - from, center - to}, {1, center + from, center + to}});
}

}  // namespace tovalin
