// The tutorial's box, its speech bubbles and its fingers. Bubbles about the village stand in it;
// the others, and the fingers, stay by the control they are about, wherever the layout puts it.

#include <algorithm>
#include <optional>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Box.h"
#include "game/coats/windows/CatAddBtn.h"
#include "game/coats/windows/CatWindow.h"
#include "game/coats/windows/RareCatWin.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/money/Money.h"
#include "game/progression/capture/CaptureWindow.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/letters/LetterWindow.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/SpawnBoxClick.h"
#include "game/progression/tutorial/TutoTextBlank.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/village/TotalManager.h"
#include "game/village/development/BuildDescWin.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/NextToDo.h"
#include "game/village/development/QuickManager.h"
#include "game/village/development/ServiceQuickManager.h"
#include "game/village/development/SkillBlank.h"
#include "game/village/development/SkillDataList.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/facilities/FacilityIndex.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kBubbleWidth = 700;
constexpr float kTailLength = 30;
constexpr float kScreenMargin = 24;
constexpr float kOverMedallion = 56;  // The quick buttons' pictures stand out above them.
constexpr float kOverFinger = 180;
constexpr Vec2 kFingertip{-22, 84};  // From the middle of the finger's picture.
constexpr int kSkillTab = 2;         // Of the cat window.

// Where a bubble or a finger stands from its target. Only a finger stands at the left, pointing
// to the right.
enum class Side { Above, Below, Left };

struct Target {
  Object* object;
  Vec2 worldOffset = {};                    // For a thing of the village.
  bool whenEnabled = false;                 // Only while its control can be pressed.
  std::optional<Side> side = std::nullopt;  // Where it is other than the beacon's.
};

// Keeps a bubble or a finger by the first of its targets that is in sight, and its face hidden
// while none is, or while something that covers them is open.
class Beacon : public Component {
 public:
  std::vector<Target> targets;
  std::vector<Object*> hideWhile;
  Side side = Side::Above;
  Object* face = nullptr;
  Object* tail = nullptr;  // A bubble's, which points at the target.
  bool isFinger = false;
  float gap = 0;

 private:
  void OnLateFrame() override { face->SetActive(Chosen() != nullptr); }

  // Where the target is in this very frame, which matters when its window has just opened.
  void OnPose() override {
    const Target* target = Chosen();
    if (!target) return;
    if (Box* box = target->object->Get<Box>()) box->LayOut();
    const Rect area = AreaOf(*target);
    const Side from = target->side.value_or(side);
    isFinger ? PlaceFinger(area, from) : PlaceBubble(area, from);
    object().Get<Box>()->LayOut();
  }

  static bool InSight(const Object& object) {
    return object.IsActive() && !object.ScreenTransform().IsFlat();
  }

  const Target* Chosen() const {
    if (std::ranges::any_of(hideWhile, [](Object* cover) { return cover->IsActive(); })) {
      return nullptr;
    }
    for (const Target& target : targets) {
      if (!InSight(*target.object)) continue;
      const auto* control = target.object->Get<Control>();
      if (target.whenEnabled && control && !control->interactable) continue;
      return &target;
    }
    return nullptr;
  }

  // On the canvas.
  static Rect AreaOf(const Target& target) {
    const Object& object = *target.object;
    const float perUnit = Scene::PixelsPerCanvasUnit();
    if (object.space() == Space::World) {
      const Vec2 point =
          scene().camera().WorldToScreen(object.WorldPosition() + target.worldOffset);
      return Rect::Around(point / perUnit, {});
    }
    const Box* box = object.Get<Box>();
    const Rect pixels = object.ScreenTransform().Bounds(box ? box->Area() : Rect{});
    return {pixels.min / perUnit, pixels.max / perUnit};
  }

  static Vec2 Edge(const Rect& area, float inset, Side side) {
    switch (side) {
      case Side::Above:
        return {area.Center().x, area.max.y - inset};
      case Side::Below:
        return {area.Center().x, area.min.y + inset};
      case Side::Left:
        return {area.min.x + inset, area.Center().y};
    }
    return area.Center();
  }

  void PlaceFinger(const Rect& area, Side side) {
    const bool across = side == Side::Left;
    object().Get<Box>()->offset = Edge(area, 0.15f * (across ? area.Width() : area.Height()), side);
    object().rotation = side == Side::Above ? 180 : across ? -90 : 0;
  }

