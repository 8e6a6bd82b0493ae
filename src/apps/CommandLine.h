#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "desktop/LaunchOptions.h"

namespace tovalin {

// The options that the game and its playtest driver both take.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options);

// Reads the command line and runs the program. Whatever goes wrong becomes one line on standard
// error and a status other than 0.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& program);

}  // namespace tovalin
