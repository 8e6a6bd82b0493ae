/*
 * Carries out the commands of a playtest, one function for each entry of a constant table.
 * `Driver::Execute` finds the entry by name through `FindCommand` and calls its function, which
 * reads its arguments in order, acts on the driver's game and answers the fields for the answer
 * line. A function reports failure by throwing `CommandFailure`, which `Execute` turns into an
 * error answer. Arguments are read before the game is touched, so a malformed line tends to fail
 * without moving the game.
 */
#include "playtest/Commands.h"

#include <fstream>

#include "backend/Store.h"
#include "base/Format.h"
#include "base/Record.h"
#include "desktop/DesktopClock.h"
#include "desktop/Services.h"
#include "desktop/sdl/SdlGraphics.h"
#include "desktop/storage/Disk.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
#include "playtest/Attend.h"
#include "playtest/Driver.h"
#include "playtest/Gestures.h"
#include "playtest/HeadlessGame.h"
#include "playtest/JsonPath.h"
#include "playtest/Roam.h"
#include "playtest/Sight.h"
#include "playtest/Spoil.h"
#include "playtest/State.h"

namespace tovalin {
namespace {

using Fields = Json::Object;

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"back", Key::Back},   {"home", Key::Home}, {"menu", Key::Menu}, {"backspace", Key::Backspace},
    {"enter", Key::Enter}, {"B", Key::B},       {"L", Key::L},       {"V", Key::V},
};

// Measures real time, not game time. `Finish` follows each frame inside the measured span, so that
// the renderer's pending work counts towards the frame that caused it.
Fields WaitDrawing(HeadlessGame& game, double seconds) {
  game.runtime().DrawNow();  // Starting the renderer is no part of a frame's cost.
  game.graphics().Finish();
  const int frames = FramesIn(seconds);
  const DesktopClock stopwatch;
  for (int frame = 0; frame < frames; ++frame) {
    game.RunFrame(Draw::Yes);
    game.graphics().Finish();
  }
  // A wait of no frames divides by 1 rather than by 0. The draw calls are whatever the graphics
  // report after the last frame, not a sum made here.
  return {{"ms_per_frame", {stopwatch.RealSeconds() * 1000 / std::max(frames, 1)}},
          {"draw_calls", {game.graphics().drawCalls()}}};
}

Fields WaitCommand(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Seconds();
  const bool draw = arguments.Accept("draw");
  arguments.End();
  if (draw) return WaitDrawing(driver.game, seconds);
  driver.game.Wait(seconds);
  return {};
}

// Where `X Y` or `NAME`, the whole of the arguments, point.
Vec2 Aim(HeadlessGame& game, Arguments& arguments) {
  // The first argument alone decides: a number means two coordinates, anything else makes the
  // whole rest a name, which `AwaitTarget` turns into a point.
  if (!arguments.NextIsNumber()) return AwaitTarget(game, arguments.Text());
  const Vec2 point = arguments.Point();
  arguments.End();
  return point;
}

Fields TapCommand(Driver& driver, Arguments& arguments) {
  Hold(driver.game, Aim(driver.game, arguments), 0);
  return {};
}

Fields HoldCommand(Driver& driver, Arguments& arguments) {
  // The seconds must come off the end first, because `Aim` takes everything that is left as its
  // target.
  const double seconds = arguments.TrailingSeconds();
  Hold(driver.game, Aim(driver.game, arguments), seconds);
  return {};
}

Fields DragCommand(Driver& driver, Arguments& arguments) {
  // The braces of the order matter: two separate statements read the start before the end, which
  // two calls inside one argument list would not guarantee.
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  arguments.End();
  Drag(driver.game, from, to);
  return {};
}

double SoleNumber(Arguments& arguments) {
  const double number = arguments.Number();
  arguments.End();
  return number;
}

Fields WheelCommand(Driver& driver, Arguments& arguments) {
  // The cast drops the fraction, so 2.7 turns two steps, and 0.5 turns none and runs no frame.
  TurnWheel(driver.game, static_cast<int>(SoleNumber(arguments)));
  return {};
}

Fields PinchCommand(Driver& driver, Arguments& arguments) {
  Pinch(driver.game, static_cast<float>(SoleNumber(arguments)));
  return {};
}

Fields KeyCommand(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Text();
  // The match is exact, case included: "B" is a key here and "b" is not.
  const auto* known = std::ranges::find(kKeyNames, name, &std::pair<std::string_view, Key>::first);
  if (known == std::end(kKeyNames)) throw CommandFailure(Format("unknown key \"{0}\"", name));
  Send(driver.game, {.kind = InputEvent::Kind::KeyDown, .key = known->second});
  return {};
}

Fields TypeCommand(Driver& driver, Arguments& arguments) {
  Send(driver.game, {.kind = InputEvent::Kind::Text, .text = arguments.Text()});
  return {};
}

Fields AwayCommand(Driver& driver, Arguments& arguments) {
  driver.game.Away(SoleNumber(arguments));
  return {};
}

