#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bench/load/Exchange.h"

namespace tovalin {

inline constexpr const char* kJson = "application/json";
inline constexpr const char* kForm = "application/x-www-form-urlencoded";
inline constexpr std::string_view kProbeAnswer = "ok\n";  // The body of the answer to /probe.

// A request with the headers that the game's client sends; a body goes with any but a GET.
std::string Request(std::string_view method, std::string_view path, const Route& route,
                    std::string_view token = "", std::string_view type = "",
                    std::string_view body = "");

// The head of such a request, which announces a body of `length` bytes.
std::string RequestHead(std::string_view method, std::string_view path, const Route& route,
                        std::string_view token, std::string_view type, std::size_t length);

std::string FormEncoded(std::string_view text);

// Why a reply is not the answer that was asked for, or "" when it is: "answered 503", "cut off",
// "not answered within 30 s" for a request given `timeout` seconds.
std::string WhatFailed(const Reply& reply, double timeout);

// An account that a sign-in made, and the token that signs in to it.
struct Account {
  std::string uid;
  std::string token;
};

// The account in the answer to a sign-in, if it holds one.
std::optional<Account> AccountIn(const Reply& reply);

// A save of `record`, the text of a cloud record whose uid is the account's, and the load of it.
std::string SaveRequest(const Route& route, const Account& account, std::string_view record);
std::string LoadRequest(const Route& route, const Account& account);

}  // namespace tovalin
