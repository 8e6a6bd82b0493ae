#include "bench/load/Requests.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "base/Format.h"

namespace tovalin {

std::string RequestHead(std::string_view method, std::string_view path, const Route& route,
                        std::string_view token, std::string_view type, std::size_t length) {
  std::string head = Format("{0} {1} HTTP/1.1\r\nHost: {2}:{3}\r\nAccept: */*\r\n", method, path,
                            route.host, route.port);
  if (method != "GET") {
    head += Format("Content-Type: {0}\r\nContent-Length: {1}\r\n", type, length);
  }
  if (!token.empty()) head += Format("Authorization: Bearer {0}\r\n", token);
  head += "\r\n";
  return head;
}

std::string Request(std::string_view method, std::string_view path, const Route& route,
                    std::string_view token, std::string_view type, std::string_view body) {
  return RequestHead(method, path, route, token, type, body.size()) + std::string(body);
}

std::string FormEncoded(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr int kNibble = 4;
  constexpr int kLowNibble = 0xF;
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) != 0 || letter == '-' || letter == '_' || letter == '.' ||
        letter == '~') {
      encoded += letter;
    } else {
      encoded += '%';
      encoded += kHex[byte >> kNibble];
      encoded += kHex[byte & kLowNibble];
    }
  }
  return encoded;
}

std::string WhatFailed(const Reply& reply, double timeout) {
  switch (reply.fault) {
    case Reply::Fault::None:
      return reply.status == 200 ? "" : Format("answered {0}", reply.status);
    case Reply::Fault::NoLocalPort:
      return "found no local port free";
    case Reply::Fault::Refused:
      return "could not connect";
    case Reply::Fault::ConnectTimedOut:
      return Format("not connected within {0} s", timeout);
    case Reply::Fault::HandshakeFailed:
      return "failed the TLS handshake";
    case Reply::Fault::SendTimedOut:
      return Format("not taken within {0} s", timeout);
    case Reply::Fault::AnswerTimedOut:
      return Format("not answered within {0} s", timeout);
    case Reply::Fault::CutOff:
      return "cut off";
    case Reply::Fault::Garbled:
      return "answered no HTTP";
    case Reply::Fault::Cancelled:
      return "interrupted";
  }
  return "failed";
}

std::optional<Account> AccountIn(const Reply& reply) {
  if (!reply.answered() || reply.status != 200) return std::nullopt;
  const nlohmann::json account = nlohmann::json::parse(reply.body, nullptr, false);
  const auto text = [&account](const char* name) {
    const auto found = account.is_object() ? account.find(name) : account.end();
    return found != account.end() && found->is_string() ? found->get<std::string>() : "";
  };
  Account signedIn{text("uid"), text("token")};
  if (signedIn.uid.empty() || signedIn.token.empty()) return std::nullopt;
  return signedIn;
}

std::string SaveRequest(const Route& route, const Account& account, std::string_view record) {
  return Request("PUT", "/api1/main/saveGameData", route, account.token, kJson, record);
}

std::string LoadRequest(const Route& route, const Account& account) {
  return Request("POST", "/api1/main/loadGameData", route, account.token, kForm,
                 "uid=" + FormEncoded(account.uid));
}

}  // namespace tovalin
