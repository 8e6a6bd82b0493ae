/*
 * Builds a backend request, sends it, and starts a routine on the owner that waits for the answer
 * and passes it to the reply.
 */
#include "game/online/backend/BackendCall.h"

#include <exception>
#include <memory>

#include "base/Log.h"
#include "engine/Component.h"
#include "game/online/backend/Server.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// The arguments are taken by value, because the coroutine goes on after Send has returned and must
// own what it uses.
Routine Await(std::shared_ptr<const HttpCall> call, BackendCall::Reply reply) {
  const Wait answered = Until([call] { return call->done(); });
  co_await answered;
  if (!reply) co_return;
  try {
    reply(call->result);
  } catch (const std::exception& error) {
    // An exception from the reply ends here, but whatever the reply did before throwing stays
    // done.
    WriteLog(LogLevel::Warning, std::string("A backend reply could not be read: ") + error.what());
  }
}

}  // namespace

std::shared_ptr<const HttpCall> BackendCall::Send(Component& owner, HttpRequest::Method method,
                                                  std::string path, std::string body,
                                                  std::string contentType, Reply reply) {
  Platform& platform = Component::platform();
  HttpRequest request{.method = method,
                      .url = platform.settings.Text("backend.url") + kMain + std::move(path),
                      .body = std::move(body),
                      .contentType = std::move(contentType)};
  // Without a token the request goes out with no Authorization header.
  if (!Server::token().empty()) {
    request.headers.emplace_back("Authorization", "Bearer " + Server::token());
  }
  std::shared_ptr<const HttpCall> call = platform.http.Send(std::move(request));
  owner.StartRoutine(Await(call, std::move(reply)));
  return call;
}

void BackendCall::SendForm(Component& owner, std::string path, const Form& form, Reply reply) {
  Send(owner, HttpRequest::Method::Post, std::move(path), HttpClient::Form(form), kForm,
       std::move(reply));
}

}  // namespace tovalin
