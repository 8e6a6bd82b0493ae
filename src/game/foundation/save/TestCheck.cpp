/*
 * Copies the build's switches out of the settings once, at construction, so the platform must have
 * its settings by then.
 */
#include "game/foundation/save/TestCheck.h"

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

bool Switch(const std::string& name) {
  // Static access to the platform lets the initializers below call this; "isTest" reads
  // "switches.isTest".
  return Component::platform().settings.Flag("switches." + name);
}

}  // namespace

TestCheck::TestCheck()
    : latestVersion(platform().settings.Text("switches.latestVersion")),
      loginCheck(Switch("loginCheck")),
      adRemoved(Switch("adRemoved")),
      isTest(Switch("isTest")),
      tutoTest(Switch("tutoTest")),
      loadTest(Switch("loadTest")),
      saveFunctionOn(Switch("saveFunctionOn")),
      cloudLocalTest(Switch("cloudLocalTest")),
      letterRepeat(Switch("letterRepeat")),
      banCheck(Switch("banCheck")) {}

}  // namespace tovalin
