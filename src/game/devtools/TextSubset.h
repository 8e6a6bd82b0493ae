#pragma once

#include <string>

#include "engine/Component.h"

namespace tovalin {

class Label;

// Collects the characters that a font must hold. When it starts it reads `subsettedFileName`.txt
// from the developer files and writes each character of it once, in the order they first appear,
// as one line of a new UTF-8 file `fileName`_yyyyMMddHHmmss.txt. Without a source file the line is
// empty; an empty source file, or an output file of that name already there, writes nothing.
class TextSubset : public Component {
 public:
  std::string subsettedFileName = "subset";
  std::string fileName = "subsetted";
  std::string subsetedChar;  // What the last start collected.
  Label* status = nullptr;   // Tells what was written, if it is there.

  // The distinct characters of `text`, whole, in the order of their first appearance.
  static std::string DistinctCharacters(std::string_view text);

 private:
  void OnStart() override;
  void Tell(const std::string& outcome);
};

}  // namespace tovalin
