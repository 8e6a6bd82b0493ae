/*
 * Holds the launch options and the outer frame that the game and the playtest driver share.
 * RunProgram parses first and then calls the program, so the program finds its options filled in,
 * and exceptions from either step become an exit status.
 */
#include "apps/CommandLine.h"

#include <csignal>
#include <iostream>

#include "scenes/Scenes.h"

namespace tovalin {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

void ListScenes() {
  for (const std::string& name : SceneNames()) std::cout << name << '\n';
  // Thrown from inside the parse, so the program itself is not started; RunProgram turns it into
  // status 0.
  throw CLI::Success();
}

}  // namespace

void AddLaunchOptions(CLI::App& app, LaunchOptions& options) {
  app.add_option("--data-dir", options.dataDir, "The folder that holds the progress")
      ->type_name("DIR");
  app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  app.add_flag_callback("--list-scenes", ListScenes, "Print the names of the scenes");
  app.add_option("--backend", options.backend, "The backend's address")->type_name("URL");
  app.add_option("--settings", options.settingsFile, "JSON to lay over config/settings.json")
      ->type_name("FILE");
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& program) {
  std::signal(SIGXFSZ, SIG_IGN);  // A file that may not grow is a failed write, not the game's end.
  try {
    app.parse(argc, argv);
    program();
    return 0;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    // A ParseError counts as bad usage even when the program throws it after the parse, as the
    // playtest driver does for a lacking --data-dir.
    return dynamic_cast<const CLI::ParseError*>(&error) ? kBadUsage : kFailure;
  }
}

}  // namespace tovalin
