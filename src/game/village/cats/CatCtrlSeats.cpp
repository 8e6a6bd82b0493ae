#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"

// How a cat takes and leaves its seat at each facility.
namespace tovalin {
namespace {

using enum facility::Index;

// The cabinet's one compartment that needs no jump.
constexpr int kCabinetFloorSeat = 2;

}  // namespace

// Codes come in pairs, the even one for going in: 6 gives facility 6 / 2 = 3 and takes a seat, 7
// gives 7 / 2 = 3 as well and leaves it. A code outside the pairs sets the cat free to stroll.
void CatCtrl::ToDo() {
  if (toDoNum < 0 || toDoNum >= 2 * kCount) {
    isUsing = false;
    isWaiting = true;
    Around();
  } else if (toDoNum % 2 == 0) {
    TakeSeat(toDoNum / 2);
  } else {
    LeaveSeat(toDoNum / 2);
  }
}

void CatCtrl::TakeSeat(int facilityIndex) {
  const auto enjoy = [this](float approachSpeed) {
    isUsing = isSatisfied = true;
    speed = approachSpeed;
  };
  // Both times count from now: at the pool the cat starts its jump at once, sets off after 0.3
  // seconds and changes to the water pose at 1.38.
  const auto getThere = [this](std::string_view by, float after, std::string_view pose, float at) {
    SetAnim(Track::Body, by, Loop::Yes);
    SetNextAnim(Track::Body, pose, Loop::Yes, at);
    MoveAfter(after, pos);
  };

  switch (facilityIndex) {
    case kPool:
      isWaiting = false;
      enjoy(7.5f);
      getThere("Jump_Act", 0.3f, "Water_Act", 1.38f);
      break;
    case kSauna:
      isSatisfied = true;
      movement = pos;
      // `isUsing` and the lying pose wait for the arrival, in `ArriveAtSeat`, while the stay is
      // already started below.
      animNum = SeatAct::Rest;
      break;
    case kGrooming:
      enjoy(7);
      getThere("Jump_Act2", 0.2f, "Dirty_Act", 1.3f);
      break;
    case kCabinet:
      if (posNum == kCabinetFloorSeat) {
        enjoy(4.5f);
        getThere("Walk_Act", 0, "FrontLayDown_Act", 0.48f);
      } else {
        enjoy(8);
        getThere("Jump_Act2", 0.3f, "FrontLayDown_Act", 1.15f);
      }
      SetNextAnim(Track::Face, "Satisfied_Face", Loop::Yes, 1.3f);
      break;
    case kFishBowl:
      enjoy(5);
      movement = pos;
      SetAnim(Track::Body, "Walk_Act", Loop::Yes);
      catPosArrivedAct = [this] {
        SetAnim(Track::Body, posNum == 0 || posNum == 2 ? "Look_Act" : "Look_Act2", Loop::Yes);
        // Seats 2 and up face left. The flip also stores the side in `facingRight`, so
        // `TurnToTarget` keeps it while the cat stands still.
        if (posNum >= 2) FlipBody(false);
      };
      break;
    case kRestaurant:
      enjoy(10);
      getThere("Jump_Act2", 0.3f, "FrontLayDown_Act", 1.4f);
      break;
    case kMassage:
      speed = 5;
      movement = pos;
      catPosArrivedAct = [this] {
        isUsing = isSatisfied = true;
        SetAnim(Track::Body, "LayDownLeg_Act", Loop::Yes);
        FlipBody(true);
      };
      break;
    case kFishing:
      enjoy(6);
      MoveAfter(0.1f, pos);
      animNum = SeatAct::StartStay;
      return;
    default:  // The facility has brought the cat to its seat itself.
      break;
  }
  StartStay();
}

void CatCtrl::LeaveSeat(int facilityIndex) {
  tm->SetCusInOutAlert(facilityIndex, /*isIn=*/false, pos);
  isUsing = isSatisfied = false;
  // A stay that ran out while the game was paused may end before the seat was reached.
  catPosArrivedAct = nullptr;
  animNum = SeatAct::None;

  const auto walk = [this] { SetAnim(Track::Body, "Walk_Act", Loop::Yes); };
  const auto faceOff = [this] { anim->QueueStop(Track::Face, 0.5f); };

  switch (facilityIndex) {
    case kPool: {
      // Each higher seat number swims 0.35 seconds longer: seat 2 takes 2 * 0.35 + 1.2 = 1.9
      // seconds towards `outPos` before the jump to `inPos` begins.
      const float swim = posNum * 0.35f + 1.2f;
      speed = 5;
      movement = outPos;
      SetAnim(Track::Body, "Water_Act", Loop::Yes);
      SetNextAnim(Track::Body, "Jump_Act2", Loop::No, swim);
      MoveAfter(swim, inPos, 7.5f);
      break;
    }
    case kSauna:
      walk();
      break;
    case kGrooming:
      speed = 7;
      SetAnim(Track::Body, "LayDown_Act", Loop::Yes);
      SetNextAnim(Track::Body, "Jump_Act2", Loop::No, 0.5f);
      SetNextAnim(Track::Body, "Idle_Act", Loop::Yes, 2.5f);
      SetAnim(Track::Face, "Satisfied_Face", Loop::Yes);
      faceOff();
      MoveAfter(0.5f, outPos);
      break;
    case kCabinet:
      speed = 4;
      movement = outPos;
      faceOff();
      if (posNum == kCabinetFloorSeat) {
        walk();
      } else {
        SetAnim(Track::Body, "Jump_Act2", Loop::No);
        SetNextAnim(Track::Body, "Walk_Act", Loop::Yes, 1.4f);
      }
      break;
    case kRestaurant:
      speed = 2.5f;
      faceOff();
      SetAnim(Track::Body, "Jump_Act2", Loop::No);
      break;
    case kFishing:
      faceOff();
      [[fallthrough]];
    case kFishBowl:
    case kMassage:
      speed = kWalkSpeed;
      walk();
      break;
    default:
      speed = 5;
      faceOff();
      break;
  }
}

// A second call in the same visit does nothing, because the first has emptied `catOut`.
void CatCtrl::StartStay() {
  if (catOut) StartRoutine(std::move(catOut));
}

}  // namespace tovalin
