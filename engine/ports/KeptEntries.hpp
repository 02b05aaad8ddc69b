#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine::Ports {

// How many of their latest calls the local ports keep in memory, so a long session stays bounded.
inline constexpr size_t kKeptEntries = 1000;

// Appends the entry, then drops the oldest beyond kKeptEntries.
template <class T>
void KeepLatest(std::vector<T>& entries, T entry) {
  entries.push_back(std::move(entry));
  if (entries.size() > kKeptEntries)
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kKeptEntries));
}

}  // namespace Engine::Ports
