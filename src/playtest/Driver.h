#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace tovalin {

class HeadlessGame;

// Plays a headless game by commands, one a line; docs/playtest.md lists them.
class Driver {
 public:
  struct Answer {
    Json::Object fields;
    std::optional<std::string> error;

    std::string ToLine() const;
  };

  explicit Driver(HeadlessGame& game) : game(game) {}

  // None for a blank line or a comment. Files are named relative to `folder`.
  std::optional<Answer> Execute(std::string_view line, const std::string& folder = {});

  // Runs a script up to its first failure, and answers that failure with the file and line it is
  // on.
  std::optional<std::string> RunScript(const std::string& file,
                                       const std::function<void(const Answer&)>& onAnswer = {});

  HeadlessGame& game;
  bool finished = false;  // A command has ended the run, so no more are read.

 private:
  int scriptDepth_ = 0;
};

}  // namespace tovalin
