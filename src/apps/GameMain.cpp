#include "apps/CommandLine.h"
#include "desktop/WindowedGame.h"

// Only declaring the options can throw, before anything runs.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  using namespace tovalin;
  CLI::App app("A village of cats.", "tovalin");
  LaunchOptions options;
  AddLaunchOptions(app, options);
  return RunProgram(app, argc, argv, [&] { PlayInWindow(options); });
}
