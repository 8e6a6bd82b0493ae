#pragma once

#include <string_view>

#include "base/Json.h"
#include "playtest/Arguments.h"

namespace tovalin {

class Driver;

struct Command {
  std::string_view name;
  // Answers the fields that follow "ok", or throws a `CommandFailure`.
  Json::Object (*run)(Driver& driver, Arguments& arguments);
  bool worksAfterQuit = false;
};

// Null when there is none of that name.
const Command* FindCommand(std::string_view name);

}  // namespace tovalin
