/*
 * Opens the address that the settings hold under "links.store" in the platform's link service.
 */
#include "game/devtools/ReivewTest.h"

#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {

void ReivewTest::OpenGooglePlayStore() {
  platform().links.OpenUrl(platform().settings.Text("links.store"));
}

}  // namespace tovalin
