/*
 * Moves and zooms the village camera, by hand or by script, and turns taps on the world into
 * actions. Each frame handles the wheel first and then the pointer, whose press becomes a pinch, a
 * drag or a tap; a tap is sorted by the tags of the colliders under it. `movingFix` is the lock
 * between the two sides: while it is set, the player's zooming, panning, tapping and following
 * have no effect, and HandBack clears it. `isCtrling` narrows the pointer to collecting bubbles.
 */
#include "game/village/camera/CameraZoomMove.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/progression/letters/LetterClick.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/SpawnBoxClick.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/Tags.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/facilities/RazerPartyCtrl.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr float kHeightAboveGround = 10;
constexpr float kZoomPerPinchPixel = 0.01f;
constexpr float kZoomStepPerSpeed = 0.1f;
constexpr float kCentimetresPerInch = 2.54f;

constexpr int kMeowCount = 3;
constexpr int kPurr = 3;
// Out of ten collected bubbles, how many bring a cat's sound as well: by a tap, and while
// `isCtrling` is set.
constexpr int kMeowsInTenTaps = 2;
constexpr int kMeowsInTenWindowTaps = 4;

}  // namespace

void CameraZoomMove::FocusOn(Vec2 pos, bool uiOff) {
  // Stays set until FocusCancle or the end of another scripted move; the position below is not
  // fitted into `bound`.
  movingFix = true;
  SetUIOnOff(uiOff);
  object().position = pos;
}

void CameraZoomMove::FocusOn(Vec2 pos, int zoom, bool uiOff) {
  mainCam->size = Clamped(zoom);
  FocusOn(pos, uiOff);
}

void CameraZoomMove::FocusCancle() { HandBack(/*showUi=*/true); }

void CameraZoomMove::FocusCancle(float time) {
  After(time, [this] { FocusCancle(); });
}

void CameraZoomMove::MoveTowardTween(Vec2 pos, float zoom, float moveTime, bool lock, bool uiOff) {
  SetUIOnOff(uiOff);
  movingFix = lock;
  Tween::Move(object(), pos, moveTime);
  // Both tweens last equally long, so the end of the zoom stands for the end of the move. The
  // interface is shown again only if this call hid it.
  Tween::Zoom(*mainCam, Clamped(zoom), moveTime).OnComplete([this, uiOff] { HandBack(uiOff); });
}

Routine CameraZoomMove::MoveToward(Vec2 pos, float zoom, float speed, bool lock, bool uiOff) {
  SetUIOnOff(uiOff);
  movingFix = lock;
  zoom = Clamped(zoom);
  // This is a step for each physics step, not for each second: at speed 5 the size changes by up
  // to 0.5 a step.
  const float zoomStep = speed * kZoomStepPerSpeed;
  Vec2& position = object().position;
  // With no way to go the loop does not run, so the zoom has to be set here.
  if (position == pos) mainCam->size = zoom;
  while (position != pos) {
    co_await PhysicsStep();
    mainCam->size += std::clamp(zoom - mainCam->size, -zoomStep, zoomStep);
    position = MoveTowards(position, pos, speed * Clock::kPhysicsStep);
  }
  HandBack(uiOff);
}

void CameraZoomMove::SetUIOnOff(bool uiOff) {
  if (uiOff) ui->Play("Hide");
}

void CameraZoomMove::HandBack(bool showUi) {
  if (showUi) ui->Play("Show");
  movingFix = false;
}

int CameraZoomMove::CatSoundRandom() const { return random().Range(0, kMeowCount); }

void CameraZoomMove::Zoom(float increment) {
  if (movingFix) return;
  mainCam->size = Clamped(mainCam->size - increment);
  // A wider view could reach past `bound` from the same position, so it is fitted again.
  if (!follow) MoveScreenWherever(object().position);
}

void CameraZoomMove::MoveScreenWherever(Vec2 pos) {
  if (!movingFix) FollowScreenWherever(pos);
}

// Does not look at `movingFix`; callers check it first.
void CameraZoomMove::FollowScreenWherever(Vec2 pos) {
  const Vec2 pixels = mainCam->PixelSize().AsVec2();
  // `size` is half the view's height. On 1000 by 2000 pixels a size of 6 gives a half of 3 by 6,
  // so a bound from -10 to 10 across leaves the centre -7 to 7.
  const Vec2 half = Vec2{pixels.x / pixels.y, 1} * mainCam->size;
  const Vec2 low = bound.min + half;
  const Vec2 high = bound.max - half;
  object().position = {std::max(low.x, std::min(pos.x, high.x)),
                       std::max(low.y, std::min(pos.y, high.y))};
}

