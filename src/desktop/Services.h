#pragma once

#include <memory>

#include "backend/BackendServer.h"
#include "desktop/CurlHttpClient.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Installation.h"
#include "desktop/JsonSettings.h"
#include "desktop/LaunchOptions.h"
#include "desktop/sdl/SdlFonts.h"
#include "desktop/standins/AdCard.h"
#include "desktop/standins/Journals.h"
#include "desktop/standins/LocalGamesSignIn.h"
#include "desktop/standins/NoAndroid.h"
#include "desktop/standins/NoPushMessaging.h"
#include "desktop/standins/PictureFolder.h"
#include "desktop/standins/PresetStoreUpdates.h"
#include "desktop/standins/Replies.h"
#include "desktop/storage/DataFolder.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FilePreferences.h"
#include "desktop/storage/FileProtectedStorage.h"
#include "desktop/storage/FileSaveStore.h"
#include "desktop/storage/FolderFiles.h"
#include "platform/Platform.h"

namespace tovalin {

// The services that a game in a window and a headless one have in common. A new service is a member
// here and a reference in `Platform`; a stand-in reads its failures from the settings under
// "standIns" and answers through `replies`.
struct Services {
  // Throws when the settings, the assets, the data folder or the player's record cannot be used. A
  // backend that cannot run inside the game leaves it without one.
  Services(const LaunchOptions& options, SystemClock& clock);

  // Completes the platform with the services in which the two differ.
  Platform With(Graphics& graphics, Audio& audio, Links& links);

  // To be called before each frame.
  void DeliverReplies();

  SystemClock& clock;
  Installation installation;
  JsonSettings settings;
  DataFolder folder;
  Disk disk;
  FilePreferences preferences;
  FileProtectedStorage protectedStorage;
  FileSaveStore saves;
  SdlFonts fonts;
  DesktopDevice device;
  PictureFolder sharing;
  Replies replies;
  LocalGamesSignIn gamesSignIn;
  NoPushMessaging push;
  AnalyticsJournal analytics;
  NotificationJournal notifications;
  AdCard ads;
  CurlHttpClient http;
  PresetStoreUpdates storeUpdates;
  NoAndroid android;
  FolderFiles files;  // In "files" of the data folder.
  // Runs inside the game, on a free port of this machine, when no backend's address is set.
  std::unique_ptr<BackendServer> backend;
};

}  // namespace tovalin