  void PlaceBubble(const Rect& area, Side side) {
    Box& box = *object().Get<Box>();
    const Vec2 size = box.size();
    const Vec2 point = Edge(area, -8 - gap, side);
    const float rise = size.y / 2 + kTailLength;
    const float half = size.x / 2 + kScreenMargin;
    const float x = std::clamp(point.x, half, std::max(half, Scene::CanvasSize().x - half));
    box.offset = {x, point.y + (side == Side::Above ? rise : -rise)};
    tail->Get<Box>()->offset.x = point.x - x;
  }
};

// A cat on a disc over the text, which asks the player for one thing at a time.
void BuildBox(Panel screen, Tutorial& tuto) {
  Panel box = screen.Stack().Cover().Named("box").Hidden();
  Object& veil = box.Veil().object();
  auto plate = box.Plate().Vertical().Width(880).Pad(56, 120, 56, 48).Gap(36).Pin(kCenter, {0, 60});
  plate.Portrait("ui/cat-happy", 190).Pin(kTop, {0, 10});
  tuto.tutoUIText = plate.Paragraph(Text::Heading).FontSize(44);
  tuto.tutoUIBtn = plate.Button("ok", Tone::Confirm).WithIcon("ui/check").Width(440).Says("OK");
  tuto.tutoUIOKText = tuto.tutoUIBtn->caption;

  tuto.tutoUI = &box.Add<Animator>(TimeBase::Real);
  tuto.tutoUI->State("Show", 0.35f)
      .Fade(veil, {{0, 0}, {0.25f, 1}})
      .Scale(plate.object(), {{0, 0.6f}, {0.35f, 1, Ease::OutBack}});
}

Widget<Image> AddTail(const Node& bubble, Side side) {
  auto tail = bubble.Icon("tutorial/tail").Size(72, 52);
  if (side == Side::Above) return tail.Pin(kBottom, {0, -kTailLength / 2 - 6});
  tail.object().rotation = 180;
  return tail.Pin(kTop, {0, kTailLength / 2 + 6});
}

Label* AddBubbleText(const Node& parent, float width) {
  auto surface = parent.Surface("tutorial/bubble").Width(width).Pad(40, 26);
  return surface.Paragraph().FontSize(38);
}

void AddPop(const Node& root, Object& face) {
  root.Add<Animator>(TimeBase::Real)
      .State("Pop", 0.3f)
      .Scale(face, {{0, 0.4f}, {0.3f, 1, Ease::OutBack}});
}

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a dozen are made, in reading order.
struct CanvasMark {
  std::vector<Target> targets;
  Side side = Side::Above;
  std::vector<Object*> hideWhile = {};
  float gap = 0;  // Further off the target, to make way for a finger.
};

TutoTextBlank* AddCanvasBubble(Panel screen, int number, CanvasMark mark) {
  Panel root = screen.Stack().Named("bubble-" + std::to_string(number)).Hidden();
  root.Pin(kBottomLeft);
  Panel face = root.Stack();
  auto& blank = root.Add<TutoTextBlank>();
  blank.text = AddBubbleText(face, kBubbleWidth);
  auto& beacon = root.Add<Beacon>();
  beacon.targets = std::move(mark.targets);
  beacon.hideWhile = std::move(mark.hideWhile);
  beacon.side = mark.side;
  beacon.gap = mark.gap;
  beacon.face = face;
  beacon.tail = AddTail(face, mark.side);
  AddPop(root, face.object());
  return &blank;
}

TutoTextBlank* AddWorldBubble(Scene& scene, int number, Vec2 place) {
  Panel root =
      Kit(scene).InWorld(*scene.Find("world-ui"), "bubble-" + std::to_string(number), place);
  root.Hidden();
  Panel face = root.Stack();
  auto& blank = root.Add<TutoTextBlank>();
  blank.text = AddBubbleText(face, kBubbleWidth);
  AddTail(face, Side::Above);
  root.Add<Animator>(TimeBase::Real)
      .State("Float", 2.4f)
      .Loop()
      .Scale(face.object(), {{0, 0.4f}, {0.3f, 1, Ease::OutBack}, {2.4f, 1}})
      .Move(face.object(), {{0.3f, {}}, {1.35f, {0, 10}}, {2.4f, {}}});
  return &blank;
}