// Runs frames, for at most `seconds`, until the field `PATH` of the state is `VALUE`.
Fields AwaitField(HeadlessGame& game, Arguments& arguments, double seconds) {
  const std::string path = arguments.Word();
  const std::string text = arguments.Text();
  // The wanted value is parsed before any frame runs, so a malformed one fails at once and leaves
  // the game where it was.
  const std::optional<Json> wanted = Json::Parse(text);
  if (!wanted) throw CommandFailure(text + " is not a JSON value");

  // The state is tested before each frame and once more after the last, so three frames allow four
  // tests. With 0 seconds, as `ExpectCommand` passes, it is tested exactly once and the game does
  // not advance.
  for (int framesLeft = FramesIn(seconds);; --framesLeft) {
    // Built anew on each pass, since a frame may change it. `found` points into it, so it has to
    // live until the failure message is made.
    const Json state{StateOf(game)};
    const Json* found = FindPath(state, path);
    if (found && Matches(*found, *wanted)) return {};
    if (framesLeft == 0) {
      throw CommandFailure(
          Format("{0} is {1}, not {2}", path, found ? found->Dump() : "absent", text));
    }
    game.RunFrame();
  }
}

Fields ExpectCommand(Driver& driver, Arguments& arguments) {
  return AwaitField(driver.game, arguments, 0);
}

Fields UntilCommand(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.TrailingSeconds();
  return AwaitField(driver.game, arguments, seconds);
}

Fields StateCommand(Driver& driver, Arguments& arguments) {
  arguments.End();
  return StateOf(driver.game);
}

Fields UiCommand(Driver& driver, Arguments& arguments) {
  arguments.End();
  return DescribeSight(driver.game);
}

Fields SeeCommand(Driver& driver, Arguments& arguments) {
  AwaitText(driver.game, arguments.Text());
  return {};
}

Fields AbsentCommand(Driver& driver, Arguments& arguments) {
  ExpectNoTarget(driver.game, arguments.Text());
  return {};
}

Fields IncludeCommand(Driver& driver, Arguments& arguments) {
  // The inner script runs without an `onAnswer`, so its single answers are not passed on; only
  // this command's own is. Its failure already names file and line, and the outer script puts its
  // own in front, as in "outer:3: inner:7: ...".
  if (const auto failure = driver.RunScript(arguments.File())) throw CommandFailure(*failure);
  return {};
}

Fields ShotCommand(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.File();
  SdlGraphics& graphics = driver.game.graphics();
  // Draws the present moment, or the ad that covers it, without running a frame, so taking a
  // picture does not advance the game's clock.
  driver.game.DrawNow();
  const std::optional<std::string> png = graphics.EncodePng(graphics.ReadWindow());
  // The flush forces buffered bytes out while the stream can still be asked, so a failed write is
  // reported as well as a failed open.
  if (!png || !(std::ofstream(file, std::ios::binary) << *png).flush())
    throw CommandFailure("cannot write " + file);
  return {};
}

// Sits out the boot scene, if that is where the game still is.
GameDataManager& CloudBridge(HeadlessGame& game) {
  // The wait is bounded by `kPatienceSeconds`. It ends as soon as the scene changes, and the
  // lookup below then decides whether that scene can serve.
  for (int left = FramesIn(kPatienceSeconds); left > 0 && game.scene().name() == kBootScene;
       --left) {
    game.RunFrame();
  }
  auto* bridge = game.scene().Provided<GameDataManager>();
  if (!bridge) throw CommandFailure("this scene holds no progress");
  return *bridge;
}

Fields RecordCommand(Driver& driver, Arguments& arguments) {
  arguments.End();
  GameData record = CloudBridge(driver.game).GetDataForSave();
  if (record.uid.empty()) record.uid = "signed-out";  // So that it can be restored.
  return {{"record", Encode(record)}};
}

Fields RestoreCommand(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.File();
  const std::optional<std::string> text = Disk::Read(file);
  if (!text) throw CommandFailure("cannot read " + file);
  if (!CloudBridge(driver.game).SettingDataLoaded(FromJson<GameData>(*text))) {
    throw CommandFailure("the game refused the record " + file);
  }
  const Scenes& scenes = driver.game.runtime().scenes();
  // The count is taken once the record has been accepted, and frames run until it changes. This
  // relies on the load coming in a later frame, not within `SettingDataLoaded`. The extra frame
  // below runs with the new scene in place before the next command looks at it.
  for (const int loads = scenes.loadCount(); scenes.loadCount() == loads;) driver.game.RunFrame();
  driver.game.RunFrame();
  return {};
}

