#pragma once

#include "platform/Sharing.h"

namespace tovalin {

class Disk;
class Settings;

// Stands in for a phone's share sheet: what is shared is copied to a folder of pictures.
class PictureFolder : public Sharing {
 public:
  PictureFolder(Disk& disk, const Settings& settings, std::string temporary, std::string pictures)
      : disk_(disk),
        settings_(settings),
        temporary_(std::move(temporary)),
        pictures_(std::move(pictures)) {}

  // The pictures folder of the user's desktop; empty for a user without a home.
  static std::string UsersOwn();

  const std::string& pictures() const { return pictures_; }

  std::optional<std::string> WriteTemporary(std::string_view name, std::string_view bytes) override;
  std::optional<Receipt> Share(const std::string& path) override;

 private:
  Disk& disk_;
  const Settings& settings_;
  std::string temporary_;
  std::string pictures_;
};

}  // namespace tovalin
