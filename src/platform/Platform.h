#pragma once

namespace tovalin {

class Analytics;
class AndroidBridge;
class Assets;
class Audio;
class DataFiles;
class Device;
class Fonts;
class GamesSignIn;
class Graphics;
class HttpClient;
class Links;
class Notifications;
class Preferences;
class ProtectedStorage;
class PushMessaging;
class RewardedAds;
class SaveStore;
class Settings;
class Sharing;
class StoreUpdates;
class SystemClock;

// Everything that the game asks of the device it runs on. The host owns the services and keeps them
// alive for longer than the runtime. A service that answers later calls back between two frames.
struct Platform {
  const Settings& settings;
  SystemClock& clock;
  Assets& assets;
  Graphics& graphics;
  Fonts& fonts;
  Audio& audio;
  Preferences& preferences;
  ProtectedStorage& protectedStorage;
  SaveStore& saves;
  Device& device;
  Links& links;
  Sharing& sharing;
  GamesSignIn& gamesSignIn;
  PushMessaging& push;
  Analytics& analytics;
  Notifications& notifications;
  RewardedAds& ads;
  HttpClient& http;
  StoreUpdates& storeUpdates;
  AndroidBridge& android;
  DataFiles& files;
};

}  // namespace tovalin
