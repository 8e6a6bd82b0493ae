#pragma once

namespace tovalin {

// How far the tutorial has come. The numbers are stored, and are compared by their order.
enum class TutorialStep : int {
  InviteCat = -5,  // A side step between `MeetRareCat` and `CatArrived`.
  Welcome = -1,
  BuildFirst = 0,
  FirstBuilt = 1,
  QuickLevelUp = 2,
  CollectLetter = 3,
  OpenCatWindow = 4,
  MeetRareCat = 5,
  CatArrived = 6,
  TapBubble = 7,
  AwaitOuting = 8,
  FollowCat = 9,
  CollectOuting = 10,
  OutingCollected = 11,
  BuildSecond = 12,
  OpenForGrade = 13,
  TakeGrade = 14,
  OpenForStar = 15,
  TakeStar = 16,
  Farewell = 17,
  Finished = 999,
};

// The steps above, and no other number: a record with another leaves the village without its
// interface.
constexpr bool IsTutorialStep(TutorialStep step) {
  return step == TutorialStep::InviteCat || step == TutorialStep::Welcome ||
         step == TutorialStep::Finished ||
         (step >= TutorialStep::BuildFirst && step <= TutorialStep::Farewell);
}

}  // namespace tovalin
