#include "game/village/development/DevWindow.h"

namespace tovalin {

// TODO: only the outline stands.

void DevWindow::Open(int /*num*/) {}

void DevWindow::Close() {}

void DevWindow::SetAlert() {}

void DevWindow::SetAlertPerSec() {}

void DevWindow::ChangeText() {}

}  // namespace tovalin
