#pragma once

#include <string_view>

namespace tovalin {

class Routes;
class Store;

// The probe's path, whose answer waits for nothing.
inline constexpr std::string_view kProbePath = "/probe";

// Answers the game's requests from the store: the sign-in service under "/auth1/", the game's own
// paths under "/api1/main/", the remote values at "/config1/values" and the probe at "/probe".
// Every request but the probe and the two sign-ins carries "Authorization: Bearer TOKEN"; one
// without a known token gets 401, and one that names another account's `uid` gets 403. A request
// that is malformed gets another 4xx, and then nothing is stored.
void AddRoutes(Routes& routes, Store& store);

}  // namespace tovalin
