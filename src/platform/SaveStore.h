#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// How one family of encrypted files is opened.
struct FileSettings {
  enum class Location {
    DataFolder,  // Paths look like "/jc/jcl.bytes".
    Resources,   // Paths look like "A/lang.bytes".
    Scratch,     // As in the data folder, but apart from the progress, for developer tools.
  };

  std::string password;
  Location location = Location::DataFolder;
};

// Encrypted files that each hold one value under a key. A file is replaced whole or not at all, and
// one that is damaged, cut short, or made with another password, key or name counts as missing.
// A write that fails is logged, answers false and leaves the earlier copies whole; a file that is
// there but cannot be opened is never written over. Only reading such a file throws, an
// `UnopenableFile`, so that it is not taken for a missing one.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  // The shipped resources are never changed: a packed table is written below "Resources/" in the
  // data folder, which is how the build makes the ones that ship.
  virtual bool Save(std::string_view key, std::string_view value, std::string_view path,
                    const FileSettings& settings) = 0;
  virtual std::optional<std::string> Load(std::string_view key, std::string_view path,
                                          const FileSettings& settings) const = 0;

  // Copies a sound file over its backup copy.
  virtual bool CreateBackup(std::string_view key, std::string_view path,
                            const FileSettings& settings) = 0;

  // Moves a sound backup copy into the file's place and answers its value, even if it would not
  // move.
  virtual std::optional<std::string> RestoreBackup(std::string_view key, std::string_view path,
                                                   const FileSettings& settings) = 0;

  // The plain text of a table's source, such as "/Resources/lang.csv".
  virtual std::optional<std::string> ReadSource(std::string_view path) const = 0;

  // Removes every file kept at the scratch location.
  virtual void ClearScratch() = 0;

  // Adds `bytes` to the end of a plain file below the data folder, such as "logs/run.txt", making
  // it and its folders if need be; `opening` goes first into a file that is new or empty. False,
  // logged, when it could not be written.
  virtual bool AppendPlain(std::string_view path, std::string_view bytes,
                           std::string_view opening) = 0;
};

}  // namespace tovalin