Object* AddFinger(Panel screen, int number, CanvasMark mark) {
  Panel root = screen.Stack().Size(1, 1).Named("finger-" + std::to_string(number)).Hidden();
  root.Pin(kBottomLeft);
  Panel face = root.Stack().Size(1, 1);
  Object& ring = face.Icon("tutorial/ring", 150).Pin(kCenter).object();
  Object& finger = face.Icon("tutorial/finger").Size(132, 176).Pin(kCenter, -kFingertip).object();
  face.Add<Animator>(TimeBase::Real)
      .State("Point", 0.8f)
      .Loop()
      .Move(finger, {{0, {}}, {0.4f, {0, -30}, Ease::OutQuad}, {0.8f, {}, Ease::InQuad}})
      .Scale(ring, {{0, 0.55f}, {0.8f, 1.1f}})
      .Fade(ring, {{0, 1}, {0.8f, 0}});

  auto& beacon = root.Add<Beacon>();
  beacon.targets = std::move(mark.targets);
  beacon.hideWhile = std::move(mark.hideWhile);
  beacon.side = mark.side;
  beacon.face = face;
  beacon.isFinger = true;
  return root;
}

// Everything the tutorial hides, gives back and listens to.
void WireInterface(Scene& scene, Tutorial& tuto) {
  const Hud& hud = scene.Manager<Hud>();
  tuto.sideUI = hud.sideUI;
  tuto.catBtn = hud.cats.button;
  tuto.missionBtn = hud.side[static_cast<int>(SideButton::Missions)].button;
  tuto.buildBtn = hud.village.button;
  tuto.catDev2CtrlIcon = scene.Manager<Money>().pointText->object().parent();

  const auto& facility = scene.Manager<CtrlWindow>();
  tuto.skill1Btn = facility.skillList[DevTrack::Grade]->levelUpBtn;
  tuto.skill2Btn = facility.skillList[DevTrack::Stars]->levelUpBtn;
  tuto.ctrlXBtn = facility.x;

  const auto& build = scene.Manager<BuildDescWin>();
  tuto.build1Btn = build.buildBtn;
  tuto.buildDescXBtn = &build.x->object();

  const auto& cats = scene.Manager<CatWindow>();
  tuto.catXBtn = &cats.x->object();
  tuto.catInviteBtn = cats.catAddBtn[0]->btn;
  // The bar that carries the tabs goes with them, or it would stand empty.
  tuto.catWinToggles = {cats.toggle->toggles.front()->parent()};
  tuto.skillToggle = cats.toggle->toggles[kSkillTab];
  tuto.catRareXBtn = scene.Manager<RareCatWin>().x;
  tuto.devWinToggles = {scene.Manager<DevWindow>().toggle->toggles.front()->parent()};

  tuto.spawnUI = &scene.Manager<OutingManager>().spawnUI->object();
  tuto.holdDownBtnText = scene.Manager<QuickManager>().holdDownBtnText;
}

