#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Files::detail {

struct PathTurn;

// Serialises the writes to one path across threads. A write takes its ticket when it is requested;
// under the path's lock, a write whose ticket is older than the last one carried out is dropped (a
// newer write already replaced the file) and counts as done. A path is tracked only while a ticket
// for it lives: the last one gone forgets it, so a long session keeps no entry per path ever written.
// Tickets move but do not copy; any thread.
class WriteTicket {
 public:
  explicit WriteTicket(const std::string& path);
  WriteTicket(WriteTicket&& other) noexcept = default;
  WriteTicket& operator=(WriteTicket&&) = delete;
  WriteTicket(const WriteTicket&) = delete;
  ~WriteTicket();

  // Runs `write` in the path's turn; true without writing when a newer ticket's write was carried out.
  // Returns what `write` returned otherwise.
  bool WriteInTurn(const std::function<bool()>& write);

 private:
  std::shared_ptr<PathTurn> turn_;
  std::string key_;
  uint64_t number_;
};

// How many paths have tickets alive.
size_t TrackedPathCount();

}  // namespace Engine::Files::detail
