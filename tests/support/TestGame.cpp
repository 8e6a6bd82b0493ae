#include "support/TestGame.h"

#include "base/Parse.h"
#include "game/foundation/boot/SceneNames.h"
#include "playtest/Driver.h"

namespace tovalin {
namespace {

LaunchOptions Completed(LaunchOptions options, const TempFolder& folder, bool ownScene) {
  if (options.dataDir.empty()) options.dataDir = folder.path();
  if (options.scene.empty()) options.scene = ownScene ? "test" : kMainScene;
  return options;
}

}  // namespace

TestGame::TestGame(LaunchOptions options, Simulation simulation)
    : TestGame(std::in_place, Builder(), std::move(options), simulation) {}

TestGame::TestGame(std::in_place_t, const Builder& builder, LaunchOptions options,
                   Simulation simulation)
    : HeadlessGame(Completed(std::move(options), folder, builder != nullptr), simulation, builder) {
  RunFrame();
}

Json TestGame::Do(std::string_view commands) {
  Driver driver(*this);
  Json last;
  for (const std::string_view line : Split(commands, '\n')) {
    const std::optional<Driver::Answer> answer = driver.Execute(line, TestFilesFolder());
    if (answer && answer->error)
      throw std::runtime_error(std::string(line) + ": " + *answer->error);
    if (answer) last = {answer->fields};
  }
  return last;
}

std::optional<std::string> TestGame::Try(std::string_view command) {
  return Driver(*this).Execute(command, TestFilesFolder()).value().error;
}

void TestGame::Restart(double secondsLater) {
  Quit();
  Crash(secondsLater);
}

void TestGame::Crash(double secondsLater) {
  Relaunch(secondsLater);
  RunFrame();
}

}  // namespace tovalin
