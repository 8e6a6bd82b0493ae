#pragma once

#include "platform/InputEvent.h"

namespace tovalin {

class HeadlessGame;

// What a player's hand does, as real input events over the frames that it takes. Points are the
// window's pixels from its top left.

void Send(HeadlessGame& game, InputEvent event);

// A press and its release; for no time at all, in the next frame.
void Hold(HeadlessGame& game, Vec2 point, double seconds);
void Drag(HeadlessGame& game, Vec2 from, Vec2 to);

// At the centre of the screen. Positive zooms in.
void TurnWheel(HeadlessGame& game, int steps);
void Pinch(HeadlessGame& game, float pixels);

}  // namespace tovalin
