// The mailbox of rewards with its icon, and the review button beside it.

#include "engine/Scene.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/online/mail/MailViews.h"
#include "game/online/mail/ZUVMailManager.h"
#include "game/online/prompts/ZUVReviewManager.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kPopSeconds = 0.35f;

void BuildMailWindow(Scene& scene, ZUVMailManager& mail) {
  Window frame = Kit(scene).Popup("mail", Layer::Windows);
  // Two components share the popup: `win` takes the backdrop, the close button and the burst,
  // while `view` takes the texts and the collect button.
  auto& win = frame.Add<ZUVMailWin>();
  auto& view = frame.Add<ZUVRewardGetWin>();
  mail.mailWin = &win;
  mail.rgw = &view;
  win.bg = frame.backdrop;
  win.xBtn = frame.close;
  view.title = frame.title;

  const Panel body = frame.body.Gap(24);
  auto letter = body.Card(palette::kCream).Vertical().Pad(30, 26).Gap(14);
  letter.Portrait("ui/gift", 180);
  view.reward = letter.Label(Text::Reward).FontSize(64);
  // Belongs to the upper card, so the gems and stars come from around the gift.
  win.openParticle = letter.Burst({"ui/gem", "ui/star"});

  auto note = body.Card().Vertical().Pad(30, 22).Gap(10);
  view.descTitle = note.Paragraph(Text::Heading);
  view.desc = note.Paragraph(Text::Quiet);

  const auto take = body.Button("collect").WithIcon("ui/gem").Size(520, 136);
  view.rewardGetBtn = take;
  view.btnText = take->caption;
}

// The heart bobs while the review can earn its reward, and shrinks away once it has.
void BuildReviewButton(ZUVReviewManager& review, const HudButton& way) {
  review.reviewBtn = way.button;
  Object& button = way.button->object();
  Object& heart = way.button->icon->object();
  // Show and Hide scale the whole button, while Beat scales only the heart inside it. The bobbing
  // therefore never overwrites the button's own scale.
  auto& animator = button.Add<Animator>(TimeBase::Real);
  animator.State("Idle");
  // The pop takes 0.35 of the 1.2 seconds, which leaves a rest of 0.85 before the first beat.
  animator.State("Show", 1.2f)
      .Scale(button, {{0, 0}, {kPopSeconds, 1, Ease::OutBack}})
      .Then("Beat");
  // The heart swells to 1.18 by 0.15 seconds, is back at 1 by 0.4 and rests until the loop
  // restarts at 1.4.
  animator.State("Beat", 1.4f)
      .Scale(heart, {{0, 1}, {0.15f, 1.18f, Ease::OutQuad}, {0.4f, 1, Ease::InOutQuad}})
      .Loop();
  // The button is hidden only at the end of the clip, as hiding it at 0 would make the shrinking
  // invisible.
  animator.State("Hide", kPopSeconds)
      .Scale(button, {{0, 1}, {kPopSeconds, 0, Ease::InBack}})
      .Hide(button, kPopSeconds);
  review.reviewBtnParentAnim = &animator;
  // A child of the button, so the sparkles shrink and vanish with it. At 3 a second, living 0.8 to
  // 1.2 seconds, about three are in sight at a time.
  review.reviewBtnParticleUI = &button.AddChild("sparkles")
                                    .Add<Particles>(ParticleStyle{
                                        .pictures = {Art("ui/spark"), Art("ui/heart")},
                                        .rate = 3,
                                        .lifetime = {0.8f, 1.2f},
                                        .size = {22, 40},
                                        .endSize = 0.4f,
                                        .speed = {50, 110},
                                        .area = {90, 90},
                                        .fadeIn = 0.2f,
                                    });
}

}  // namespace

void BuildMailBox(Scene& scene) {
  auto& mail = scene.Manager<ZUVMailManager>();
  // Reads the HUD's button and dot once, so the HUD must be there before the mailbox is built.
  const HudButton icon = scene.Manager<Hud>().Take(SideButton::Mail);
  mail.mailIconBtn = icon.button;
  mail.alertImg = icon.dot;
  BuildMailWindow(scene, mail);
  BuildReviewButton(scene.Manager<ZUVReviewManager>(),
                    scene.Manager<Hud>().Take(SideButton::Review));
}

}  // namespace tovalin
