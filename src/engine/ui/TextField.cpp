/*
 * Edits a line of text that is stored in the shown label itself, so there is no second copy to
 * keep in step. Each frame first settles the focus and then takes keys if the field still has it;
 * the pose step derives caret and placeholder from the result.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "base/Utf8.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace tovalin {

TextField::TextField(Label& shown, Label& placeholder, Object& caret)
    : shown_(shown), placeholder_(placeholder), caret_(caret) {
  // Typed tags such as <color=#ff0000> must appear as plain characters.
  shown.rich = false;
}

const std::string& TextField::text() const { return shown_.text(); }

void TextField::SetText(std::string_view text) {
  shown_.SetText(FirstCharacters(text, characterLimit));
}

void TextField::OnFrame() {
  if (hasFocus_ && input().pressed()) {
    hasFocus_ = runtime().events().InterfaceAt(input().pointer()) == &object();
  }
  if (hasFocus_ && interactable) TakeKeys();
}

void TextField::TakeKeys() {
  if (input().KeyDown(Key::Backspace)) {
    // The shortened text is copied first, so that the label is not given a view into the very text
    // it is replacing.
    SetText(std::string(FirstCharacters(text(), CountCharacters(text()) - 1)));
  }
  if (!input().typed().empty()) SetText(text() + input().typed());
  if (input().KeyDown(Key::Enter)) {
    hasFocus_ = false;
    onSubmit.Raise();
  }
}

void TextField::OnPose() {
  constexpr double kBlinkSeconds = 1;
  // Lit for the first half of each second.
  const bool isLit = std::fmod(clock().realTime(), kBlinkSeconds) < kBlinkSeconds / 2;
  caret_.opacity = hasFocus_ && isLit ? 1 : 0;
  placeholder_.object().opacity = !hasFocus_ && text().empty() ? 1 : 0;
}

}  // namespace tovalin
