#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>

#include "base/Json.h"
#include "engine/Scene.h"
#include "playtest/HeadlessGame.h"
#include "support/TempFolder.h"

namespace tovalin {

// Lets the folder be made before the game that lives in it.
struct WithTempFolder {
  TempFolder folder;
};

// The game in a fresh data folder, one frame after its start. There can be one at a time.
//
//   TestGame game;                                                   // The main scene.
//   TestGame game({.settingsJson = R"({"switches": {"tutoTest": false}})", .language = "ko"});
//   TestGame game([](Scene& scene) { scene.Manager<SoundClick>(); });  // A scene of the test's
//   own.
//
//   game.Do("restore fixtures/early.json");
//   game.Wait(30);
//   game.Restart();
//   EXPECT_EQ(game.Get<JweChecker>().JweNow(), 150);
class TestGame : public WithTempFolder, public HeadlessGame {
 public:
  explicit TestGame(LaunchOptions options = {}, Simulation simulation = {});
  // A template, so that braces given for the options are never taken for a builder.
  template <std::invocable<Scene&> Build>
  explicit TestGame(Build builder, LaunchOptions options = {}, Simulation simulation = {})
      : TestGame(std::in_place, Builder(std::move(builder)), std::move(options), simulation) {}

  // Runs playtest commands, one a line, with files named from tests/. Answers the last one's
  // fields; a command that fails throws, which fails the test.
  Json Do(std::string_view commands);

  // The error of a command that fails; none when it succeeds.
  std::optional<std::string> Try(std::string_view command);

  // Both start the game again on the same folder, and run its first frame.
  void Restart(double secondsLater = 0);
  void Crash(double secondsLater = 0);

  // The scene's manager of a type, or else its first such component.
  template <class T>
  T& Get() {
    T* found = scene().Provided<T>();
    if (!found) found = scene().canvas().GetBelow<T>();
    if (!found) found = scene().world().GetBelow<T>();
    if (!found) throw std::logic_error("the scene has no such component");
    return *found;
  }

 private:
  TestGame(std::in_place_t, const Builder& builder, LaunchOptions options, Simulation simulation);
};

}  // namespace tovalin
