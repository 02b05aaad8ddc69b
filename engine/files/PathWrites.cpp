#include "engine/files/PathWrites.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine::Files::detail {
namespace {

struct PathTurn {
  std::mutex mutex;
  uint64_t lastTicket = 0;
};

std::atomic<uint64_t> lastTicket{0};
std::mutex turnsMutex;
// Kept for the process: one small entry per path ever written.
std::unordered_map<std::string, std::shared_ptr<PathTurn>>& Turns() {
  static auto* turns = new std::unordered_map<std::string, std::shared_ptr<PathTurn>>();
  return *turns;
}

std::shared_ptr<PathTurn> TurnOf(const std::string& path) {
  std::error_code error;
  std::string key = std::filesystem::absolute(path, error).lexically_normal().string();
  if (error) key = path;
  std::lock_guard lock(turnsMutex);
  auto& turn = Turns()[key];
  if (!turn) turn = std::make_shared<PathTurn>();
  return turn;
}

}  // namespace

uint64_t TakeWriteTicket() { return ++lastTicket; }

bool WriteInTurn(const std::string& path, uint64_t ticket, const std::function<bool()>& write) {
  std::shared_ptr<PathTurn> turn = TurnOf(path);
  std::lock_guard lock(turn->mutex);
  if (ticket < turn->lastTicket) return true;
  if (!write()) return false;
  turn->lastTicket = ticket;
  return true;
}

}  // namespace Engine::Files::detail
