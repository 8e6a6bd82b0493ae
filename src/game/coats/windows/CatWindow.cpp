#include "game/coats/windows/CatWindow.h"

namespace tovalin {

// TODO: only the outline stands.

void CatWindow::Open(int /*num*/, bool /*withSound*/) {}

void CatWindow::Close() {}

int CatWindow::CheckOpenCatNum(int devNum) { return devNum < 13 ? devNum : devNum == 14 ? 13 : -1; }

void CatWindow::SettingFirst() {}

void CatWindow::SetAlert() {}

void CatWindow::SetAlertPerSec() {}

bool CatWindow::MaxCheck() const { return true; }

void CatWindow::ChangeCatCnt(int /*cnt*/, int /*catNum*/) {}

void CatWindow::ChangeText() {}

}  // namespace tovalin
