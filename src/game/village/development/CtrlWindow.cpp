#include "game/village/development/CtrlWindow.h"

namespace tovalin {

// TODO: only the outline stands.

void CtrlWindow::Open(int /*devNum*/, bool /*sound*/) {}

void CtrlWindow::Close(bool /*sound*/) {}

void CtrlWindow::SkillSlotSetting() {}

void CtrlWindow::ButtonClickableUpdate() {}

void CtrlWindow::SetWorldUISkillUpAvailable(int /*devNum*/) {}

void CtrlWindow::ChangeText() {}

}  // namespace tovalin
