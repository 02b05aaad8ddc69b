/*
 * Downloads text over HTTP with retries. Get runs one Attempt after another, each with a new
 * request, and passes on the first answer or the last None. Failed requests come back as None,
 * while cancellation leaves as an exception and so ends the loop.
 */
#include "External/Services/Utils/Runtime/WebRequestHelpers.hpp"

#include <functional>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/http/Request.hpp"

namespace Exts::WebRequestHelpers {
namespace {

using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;

// Must be declared after the request it refers to, so that it is destroyed first, while the
// request still exists.
struct DisposeOnExit {
  Engine::Http::Request& request;
  ~DisposeOnExit() { request.Dispose(); }
};

Engine::Task<Option<std::string>> Attempt(std::string url, Engine::CancellationToken token) {
  Engine::Http::Request request = Engine::Http::Request::Get(url);
  DisposeOnExit dispose{request};
  std::shared_ptr<Engine::HttpOperation> operation = request.Send();
  // The wait is made before the co_await: g++ 12 destroys temporaries of a co_await expression twice.
  std::function<bool()> done = [operation] { return operation->isDone(); };
  Engine::Task<void> wait = Engine::Async::WaitUntil(std::move(done), Engine::Async::Phase::Update, token);
  co_await wait;
  // Text and error are read here, before the guard disposes the request on leaving.
  if (request.result() == Engine::HttpResult::Success) co_return Option<std::string>::Some(request.text());
  Log::Error("Could not download " + url + ". Error: " + request.error() + ".");
  co_return None::_;
}

}  // namespace

Engine::Task<Option<std::string>> Get(std::string url, uint32_t retries, Engine::CancellationToken token) {
  token.ThrowIfCancellationRequested();
  // retries counts the repeats after the first try: 2 allows three attempts, 0 just one. The next
  // attempt starts without a delay.
  for (uint32_t tries = 0;; ++tries) {
    Engine::Task<Option<std::string>> attempt = Attempt(url, token);
    Option<std::string> answer = co_await attempt;
    if (answer || tries >= retries) co_return answer;
  }
}

}  // namespace Exts::WebRequestHelpers
