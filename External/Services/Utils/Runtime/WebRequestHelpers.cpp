#include "External/Services/Utils/Runtime/WebRequestHelpers.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/http/Request.hpp"

namespace Exts::WebRequestHelpers {
namespace {

using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;

struct DisposeOnExit {
  Engine::Http::Request& request;
  ~DisposeOnExit() { request.Dispose(); }
};

Engine::Task<Option<std::string>> Attempt(std::string url, Engine::CancellationToken token) {
  Engine::Http::Request request = Engine::Http::Request::Get(url);
  DisposeOnExit dispose{request};
  std::shared_ptr<Engine::HttpOperation> operation = request.Send();
  co_await Engine::Async::WaitUntil([operation] { return operation->isDone(); }, Engine::Async::Phase::Update,
                                    token);
  if (request.result() == Engine::HttpResult::Success) co_return Option<std::string>::Some(request.text());
  Log::Error("Could not download " + url + ". Error: " + request.error() + ".");
  co_return None::_;
}

}  // namespace

Engine::Task<Option<std::string>> Get(std::string url, uint32_t retries, Engine::CancellationToken token) {
  token.ThrowIfCancellationRequested();
  for (uint32_t attempt = 0;; ++attempt) {
    Option<std::string> answer = co_await Attempt(url, token);
    if (answer || attempt >= retries) co_return answer;
  }
}

}  // namespace Exts::WebRequestHelpers
