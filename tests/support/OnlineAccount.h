#pragma once

#include <string>
#include <string_view>

namespace tovalin {

class TestGame;
struct LaunchOptions;

// Signs the game's main scene in to a new anonymous account of its own backend, as a finished
// sign-in leaves it: the token handed to the backend client and the account in the user store.
// Answers the account's uid.
std::string SignInToNewAccount(TestGame& game);

// Runs the game until its own sign-in has completed, and a second longer for the cloud load that
// it may start. Fails the test when the sign-in takes more than ten seconds.
void AwaitSignIn(TestGame& game);

// A player's progress in the cloud, as an earlier device left it.
struct Uploaded {
  std::string uid;
  int cats = 0;
};
// Plays the fixture `village` on a data folder of its own, signed in as `options` say, and
// uploads it.
Uploaded UploadFromAnotherDevice(const LaunchOptions& options, std::string_view village);

}  // namespace tovalin