void CameraZoomMove::HoldStill() { heldStill_ = true; }

bool CameraZoomMove::DragCheck(Vec2 start, Vec2 currPos) const {
  const float dotsPerCentimetre = platform().graphics.DotsPerInch() / kCentimetresPerInch;
  // The threshold is a length on the glass, so it feels alike on every screen: at 254 dots per
  // inch, 0.5 cm is 50 pixels.
  return Distance(start, currPos) > dragThresholdCM * dotsPerCentimetre;
}

bool CameraZoomMove::IsPointerOverUIObject() const { return IsOverUi(input().pointer()); }

bool CameraZoomMove::IsOverUi(Vec2 pixel) const {
  return runtime().events().IsOverInterface(pixel);
}

void CameraZoomMove::OnFrame() {
  RazerPartyDistanceCheck();
  ZoomControlByMouse();
  ZoomMoveControlByTouch();
}

void CameraZoomMove::RazerPartyDistanceCheck() {
  if (tm->gsl->data.devCnt < facility::kLaserParty) return;
  const float across = Distance(object().position, razerParty->WorldPosition());
  // The height keeps the distance from falling to 0: right above the party it is 10, and 24 units
  // aside it is 26.
  razerParty->SoundSettingByDistance(std::hypot(across, kHeightAboveGround));
}

void CameraZoomMove::ZoomControlByMouse() {
  // Over a window the wheel belongs to its list.
  if (const float wheel = input().wheel(); wheel != 0 && !IsPointerOverUIObject()) {
    // Only the sign of the wheel counts; a positive turn widens the view by 1.
    Zoom(wheel > 0 ? -1 : 1);
  }
  // Needed even when the wheel rests: a camera that a script left outside `bound` is brought back
  // once the lock is off.
  MoveScreenWherever(object().position);
}

void CameraZoomMove::ZoomMoveControlByTouch() {
  const Input& hand = input();
  const bool inUse = hand.pressed() || hand.held() || hand.released();
  const bool onWorld = inUse && !IsPointerOverUIObject();
  // A hold lasts for one press at most.
  if (!hand.held()) heldStill_ = false;
  // Touching the interface at any moment of a press cancels its drag and marks it as the
  // interface's. Sliding back onto the world changes nothing until the next press.
  if (inUse && (!onWorld || hand.pressed())) {
    isDrag_ = false;
    clickedUI_ = !onWorld;
    dragStart_ = hand.pointer();
  }
  if (isCtrling) {
    isDrag_ = false;
    // Bubbles are taken on the press here, not on the release. A mouse has no touches, hence at
    // most one rather than exactly one.
    if (onWorld && hand.pressed() && hand.touches().size() <= 1) CollectUnderPress();
    return;
  }

  if (onWorld && hand.held() && !Pinch()) Drag();
  if (movingFix) return;
  if (onWorld && hand.released() && !clickedUI_) Release();
  // Must come after Release: the lift that ends a pinch has to find `possible_` still false, or it
  // would count as a tap.
  if (hand.touches().empty()) possible_ = true;
  if (follow) FollowScreenWherever(follow->WorldPosition());
}

void CameraZoomMove::CollectUnderPress() {
  follow = nullptr;
  for (const Collider* hit : Hits()) {
    auto* pop = hit->object().GetAbove<MoneyPop>();
    if (pop && hit->object().tag == tag::kBubble) Collect(*pop, kMeowsInTenWindowTaps);
  }
}

bool CameraZoomMove::Pinch() {
  const auto touches = input().touches();
  if (touches.size() != 2) return false;
  const Touch& a = touches[0];
  const Touch& b = touches[1];
  if (IsOverUi(a.position) || IsOverUi(b.position)) return false;

  isDrag_ = possible_ = false;
  // How far the fingers moved apart since the last frame: from 100 to 150 pixels gives 50, which
  // shrinks the size by 0.5.
  const float spread =
      Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
  Zoom(spread * kZoomPerPinchPixel);
  return true;
}

