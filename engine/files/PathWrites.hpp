#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Engine::Files::detail {

// Serialises the writes to one path across threads. Each write takes a ticket when it is requested;
// under the path's lock, a write whose ticket is older than the last one carried out is dropped (a
// newer write already replaced the file) and counts as done.
uint64_t TakeWriteTicket();
bool WriteInTurn(const std::string& path, uint64_t ticket, const std::function<bool()>& write);

}  // namespace Engine::Files::detail
