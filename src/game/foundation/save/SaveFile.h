#pragma once

#include <string_view>
#include "game/foundation/save/ZUVBackUpManager.h"

namespace tovalin {

// One file of a data manager, holding a `T`.
template <class T>
struct SaveFile {
  bool Write(const T& value, const FileSettings& settings) const {
    return ZUVBackUpManager::SaveData(value, key, path, settings);
  }

  // For a list that is never stored empty, so that an unloaded one cannot replace the progress.
  bool WriteUnlessEmpty(const T& list, const FileSettings& settings) const {
    return !list.empty() && Write(list, settings);
  }

  bool Read(T& value, const FileSettings& settings) const {
    return ZUVBackUpManager::TryGetData(value, key, path, settings, isSound);
  }

  std::string_view path;
  bool (*isSound)(const T&) = nullptr;  // A copy that fails this counts as missing.
  std::string_view key = "a";
};

}  // namespace tovalin