// Administers the backend that the game runs inside itself, as its command line would.
Fields BackendCommand(Driver& driver, Arguments& arguments) {
  Services& services = driver.game.services();
  if (!services.backend) throw CommandFailure("the game was given a backend of its own");
  Store store(services.folder.File("backend.sqlite"));
  const std::string what = arguments.Word();
  if (what == "coupon") {
    const std::string code = arguments.Word();
    const int gems = static_cast<int>(arguments.Number());
    arguments.End();
    if (!store.AddCoupon(code, {.gem = gems})) throw CommandFailure("cannot add coupon " + code);
  } else if (what == "ban" || what == "unban") {
    arguments.End();
    const User& user = User::Instance();
    // The sign-in test has to come first, because `mainUser` is dereferenced only when it holds.
    if (!user.IsSignedIn() || !store.SetBanned(user.mainUser->uid, what == "ban")) {
      throw CommandFailure("no account is signed in");
    }
  } else {
    throw CommandFailure("backend coupon CODE GEMS, ban or unban");
  }
  return {};
}

// Asks whether the account is banned, as a control of a scene may; the game never asks itself.
Fields BanCheckCommand(Driver& driver, Arguments& arguments) {
  arguments.End();
  Server* server = driver.game.scene().Provided<Server>();
  if (!server) throw CommandFailure("this scene has no backend client");
  server->GetBannedUserCheck();
  return {};
}

// No argument means 0, so that a relaunch follows without any time passing on the game's clock.
double OptionalSeconds(Arguments& arguments) {
  return arguments.IsEmpty() ? 0 : SoleNumber(arguments);
}

// Lets the runtime quit in order before the relaunch, where `CrashCommand` drops it without that.
// `Quit` does nothing on a game that has already quit, so this command can also bring such a game
// back. The new run's clock starts the given seconds after the old one stopped.
Fields RestartCommand(Driver& driver, Arguments& arguments) {
  const double seconds = OptionalSeconds(arguments);
  driver.game.Quit();
  driver.game.Relaunch(seconds);
  return {};
}

Fields CrashCommand(Driver& driver, Arguments& arguments) {
  driver.game.Relaunch(OptionalSeconds(arguments));
  return {};
}

// Only marks the run as finished and leaves the game as it is. `RunScript` tests the mark before
// each line, so the scripts that included this one stop too.
Fields KillCommand(Driver& driver, Arguments& arguments) {
  arguments.End();
  driver.finished = true;
  return {};
}

Fields QuitCommand(Driver& driver, Arguments& arguments) {
  // Goes first so that its check of the arguments comes before the game quits.
  KillCommand(driver, arguments);
  driver.game.Quit();
  return {};
}

Fields RoamCommand(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Seconds();
  // Without a seed it is 1, not a random number, so repeated runs begin from the same one.
  const auto seed = arguments.IsEmpty() ? 1 : static_cast<std::uint64_t>(arguments.Number());
  arguments.End();
  return Roam(driver, seconds, seed);
}

Fields AttendCommand(Driver& driver, Arguments& arguments) {
  return Attend(driver, SoleNumber(arguments));
}

Fields SpoilCommand(Driver& driver, Arguments& arguments) {
  const int rounds = static_cast<int>(arguments.Number());
  const auto seed = arguments.IsEmpty() ? 1 : static_cast<std::uint64_t>(arguments.Number());
  arguments.End();
  return Spoil(driver, rounds, seed);
}

// `Execute` refuses an entry once the game has quit unless its flag is set, so a function without
// the flag may count on a running game. Set it only where the function copes with a stopped one:
// `wait`, for instance, runs frames that return at once. `include` needs it so that a script can
// go on to `restart`.
constexpr Command kCommands[] = {
    {"wait", WaitCommand, /*worksAfterQuit=*/true},
    {"tap", TapCommand},
    {"hold", HoldCommand},
    {"drag", DragCommand},
    {"wheel", WheelCommand},
    {"pinch", PinchCommand},
    {"key", KeyCommand},
    {"type", TypeCommand},
    {"away", AwayCommand},
    {"state", StateCommand, /*worksAfterQuit=*/true},
    {"expect", ExpectCommand, /*worksAfterQuit=*/true},
    {"until", UntilCommand, /*worksAfterQuit=*/true},
    {"ui", UiCommand},
    {"see", SeeCommand},
    {"absent", AbsentCommand},
    {"shot", ShotCommand},
    {"record", RecordCommand},
    {"restore", RestoreCommand},
    {"backend", BackendCommand},
    {"ban-check", BanCheckCommand},
    {"include", IncludeCommand, /*worksAfterQuit=*/true},
    {"restart", RestartCommand, /*worksAfterQuit=*/true},
    {"crash", CrashCommand},
    {"quit", QuitCommand, /*worksAfterQuit=*/true},
    {"kill", KillCommand, /*worksAfterQuit=*/true},
    {"roam", RoamCommand},
    {"attend", AttendCommand},
    {"spoil", SpoilCommand},
};

}  // namespace

// The answer points into the constant table, so it stays valid for the whole program and nobody
// has to free it.
const Command* FindCommand(std::string_view name) {
  const Command* found = std::ranges::find(kCommands, name, &Command::name);
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace tovalin
