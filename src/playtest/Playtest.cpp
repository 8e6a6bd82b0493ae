/*
 * Starts a headless game and feeds a `Driver` its commands, from a named script or line by line
 * from standard input, then quits the game unless the driver has finished.
 */
#include "playtest/Playtest.h"

#include <iostream>
#include <stdexcept>

#include "playtest/Driver.h"
#include "playtest/HeadlessGame.h"

namespace tovalin {
namespace {

void Print(const Driver::Answer& answer) { std::cout << answer.ToLine() << '\n' << std::flush; }

}  // namespace

void Playtest(const LaunchOptions& options, const Simulation& simulation,
              const std::string& script) {
  HeadlessGame game(options, simulation);
  Driver driver(game);
  std::optional<std::string> failure;
  if (script.empty()) {
    for (std::string line; !driver.finished && !game.HasQuit() && std::getline(std::cin, line);) {
      if (const auto answer = driver.Execute(line)) Print(*answer);
    }
  } else {
    failure = driver.RunScript(script, Print);
  }
  if (!driver.finished) game.Quit();
  // Thrown after `Quit`, so a failed script still leaves the game in order.
  if (failure) throw std::runtime_error(*failure);
}

}  // namespace tovalin
