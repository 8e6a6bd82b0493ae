/*
 * Builds the window for the current mission and connects it, with the HUD button that leads to it,
 * to MissionManager. The task's text and count go to MissionWindow, which also gets the button for
 * clearing it.
 */
#include "game/progression/missions/MissionWindow.h"
#include "game/progression/missions/MissionManager.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

void BuildMissionWindow(Scene& scene) {
  auto& missions = scene.Manager<MissionManager>();
  const HudButton way = scene.Manager<Hud>().Take(SideButton::Missions);
  missions.missionBtn = way.button;
  missions.alert = way.dot;

  Window frame = Kit(scene).Window("mission", {.width = 900});
  auto& view = frame.AddView<MissionWindow>();
  missions.missionWindow = &view;

  auto task = frame.body.Card().Pad(28, 24).Gap(28);
  task.Portrait("ui/missions", 150);
  Panel lines = task.Column(10);
  view.questText = lines.Paragraph(Text::Heading).Left();
  view.cntText = lines.Label(Text::Quiet).FontSize(40).Left();

  Panel reward = frame.body.Row(14);
  reward.Icon("ui/point", 72);
  // A fixed text, not read from the mission, so it has to be changed by hand if the reward does.
  reward.Label(Text::Reward).Width(kFit).Shows("+1");

  view.clearBtn = frame.body.Button("clear", Tone::Confirm).WithIcon("ui/check").Width(520);
  missions.texts = {frame.title, view.clearBtn->caption};
}

}  // namespace tovalin
