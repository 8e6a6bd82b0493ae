#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Vec2.h"

namespace tovalin {

// A command that did not do what it was asked; the game itself is unharmed.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is left of a command's line. Taking something that is not there is a `CommandFailure`.
class Arguments {
 public:
  // Files are named relative to `folder`.
  Arguments(std::string_view line, std::string folder);

  bool IsEmpty() const { return rest_.empty(); }
  bool NextIsNumber() const;

  std::string Word();
  double Number();
  double Seconds();
  Vec2 Point();

  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);

  // Takes the last word of the line, for a command whose middle may hold spaces.
  double TrailingSeconds();

  // These take all the rest.
  std::string Text();
  std::string File();

  // Fails when something is left over.
  void End() const;

 private:
  std::string_view Peek() const;

  std::string_view rest_;
  std::string folder_;
};

}  // namespace tovalin
