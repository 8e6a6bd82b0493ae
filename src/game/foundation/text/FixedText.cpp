/*
 * Writes one key's text to a label at start and again whenever the language is applied.
 */
#include "game/foundation/text/FixedText.h"

#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {

void FixedText::OnStart() {
  if (!sm->HasKey(key_)) scene().Report("there is no text for the key \"" + key_ + '"');
  listener_ = sm->onLanguageApplied.Add([this] { Refresh(); });
  Refresh();
}

// The listener holds `this`, so it must not outlive the component.
void FixedText::OnDestroy() { sm->onLanguageApplied.Remove(listener_); }

void FixedText::Refresh() { label_.SetText(sm->GetLang(key_)); }

}  // namespace tovalin
