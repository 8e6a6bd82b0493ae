/*
 * Hands links and text to SDL, copying each view into a string for its terminating null; a failure
 * is only logged, and the caller is not told.
 */
#include "desktop/sdl/SdlLinks.h"

#include "base/Log.h"
#include "desktop/sdl/Sdl.h"

namespace tovalin {

void SdlLinks::OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    WriteLog(LogLevel::Warning, std::string("cannot open a link: ") + SDL_GetError());
  }
}

void SdlLinks::CopyToClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    WriteLog(LogLevel::Warning, std::string("cannot copy to the clipboard: ") + SDL_GetError());
  }
}

}  // namespace tovalin
