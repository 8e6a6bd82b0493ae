/*
 * Checks what players see briefly on top of the game: alerts, toasts, tabs, floating texts, bursts
 * and drawing order. Most tests call a component straight from code, then use taps or waits to let
 * it act and look at the state left behind. Several turn on repetition, such as an alert replaced
 * by another or a text shown twice, since these widgets are reused and the earlier use must not
 * show through. Waits are chosen just before and just after a change.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/interface/GetHeart.h"
#include "game/foundation/interface/SortingOrder.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(AlertsTest, AButtonRunsOnlyTheLatestActionAndThenCloses) {
  TestGame game;
  AlertManager& alerts = game.Get<AlertManager>();
  std::string ran;
  alerts.AlertOk("Old", "", "OK", [&] { ran += "old"; });
  // Notes whether the alert is still open while its action runs. The result must be "open" alone:
  // the replaced action adds nothing, and the closing comes after.
  alerts.AlertOk("New", "", "OK", [&] { ran += alerts.alertOk->IsActive() ? "open" : "closed"; });
  game.Do("tap alert/ok");
  EXPECT_EQ(ran, "open");
  EXPECT_FALSE(alerts.alertOk->IsActive() || alerts.bg->IsActive());

  // The first round ends with the answer true, so the second also shows that raising the question
  // resets it to false. An empty action is allowed.
  for (const std::string answer : {"ok", "cancel"}) {
    alerts.AlertOkCancel("Sure?", "", "Yes", {}, "No");
    EXPECT_FALSE(alerts.alertOkCancelAns);
    game.Do("tap question/" + answer);
    EXPECT_EQ(alerts.alertOkCancelAns, answer == "ok");
    EXPECT_FALSE(alerts.bg->IsActive());
  }
}

TEST(AlertsTest, AnAlertRaisedByAnotherStaysOpenOverItsBackdrop) {
  TestGame game;
  AlertManager& alerts = game.Get<AlertManager>();
  // Second and Third share one window. Closing Second after its action must therefore not take
  // Third down with it.
  const auto third = [&alerts] { alerts.AlertOk("Third", "", "OK"); };
  alerts.AlertOkCancel(
      "First", "", "Yes", [&] { alerts.AlertOk("Second", "", "OK", third); }, "No");
  game.Do("tap question/ok\ntap alert/ok\nsee Third");
  EXPECT_TRUE(alerts.bg->IsActive());
}

TEST(AlertsTest, ANewToastStartsAfreshFromItsOwnTargetAndRisesOutOfSight) {
  TestGame game;
  const ZUVToastViewer& viewer = *ZUVToastManager::Instance()->infoViewer;
  EXPECT_FALSE(viewer.bg->enabled());
  ZUVToastManager::Toast("first", game.scene().canvas().AddChild({}, {0, 300}));
  game.Wait(2.5);
  // By now the first toast is well into its fade, so the second has something to reset.
  EXPECT_LT(viewer.toastText->color.a, 0.5f);

  ZUVToastManager::Toast("second", game.scene().camera().object());
  game.RunFrame(Draw::Yes);
  // The second toast is aimed at the camera, which lies at the middle, (540, 960), and not at the
  // first one's spot 300 higher. Its opacity is back at 1 as well.
  EXPECT_NEAR(Distance(viewer.WorldPosition(), {540, 960}), 0, 3);
  EXPECT_NEAR(viewer.toastText->color.a, 1, 0.01f);

  game.Wait(4);
  // It ends 150 above its start, at 1110, and is then switched off.
  EXPECT_NEAR(viewer.WorldPosition().y, 960 + 150, 0.1f);
  EXPECT_FALSE(viewer.bg->enabled());
}

TEST(SmallWidgetsTest, ATabChosenBeforeItsWindowOpensStillActsOnceATap) {
  TestGame game;
  const Window frame = Kit(game.scene()).Popup("test", Layer::Overlays);
  TabBar tabs = frame.body.Tabs();
  const Tab first = tabs.Add("first");
  const Tab second = tabs.Add("second");
  game.RunFrame();
  std::vector<std::pair<int, bool>> changes;
  tabs.group->onToggleChanged.Add(
      [&](int tab) { changes.emplace_back(tab, second.page.object().activeSelf()); });

  // The window is still closed. There are only tabs 0 and 1, so -1 and 2 must neither change the
  // choice nor be reported.
  for (const int tab : {1, -1, 2}) tabs.group->ColorChange(tab);
  frame.win->SetActive(true);
  game.Do("tap tab-first");
  // Each change is reported before the pages switch: the second page is still off when 1 is told,
  // and still on when 0 is told. Exactly two entries mean that the one tap acted once.
  EXPECT_EQ(changes, (std::vector{std::pair{1, false}, std::pair{0, true}}));
  EXPECT_TRUE(first.page->IsActive() && !second.page->IsActive());
}

TEST(SmallWidgetsTest, AFloatingTextShownAgainGetsItsFullTime) {
  TestGame game([](Scene& scene) {
    const auto label = Kit(scene).InWorld(scene.world()).Label();
    label.Add<GetHeart>().text = label;
  });
  GetHeart& heart = game.Get<GetHeart>();
  game.Wait(1);
  // Hides the text after 1 s and shows it again. A timer left over from the first showing would
  // end it about half a second later.
  heart.SetActive(false);
  heart.SetActive(heart.isOn = true);
  // Still there after 1.4 s and gone after 1.6 s, counted from the second showing.
  game.Wait(1.4);
  EXPECT_TRUE(heart.IsActive());
  game.Wait(0.2);
  EXPECT_FALSE(heart.IsActive() || heart.isOn);
}

TEST(SmallWidgetsTest, ARewardBurstsWhereItIsCollectedAndAnUnknownOneNowhere) {
  TestGame game;
  ClickEffect& effects = game.Get<ClickEffect>();
  const Vec2 button{100, 200};
  // The size is the first index past the end, so no effect belongs to it.
  effects.ClickEffectShow(static_cast<int>(effects.effect.size()), button);
  for (const Particles* effect : effects.effect) EXPECT_FALSE(effect->IsPlaying());

  const Particles& bought = *effects.effect.at(ClickEffect::kEnergyBought);
  effects.ClickEffectShow(ClickEffect::kEnergyBought, button);
  EXPECT_TRUE(bought.IsPlaying());
  EXPECT_NEAR(Distance(bought.WorldPosition(), button), 0, 0.01f);
}

TEST(SmallWidgetsTest, HeightAndFootAreCutToOrdersSeparately) {
  TestGame game([](Scene& scene) {
    Object& toy = scene.world().AddChild({}, {0, 1.238f});
    toy.Add<Sprite>();
    toy.Add<SortingOrder>().y = 0.508f;
  });
  // Height and foot are each cut to whole hundredths before they are added: 123.8 becomes 123 and
  // 50.8 becomes 50, which gives -173. Adding first would give 174.6 and so -174.
  EXPECT_EQ(game.Get<Sprite>().order, -173);
}

}  // namespace
}  // namespace tovalin
