#pragma once

#include "engine/Component.h"

namespace tovalin {

// The window in which cats are invited.
class CatWindow : public Component {
 public:
  void Open(int num, bool withSound);
  void Close();
  static int CheckOpenCatNum(int devNum);
  void SettingFirst();
  void SetAlert();
  void SetAlertPerSec();
  bool MaxCheck() const;
  void ChangeCatCnt(int cnt, int catNum);
  void ChangeText();
};

}  // namespace tovalin
