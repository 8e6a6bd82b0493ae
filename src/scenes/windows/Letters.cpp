// The three letters with their birds, and the window in which they are read.

#include "engine/Collider.h"
#include "engine/motion/Animator.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/letters/LetterWindow.h"
#include "game/village/Depth.h"
#include "game/village/camera/Tags.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"
#include "scenes/windows/AdButton.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

// Ties a panel to its timer. The table is read by panel, while the finished letters are stored by
// `timer`, so the two orders need not agree.
struct LetterLook {
  const char* name;  // Of its drawing, its panel and its object in the village.
  LetterManager::Timer timer;
  Vec2 place;
  Color glow;
};

// By `LetterPanel`.
constexpr LetterLook kLooks[] = {
    {"free-letter", LetterManager::kFree, map::kFreeLetter, Color::Hex(0xfde0d8)},
    {"ad-letter", LetterManager::kAd, map::kAdLetter, Color::Hex(0xd6ebfb)},
    {"package-letter", LetterManager::kPackage, map::kPackageLetter, Color::Hex(0xe4d9fa)},
};

constexpr Vec2 kPerch{0, 3.1f};         // Where the bird's feet are, above the letter's place.
constexpr Vec2 kOutOfSight{16, 22};     // From where it comes.
constexpr float kCarriedScale = 0.42f;  // A letter is drawn for the window.
// Corners relative to the perch: 3.4 units wide and 4.9 high, reaching further down than up
// because the letter hangs below the feet.
constexpr Rect kTapArea{{-1.7f, -2.7f}, {1.7f, 2.2f}};
constexpr float kFlightSeconds = 0.9f;

std::string ArtOf(const LetterLook& look) { return std::string("letters/") + look.name; }

// It faces left, with its feet on the origin.
Animator& AddBird(Object& parent) {
  Object& bird = AddProp(parent, Art("letters/bird"), {}, 0);
  // A child of the bird, so it follows when the whole bird nods in "Idle".
  Object& wing = AddProp(bird, Art("letters/wing"), {0.15f, 0.95f}, 0);
  auto& animator = bird.Add<Animator>();
  // The last key repeats the first, 65 degrees, so the loop closes without a jump. In "Idle" the
  // bird likewise returns to 0 after a short nod that starts at 2.2 seconds.
  animator.State("Flying", 0.36f).Loop().Rotate(wing, {{0, 65}, {0.18f, -15}, {0.36f, 65}});
  animator.State("Idle", 3).Loop().Rotate(bird, {{2.2f, 0}, {2.45f, 14}, {2.7f, 0}});
  return animator;
}

// The bird hovers with the letter hanging from its feet, which can be tapped only then.
void AddCourierStates(LetterClick& click, Object& courier, Object& load, Object& tapArea) {
  // Makes a callback for a clip. It holds the click by reference, and the pose by value since
  // `pose` is gone once this returns.
  const auto bird = [&click](LetterClick::BirdPose pose) {
    return [&click, pose] { click.SetBirdAnim(pose); };
  };
  using enum LetterClick::BirdPose;
  // `click.anim` must be set before this function is called.
  Animator& anim = *click.anim;
  // Move keys are offsets from the perch, so an empty one means hovering there. The tap area is
  // off during the flight, and "Letter" switches it on once the bird has arrived.
  anim.State("Arrive", kFlightSeconds)
      .Hide(tapArea)
      .Move(courier, {{0, kOutOfSight}, {kFlightSeconds, {}, Ease::OutQuad}})
      .Fade(courier, {{0, 0}, {0.2f, 1}})
      .Rotate(load, {{0, 30}, {kFlightSeconds, 0}})
      .Then("Letter");
  // Begins where "Arrive" ends, with the courier at the perch and the load upright. It also sets
  // the pose and shows the load itself, so it does not depend on the state before it.
  anim.State("Letter", 1.6f)
      .Loop()
      .At(0, bird(Flying))
      .Show(load)
      .Show(tapArea)
      .Move(courier, {{0, {}}, {0.8f, {0, 0.35f}}, {1.6f, {}}})
      .Rotate(load, {{0, 0}, {0.4f, -6}, {1.2f, 6}, {1.6f, 0}});

  constexpr Vec2 kLanded{0, -0.75f};
  // Tapping stops at once. The letter is gone by 0.3 seconds, the bird starts down at 0.2 while it
  // still shrinks, and the pose changes to perched on landing at 0.6.
  anim.State("End", 0.6f)
      .Hide(tapArea)
      .Scale(load, {{0, 1}, {0.3f, 0, Ease::InBack}})
      .Move(courier, {{0.2f, {}}, {0.6f, kLanded}})
      .At(0.6f, bird(Perched));
  // Takes up at once the pose in which "End" finishes: landed, perched, without a letter and not
  // tappable.
  anim.State("Idle_Stand")
      .At(0, bird(Perched))
      .Hide(load)
      .Hide(tapArea)
      .Move(courier, {{0, kLanded}});
}

