#pragma once

#include <string>
#include <utility>

#include "base/Event.h"
#include "engine/Component.h"

namespace tovalin {

class Label;
class StringManager;

// Keeps a label on the text of one key, in the game's language.
class FixedText : public Component {
 public:
  FixedText(Label& label, std::string key) : label_(label), key_(std::move(key)) {}

  const std::string& key() const { return key_; }

  StringManager* sm = nullptr;

 private:
  REFERENCES(sm);

  void OnStart() override;
  void OnDestroy() override;

  void Refresh();

  Label& label_;
  std::string key_;
  ListenerId listener_ = ListenerId::None;
};

}  // namespace tovalin
