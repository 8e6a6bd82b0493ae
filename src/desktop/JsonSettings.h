#pragma once

#include <memory>

#include "platform/Settings.h"

namespace tovalin {

// Settings from a JSON file, with others laid over it key by key.
class JsonSettings : public Settings {
 public:
  // These throw when the JSON cannot be read, names a setting that there is not, or changes the
  // type of one.
  explicit JsonSettings(const std::string& file);
  void OverlayFile(const std::string& file);
  void Overlay(std::string_view json, std::string_view origin);
  void SetText(std::string_view key, std::string_view text);

  JsonSettings(JsonSettings&&) noexcept;
  ~JsonSettings() override;

  bool Flag(std::string_view key) const override;
  int Int(std::string_view key) const override;
  double Number(std::string_view key) const override;
  std::string Text(std::string_view key) const override;
  std::vector<std::string> Texts(std::string_view key) const override;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace tovalin
