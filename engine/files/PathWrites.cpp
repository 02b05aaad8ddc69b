#include "engine/files/PathWrites.hpp"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace Engine::Files::detail {

struct PathTurn {
  std::mutex mutex;
  uint64_t lastTicket = 0;  // under mutex
  int32_t tickets = 0;      // under turnsMutex
};

namespace {

std::atomic<uint64_t> lastTicket{0};
std::mutex turnsMutex;
// The paths with tickets alive.
std::unordered_map<std::string, std::shared_ptr<PathTurn>>& Turns() {
  static auto* turns = new std::unordered_map<std::string, std::shared_ptr<PathTurn>>();
  return *turns;
}

std::string KeyOf(const std::string& path) {
  std::error_code error;
  std::string key = std::filesystem::absolute(path, error).lexically_normal().string();
  return error ? path : key;
}

}  // namespace

WriteTicket::WriteTicket(const std::string& path) : key_(KeyOf(path)) {
  std::lock_guard lock(turnsMutex);
  auto& turn = Turns()[key_];
  if (!turn) turn = std::make_shared<PathTurn>();
  ++turn->tickets;
  turn_ = turn;
  // Taken under the table's lock, so a path's tickets are numbered in the order they were taken.
  number_ = ++lastTicket;
}

WriteTicket::~WriteTicket() {
  if (!turn_) return;  // moved from
  std::lock_guard lock(turnsMutex);
  if (--turn_->tickets == 0) Turns().erase(key_);
}

bool WriteTicket::WriteInTurn(const std::function<bool()>& write) {
  std::lock_guard lock(turn_->mutex);
  if (number_ < turn_->lastTicket) return true;
  if (!write()) return false;
  turn_->lastTicket = number_;
  return true;
}

size_t TrackedPathCount() {
  std::lock_guard lock(turnsMutex);
  return Turns().size();
}

}  // namespace Engine::Files::detail