LetterClick* BuildLetter(Object& parent, LetterPanel panel) {
  const LetterLook& look = kLooks[static_cast<int>(panel)];
  Object& root = parent.AddChild({}, look.place);
  // The package letter's bird stays on between deliveries, and has a box of its own to sit on.
  const char* ground = panel == LetterPanel::Package ? "letters/pillar-box" : "letters/shadow";
  AddProp(root, Art(ground), {}, DepthAt(look.place.y));

  Object& courier = root.AddChild({}, kPerch);
  // Groups the bird and its load so that they sort as one against the world. The depths of 0
  // inside only matter among the courier's own parts.
  courier.Add<SortingGroup>(Kit::kWorldInterfaceOrder);
  Object& load = AddProp(courier, Art(ArtOf(look)), {0, 0.15f}, 0);
  load.SetScale(kCarriedScale);
  // A child of the root and not of the courier, so the area stays still while the bird bobs by
  // 0.35 units.
  Object& tapArea = root.AddChild(look.name, kPerch);
  tapArea.tag = tag::kWorldUi;
  tapArea.Add<Collider>(kTapArea);

  auto& click = root.Add<LetterClick>();
  click.letterNum = panel;
  click.birdAnim = &AddBird(courier);
  click.anim = &root.Add<Animator>();
  AddCourierStates(click, courier, load, tapArea);
  return &click;
}

void AddPicture(const Node& page, const LetterLook& look) {
  Panel stage = page.Stack().Height(420);
  stage.Icon("ui/disc", 420).Tint(look.glow);
  Object& rays = stage.Icon("ui/rays", 420).Tint(palette::kWhite.WithAlpha(0.6f)).object();
  Object& letter = stage.Icon(ArtOf(look), 330).At(kCenter, {0, 14}).object();
  // Both tracks end on the value they start with, so the 2.4 second loop runs on smoothly.
  stage.Add<Animator>(TimeBase::Real)
      .State("Float", 2.4f)
      .Loop()
      .Scale(rays, {{0, 1}, {1.2f, 0.92f}, {2.4f, 1}})
      .Rotate(letter, {{0, -4}, {1.2f, 4}, {2.4f, -4}});
}

Widget<Button> AddCollectButton(const Node& page, LetterPanel panel) {
  // The ad letter is collected through an ad button, of which only the button is returned, so
  // BuildPanel can treat all panels alike.
  if (panel == LetterPanel::Ad) return AddAdButton(page, AdSlot::Letter).button;
  return page.Button("collect");
}

void BuildPanel(const Window& frame, LetterManager& letters, LetterPanel panel) {
  const int i = static_cast<int>(panel);
  // `letterWin` is dereferenced, so it must be set before any panel is built.
  LetterWindow& view = *letters.letterWin;
  Panel page = frame.body.Column(24).Named(kLooks[i].name).Hidden();
  view.letterWinList[i] = page;
  // Each panel brings its own title, which stands where the window's would.
  letters.texts[i] = page.Label(Text::Title).Size(620, 84).Pin(kTop, {0, 66});

  AddPicture(page, kLooks[i]);
  page.Paragraph().Says("LetterDesc" + std::to_string(i));
  view.letterMoneyText[i] = page.Card().Width(560).Label(Text::Reward).FontSize(64);
  view.getMoneyBtn[i] = AddCollectButton(page, panel).Size(560, 128);
  // Titles fill the first kLetterCount entries and button captions the next ones. With three
  // letters, the ad panel at 1 has its title at 1 and its caption at 4.
  letters.texts[kLetterCount + i] = view.getMoneyBtn[i]->caption;
}

}  // namespace

void BuildLetters(Scene& scene) {
  BuildParade(scene);

  auto& letters = scene.Manager<LetterManager>();
  Window frame = Kit(scene).Popup("letter", Layer::Windows);
  letters.letterWin = &frame.Add<LetterWindow>();
  letters.letterWin->bg = frame.backdrop;
  letters.letterWin->x = frame.close;
  for (int i = 0; i < kLetterCount; ++i) {
    // Stored by timer, unlike the panels, texts and buttons, which go by `i`. The "world-ui"
    // object must already exist, since the result of Find is dereferenced.
    letters.letterList[kLooks[i].timer] = BuildLetter(*scene.Find("world-ui"), LetterPanel{i});
    BuildPanel(frame, letters, LetterPanel{i});
  }
}

}  // namespace tovalin
