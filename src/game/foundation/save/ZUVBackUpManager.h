#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include "base/Record.h"
#include "platform/SaveStore.h"

namespace tovalin {

// Keeps a value in three encrypted copies (the file, the store's backup of it and a twin) and reads
// back the first that is sound. Recoveries and losses are reported to analytics.
class ZUVBackUpManager {
 public:
  static constexpr std::string_view form = ".bin";  // Ends the twin's path.

  // False when the primary file could not be written.
  static bool SaveData(const auto& data, std::string_view key, std::string_view path,
                       const FileSettings& settings) {
    return SaveText(ToJson(data), key, path, settings);
  }

  // False, with `data` emptied, when no copy holds a `T` that passes `isSound`; but throws
  // `UnopenableFile` when the file itself cannot be opened, since no save could then keep
  // anything, or when no copy is sound and one of them cannot be opened.
  template <class T>
  static bool TryGetData(T& data, std::string_view key, std::string_view path,
                         const FileSettings& settings, bool (*isSound)(const T&) = nullptr) {
    data = {};
    std::optional<T> found;
    TryGetText(key, path, settings, TypeName<T>(), Taking(found, isSound));
    if (found) data = std::move(*found);
    return found.has_value();
  }

  // The value that `TryGetData` would take from `store`, found in the same order with the same
  // checks, and throwing in the same cases, but reported to no one. None when no copy holds one.
  template <class T>
  static std::optional<T> Peek(SaveStore& store, std::string_view key, std::string_view path,
                               const FileSettings& settings, bool (*isSound)(const T&) = nullptr) {
    std::optional<T> found;
    Find(store, key, path, settings, Taking(found, isSound));
    return found;
  }

 private:
  template <class T>
  static std::string TypeName() {
    if constexpr (requires { typename T::value_type; }) {
      return "List<" + TypeName<typename T::value_type>() + ">";
    } else {
      return PlainName(typeid(T));
    }
  }
  static std::string PlainName(const std::type_info& type);

  // A reader of a copy's text that keeps, in `found`, the `T` that it holds when that passes
  // `isSound`.
  template <class T>
  static std::function<bool(std::string_view)> Taking(std::optional<T>& found,
                                                      bool (*isSound)(const T&)) {
    return [&found, isSound](std::string_view text) {
      found = FromJson<T>(text);
      if (found && isSound && !isSound(*found)) found.reset();
      return found.has_value();
    };
  }

  enum class Copy { File, Backup, Twin };

  // The first copy in `store` whose text `accept` takes: the file, then the store's backup, which
  // is moved into the file's place, then the twin.
  static std::optional<Copy> Find(SaveStore& store, std::string_view key, std::string_view path,
                                  const FileSettings& settings,
                                  const std::function<bool(std::string_view)>& accept);

  static bool SaveText(std::string_view text, std::string_view key, std::string_view path,
                       const FileSettings& settings);
  static void TryGetText(std::string_view key, std::string_view path, const FileSettings& settings,
                         const std::string& typeName,
                         const std::function<bool(std::string_view)>& accept);
};

}  // namespace tovalin
