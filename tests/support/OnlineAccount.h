#pragma once

#include <string>

namespace tovalin {

class TestGame;

// Signs the game's main scene in to a new anonymous account of its own backend, as a finished
// sign-in leaves it: the token handed to the backend client and the account in the user store.
// Answers the account's uid.
std::string SignInToNewAccount(TestGame& game);

}  // namespace tovalin
