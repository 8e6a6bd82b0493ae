/*
 * Puts the texts from the string manager on the panel's labels, matched to their keys by position,
 * skipping unset labels.
 */
#include "game/online/ads/TicketManager.h"

#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {

void TicketManager::ChangeText() {
  constexpr std::array<const char*, 3> kKeys{"AdSkipTicket", "SkipAdDesc", "ADCntWatched"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i]) text[i]->SetText(sm->GetLang(kKeys[i]));
  }
}

}  // namespace tovalin
