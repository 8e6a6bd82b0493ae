/*
 * Reads and writes the encrypted tables, turning any failure into an exception that names the
 * resource. Reading and writing share one key and one `Setting`, so what `Write` seals `Read` can
 * open.
 */
#include "game/foundation/save/PackedTable.h"

#include <stdexcept>
#include "base/Format.h"
#include "platform/Settings.h"

namespace tovalin {

FileSettings PackedFile::Setting(const Settings& settings) const {
  // A family "x" takes its password from "passwords.tables.x".
  return {settings.Text(Format("passwords.tables.{0}", family)), FileSettings::Location::Resources};
}

std::string PackedFile::Read(const SaveStore& store, const Settings& settings) const {
  std::optional<std::string> text = store.Load(kKey, resource, Setting(settings));
  if (!text) Fail("read");
  return std::move(*text);
}

void PackedFile::Write(std::string_view text, SaveStore& store, const Settings& settings) const {
  if (!store.Save(kKey, text, resource, Setting(settings))) Fail("write");
}

void PackedFile::Fail(std::string_view verb) const {
  throw std::runtime_error(Format("cannot {0} the packed table {1}", verb, resource));
}

}  // namespace tovalin