void BuildBubbles(Scene& scene, Panel screen, Tutorial& tuto) {
  const auto& quickBuild = *scene.Manager<ServiceQuickManager>().quickWin->quickBtn;
  const auto& quickLevel = *scene.Manager<QuickManager>().quickWin->quickBtn;
  const auto& build = scene.Manager<BuildDescWin>();
  const auto& cats = scene.Manager<CatWindow>();
  const auto& facility = scene.Manager<CtrlWindow>();
  Object* rare = scene.Manager<RareCatWin>().win;
  Object* buildWin = build.win;
  Object* facilityWin = facility.window;
  const Vec2 pool = map::FacilitySite(facility::kPool).position;
  const Vec2 overPool = pool + Vec2{0, 9.6f};
  const Vec2 overBox = map::kOutingBox + Vec2{0.6f, 6.4f};

  auto& bubbles = tuto.tutoBlank;
  bubbles[0] = AddCanvasBubble(
      screen, 0, {{{&quickBuild.object()}}, Side::Above, {buildWin, facilityWin}, kOverMedallion});
  bubbles[1] = AddCanvasBubble(
      screen, 1, {{{&quickLevel.object()}}, Side::Above, {facilityWin}, kOverMedallion});
  bubbles[2] = AddWorldBubble(scene, 2, map::kFreeLetter + Vec2{0, 10.4f});
  bubbles[3] = AddCanvasBubble(screen, 3,
                               {{{&cats.cat->object()}}, Side::Above, {facilityWin}, kOverFinger});
  bubbles[4] = AddCanvasBubble(
      screen, 4,
      {{{&cats.catAddBtn[0]->object()}}, Side::Below, {rare, cats.rareCatInfoWin}, kOverFinger});
  bubbles[5] = AddWorldBubble(scene, 5, overPool);
  // The camera follows the cat meanwhile, so this one keeps to the screen.
  Object& outingBox = scene.Manager<OutingManager>().spawnUI->object();
  bubbles[6] = AddCanvasBubble(screen, 6, {{{&outingBox, {0, 3.6f}}}, Side::Above});
  bubbles[7] = AddWorldBubble(scene, 7, overBox);
  bubbles[8] = AddWorldBubble(scene, 8, overPool);
  bubbles[9] = AddCanvasBubble(screen, 9, {{{facilityWin}}, Side::Above});
  bubbles[10] = AddCanvasBubble(screen, 10, {{{facilityWin}}, Side::Above});
  bubbles[11] = AddCanvasBubble(
      screen, 11, {{{&quickBuild.object()}}, Side::Above, {buildWin, facilityWin}, kOverMedallion});
}

void BuildFingers(Scene& scene, Panel screen, Tutorial& tuto) {
  const auto& quickBuild = *scene.Manager<ServiceQuickManager>().quickWin->quickBtn;
  const auto& quickLevel = *scene.Manager<QuickManager>().quickWin->quickBtn;
  const auto& build = scene.Manager<BuildDescWin>();
  const auto& cats = scene.Manager<CatWindow>();
  const CatAddBtn& firstKind = *cats.catAddBtn[0];
  const auto& facility = scene.Manager<CtrlWindow>();
  const auto& rows = facility.skillList;
  const auto& letters = scene.Manager<LetterManager>();
  Object& letter = *letters.letterList[LetterManager::kFree]->object().Find("free-letter");
  Object& pool = scene.Manager<TotalManager>().devCtrlList[facility::kPool]->object();
  Object* rare = scene.Manager<RareCatWin>().win;
  Object* facilityWin = facility.window;

  Object& level = rows[DevTrack::Level]->levelUpBtn->object();
  const auto pressable = [](const Button* button) {
    return Target{&button->object(), {}, /*whenEnabled=*/true};
  };
  const CanvasMark marks[Tutorial::kFingerCount] = {
      {{{&build.buildBtn->object(), {}, false, Side::Below}, {&quickBuild.object()}},
       Side::Left,
       {facilityWin}},
      {{{&quickLevel.object()}}, Side::Left, {facilityWin}},
      {{{&letters.letterWin->ButtonOf(LetterPanel::Free).object(), {}, false, Side::Below},
        {&letter, {0, -1.4f}}},
       Side::Above},
      {{{&cats.cat->object()}}, Side::Above, {facilityWin}},
      {{{&scene.Manager<RareCatWin>().x->object()}, {&firstKind.infoBtn->object()}},
       Side::Below,
       {cats.rareCatInfoWin}},
      {{{&firstKind.btn->object()}}, Side::Below, {rare, cats.rareCatInfoWin}},
      {{{&pool, {0, 1}}}, Side::Above, {facilityWin}},
      {{pressable(rows[DevTrack::Grade]->levelUpBtn), {&level}}, Side::Left},
      {{pressable(rows[DevTrack::Stars]->levelUpBtn), {&level}}, Side::Left},
  };
  for (int i = 0; i < Tutorial::kFingerCount; ++i)
    tuto.fingerList[i] = AddFinger(screen, i, marks[i]);
}

}  // namespace

void BuildTutorialGuide(Scene& scene) {
  auto& tuto = scene.Manager<Tutorial>();
  Panel screen = Kit(scene).Screen(Layer::Tutorial, "tutorial");
  scene.Manager<CaptureWindow>().tutoUI = screen;
  WireInterface(scene, tuto);
  BuildBubbles(scene, screen, tuto);
  BuildFingers(scene, screen, tuto);
  BuildBox(screen, tuto);
}

}  // namespace tovalin
