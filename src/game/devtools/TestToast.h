#pragma once

#include "engine/Component.h"

namespace tovalin {

class StringManager;

// Tries the toast popup with texts of the table in a language drawn at random, at a target on the
// canvas and at one in the world.
class TestToast : public Component {
 public:
  void TestUI1();
  void TestGUI();
  void TestUI2();

  StringManager* stringManager = nullptr;
  Object* ui = nullptr;
  Object* gui = nullptr;

 private:
  REFERENCES(stringManager, ui, gui);

  void OnCreate() override;
  int RandomLanguage();
};

}  // namespace tovalin
