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
    return TryGetText(key, path, settings, TypeName<T>(), [&](std::string_view text) {
      std::optional<T> value = FromJson<T>(text);
      if (!value || (isSound && !isSound(*value))) return false;
      data = std::move(*value);
      return true;
    });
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

  static bool SaveText(std::string_view text, std::string_view key, std::string_view path,
                       const FileSettings& settings);
  static bool TryGetText(std::string_view key, std::string_view path, const FileSettings& settings,
                         const std::string& typeName,
                         const std::function<bool(std::string_view)>& accept);
};

}  // namespace tovalin
