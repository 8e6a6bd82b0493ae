#include "apps/CommandLine.h"
#include "desktop/WindowedGame.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only declaring the options can throw, before anything
// runs.
int main(int argc, char** argv) {
  using namespace tovalin;
  CLI::App app("A village of cats.", "tovalin");
  LaunchOptions options;
  AddLaunchOptions(app, options);
  return RunProgram(app, argc, argv, [&] { PlayInWindow(options); });
}
