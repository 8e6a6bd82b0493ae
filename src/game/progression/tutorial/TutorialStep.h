#pragma once

#include "base/cloud/TutorialStep.h"

// What the game makes of how far the tutorial has come.

namespace tovalin {

// Finished outings are stored, and the button of the away reward can show.
constexpr bool KeepsOutings(TutorialStep step) { return step > TutorialStep{20}; }

// Time away counts and every facility can be opened.
constexpr bool IsFreePlay(TutorialStep step) { return step > TutorialStep{50}; }

// The mailbox's reward for finishing the tutorial is open.
constexpr bool OpensTutorialReward(TutorialStep step) { return step > TutorialStep{998}; }

// Cats only take a short dip in the pool.
constexpr bool HurriesCats(TutorialStep step) { return step < TutorialStep{99}; }

}  // namespace tovalin
