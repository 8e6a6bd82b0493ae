#include "playtest/Sight.h"

#include "playtest/Arguments.h"

namespace tovalin {

// TODO: ask the interface once it can be asked.
Json::Object DescribeSight(HeadlessGame&) { throw CommandFailure("there is no interface yet"); }
Vec2 AwaitTarget(HeadlessGame&, std::string_view) {
  throw CommandFailure("there is no interface yet");
}
void AwaitText(HeadlessGame&, std::string_view) {
  throw CommandFailure("there is no interface yet");
}

}  // namespace tovalin