void CameraZoomMove::Drag() {
  const std::size_t fingers = input().touches().size();
  // One finger left over from a pinch may not drag until all are lifted. No fingers at all means a
  // mouse, which needs no such wait.
  if (clickedUI_ || fingers > 1 || (fingers == 1 && !possible_)) return;
  if (isDrag_) {
    // Keeps the grabbed point of the world under the pointer. A held view still counts as dragged,
    // so its release is no tap.
    if (!heldStill_) MoveScreenWherever(object().position + camOrigin_ - PointerInWorld());
  } else {
    isDrag_ = DragCheck(dragStart_, input().pointer());
    // Taken anew until the threshold is passed, so the view does not jump when the drag begins.
    camOrigin_ = PointerInWorld();
  }
}

void CameraZoomMove::Release() {
  // Cleared before the early returns, so that no drag outlives its release.
  const bool wasDrag = std::exchange(isDrag_, false);
  if (input().touches().size() > 1) return;
  // Comes before Tap, which may choose a new cat to follow.
  if (Step() != TutorialStep::FollowCat) follow = nullptr;
  if (wasDrag || !possible_) return;
  Tap();
}

void CameraZoomMove::Tap() {
  const CtrlParent* dev = nullptr;
  bool onlyFacilities = true;
  for (const Collider* hit : Hits()) {
    Object& target = hit->object();
    if (target.tag == tag::kFacility) {
      dev = target.GetAbove<CtrlParent>();
    } else {
      // Anything but a facility is dealt with at once, while the facility waits until all hits are
      // known, whatever their order.
      onlyFacilities = false;
      TapThing(target);
    }
  }
  // A tap that is meant for a seated cat or its bubble must not open the window as well.
  if (dev && onlyFacilities && !capturing) TapFacility(*dev);
}

void CameraZoomMove::TapThing(Object& target) {
  if (target.tag == tag::kCat) {
    if (auto* cat = target.GetAbove<CatCtrl>()) TapCat(*cat);
  } else if (capturing) {
    return;
  } else if (target.tag == tag::kBubble) {
    if (auto* pop = target.GetAbove<MoneyPop>()) TapBubble(*pop);
  } else if (target.tag == tag::kWorldUi) {
    if (target.GetAbove<SpawnBoxClick>()) return om->Open();
    if (auto* letter = target.GetAbove<LetterClick>()) lm->Open(letter);
  }
}

void CameraZoomMove::TapCat(CatCtrl& cat) {
  catSound->CatSound(cat.isSatisfied ? kPurr : CatSoundRandom());
  missionManager->MissionClearCheck(MissionCode::PetCat, cat.isSatisfied ? 1 : 0, 1);
  if (!capturing) return;
  camFocus->SetTrigger("Focus");
  // The view starts after the cat in this same frame, at the end of ZoomMoveControlByTouch.
  follow = &cat.object();
}

void CameraZoomMove::TapBubble(MoneyPop& pop) {
  if (Step() == TutorialStep::TapBubble) tuto->TutoCheck(TutorialStep::AwaitOuting);
  Collect(pop, kMeowsInTenTaps);
}

void CameraZoomMove::TapFacility(const CtrlParent& dev) {
  // Up to the farewell only the pool opens. The comparison relies on the order of the steps in the
  // enum.
  const bool isTaught = Step() <= TutorialStep::Farewell && dev.ctrlNumber == facility::kPool;
  if (IsFreePlay(Step()) || isTaught) ctrlWindow->Open(dev.ctrlNumber, /*sound=*/true);
}

void CameraZoomMove::Collect(MoneyPop& pop, int meowsInTen) {
  mpm->ClickMoneyPop(pop.WorldPosition(), &pop);
  missionManager->MissionClearCheck(MissionCode::CollectBubble, 0, 1);
  if (random().Range(0, 10) < meowsInTen) catSound->CatSound(CatSoundRandom());
}

const std::vector<Collider*>& CameraZoomMove::Hits() {
  // The buffer is shared by all callers, so nothing done while looping over the result may call
  // Hits again.
  scene().CollidersAt(PointerInWorld(), hits_, Collider::kTappable);
  return hits_;
}

Vec2 CameraZoomMove::PointerInWorld() const { return mainCam->ScreenToWorld(input().pointer()); }

float CameraZoomMove::Clamped(float zoom) const {
  return std::clamp<float>(zoom, zoomInMin, zoomOutMax);
}

TutorialStep CameraZoomMove::Step() const { return tm->gsl->data.tutoNum; }

}  // namespace tovalin
