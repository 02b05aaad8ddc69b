#pragma once
#include <cstdint>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

// An awaitable HTTP GET over the engine's requests. Main thread only.
namespace Exts::WebRequestHelpers {

// Downloads url and answers Some(the body as text), or None once every attempt failed. A failed
// attempt logs "Could not download <url>. Error: <error>." and is repeated up to `retries` more
// times; the first success answers. Each attempt's wait is checked in the update phase and its
// request is disposed on every path. A cancelled token ends the task with OperationCanceledError
// (at once when cancelled before the call), without a log line; HTTP failures never throw.
Engine::Task<Quillon::Services::Functional::Option<std::string>> Get(std::string url, uint32_t retries,
                                                                      Engine::CancellationToken token);

}  // namespace Exts::WebRequestHelpers
