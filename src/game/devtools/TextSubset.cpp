/*
 * Does all its work once, at start: it reads the source, reduces it to distinct characters and
 * writes them to a file named after the current time. Every way out reports through Tell, which
 * does nothing without a status label.
 */
#include "game/devtools/TextSubset.h"

#include <set>

#include "base/Format.h"
#include "base/Utf8.h"
#include "engine/Clock.h"
#include "engine/ui/Label.h"
#include "platform/DataFiles.h"
#include "platform/Platform.h"

namespace tovalin {

std::string TextSubset::DistinctCharacters(std::string_view text) {
  std::string collected;
  std::set<char32_t> seen;
  while (!text.empty()) {
    const std::string_view rest = text;
    const char32_t character = TakeCharacter(text);
    // TakeCharacter shortens text from the front, so the difference in size is the character's
    // length in bytes. "aéa" thus gives "aé", with both bytes of the "é" copied.
    if (seen.insert(character).second) collected += rest.substr(0, rest.size() - text.size());
  }
  return collected;
}

void TextSubset::OnStart() {
  DataFiles& files = platform().files;
  const std::string source = subsettedFileName + ".txt";
  std::string text;
  if (files.Exists(source)) {
    text = files.Read(source).value_or(std::string());
    if (text.empty()) return Tell("Nothing written: files/" + source + " is empty");
  }
  const CivilTime t = clock().LocalNow().Civil();
  // Zero padding gives the time stamp a fixed width, so the file names sort by time.
  const std::string output = Format("{0}_{1:0000}{2:00}{3:00}{4:00}{5:00}{6:00}.txt", fileName,
                                    t.year, t.month, t.day, t.hour, t.minute, t.second);
  // Set before the output is checked, so the result can be read even when no file is written.
  subsetedChar = DistinctCharacters(text);
  if (files.Exists(output)) return Tell("Nothing written: files/" + output + " is already there");
  if (!files.Create(output, subsetedChar + "\n")) {
    return Tell("files/" + output + " could not be written");
  }
  Tell(Format("{0} characters written to files/{1}", CountCharacters(subsetedChar), output));
}

void TextSubset::Tell(const std::string& outcome) {
  if (status) status->SetText(outcome);
}

}  // namespace tovalin
