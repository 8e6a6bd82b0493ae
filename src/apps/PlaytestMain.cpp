/*
 * Reads the command line of the playtest driver and hands the launch options, the simulation's
 * settings and the script to Playtest. The clock and the size are checked while parsing, so a bad
 * one ends the run before Playtest begins.
 */
#include <cstdio>

#include "apps/CommandLine.h"
#include "playtest/Playtest.h"

namespace tovalin {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

DateTime ParseClock(const std::string& text) {
  CivilTime t;
  int length = 0;
  // %n stores the count of characters read, and only once the whole pattern has matched, so length
  // stays 0 when the text breaks off early. Comparing it with the text's size refuses anything
  // after the Z.
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &t.year, &t.month, &t.day, &t.hour,
              &t.minute, &t.second, &length);
  const std::optional<DateTime> time = DateTime::From(t);
  // The test for 0 is needed for an empty text, whose size equals the untouched length.
  if (!time || length == 0 || length != std::ssize(text)) {
    throw CLI::ValidationError("--clock", text + " is not a time such as 2030-01-01T00:00:00Z");
  }
  return *time;
}

Size ParseSize(const std::string& text) {
  Size size;
  int length = 0;
  std::sscanf(text.c_str(), "%5dx%5d%n", &size.width, &size.height, &length);
  // Both sides are held to the range at once: 540x960 passes, while 8x960 fails because its
  // shorter side is under 16.
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (length != std::ssize(text) || shorter < kSmallestSide || longer > kLargestSide) {
    throw CLI::ValidationError("--size", text + " is not a size such as 540x960");
  }
  return size;
}

void AddSimulationOptions(CLI::App& app, Simulation& simulation) {
  app.add_option("--seed", simulation.seed, "The seed of the game's random numbers");
  app.add_option_function<std::string>(
         "--clock", [&](const std::string& text) { simulation.clock = ParseClock(text); },
         "The UTC wall clock at the start")
      ->type_name("2030-01-01T00:00:00Z");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { simulation.size = ParseSize(text); },
         "The screen in pixels")
      ->type_name("540x960");
}

}  // namespace

}  // namespace tovalin

// Only declaring the options can throw, before anything runs.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  using namespace tovalin;
  CLI::App app("Plays the game with no window, by commands.", "tovalin-playtest");
  LaunchOptions options;
  Simulation simulation;
  std::string script;
  AddLaunchOptions(app, options);
  AddSimulationOptions(app, simulation);
  app.add_option("--language", options.language, "The system language")->type_name("CODE");
  app.add_option("--player", options.player, "Sign in as this player; none for signed out")
      ->type_name("SECRET");
  app.add_option("script", script, "The commands; standard input by default")->type_name("FILE");
  return RunProgram(app, argc, argv, [&] {
    // The shared options leave --data-dir optional, so the driver demands it here, and RunProgram
    // answers this error as bad usage.
    if (options.dataDir.empty()) throw CLI::RequiredError("--data-dir");
    Playtest(options, simulation, script);
  });
}
