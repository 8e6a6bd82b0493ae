#pragma once

#include <optional>
#include <string_view>
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/ProgressFiles.h"
#include "game/foundation/save/ZUVBackUpManager.h"

namespace tovalin {

// One file of a data manager, holding a `T`: one of `kProgressFiles`.
template <class T>
struct SaveFile {
  consteval SaveFile(std::string_view path, bool (*isSound)(const T&) = nullptr)
      : where(ProgressFileAt(path)), isSound(isSound) {}

  bool Write(const T& value, const DataManager& owner) const {
    return ZUVBackUpManager::SaveData(value, where.key, where.path, owner.Setting(where));
  }

  // For a list that is never stored empty, so that an unloaded one cannot replace the progress.
  bool WriteUnlessEmpty(const T& list, const DataManager& owner) const {
    return !list.empty() && Write(list, owner);
  }

  bool Read(T& value, const DataManager& owner) const {
    return ZUVBackUpManager::TryGetData(value, where.key, where.path, owner.Setting(where),
                                        isSound);
  }

  // What `Read` would take from `store`, found in the same way but reported to no one.
  std::optional<T> Peek(SaveStore& store, const FileSettings& settings) const {
    return ZUVBackUpManager::Peek(store, where.key, where.path, settings, isSound);
  }

  ProgressFile where;
  bool (*isSound)(const T&) = nullptr;  // A copy that fails this counts as missing.
};

}  // namespace tovalin
