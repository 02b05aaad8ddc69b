/*
 * Hands out process-wide integer ids for property names. One table, made on first use and locked
 * by its mutex on both paths, holds the map from name to id and the list that leads back.
 */
#include "engine/render/Shader.hpp"

#include <map>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct PropertyNames {
  std::mutex mutex;
  std::map<std::string, int32_t, std::less<>> ids;
  std::vector<std::string> names;
};

PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
  PropertyNames& names = Names();
  std::lock_guard lock(names.mutex);
  if (auto found = names.ids.find(name); found != names.ids.end()) return found->second;
  // Ids count up from 1: the third new name gets 3 and sits at index 2.
  auto id = static_cast<int32_t>(names.names.size()) + 1;
  names.names.emplace_back(name);
  names.ids.emplace(std::string(name), id);
  return id;
}

std::string Shader::PropertyName(int32_t id) {
  PropertyNames& names = Names();
  std::lock_guard lock(names.mutex);
  if (id < 1 || id > static_cast<int32_t>(names.names.size())) return {};
  return names.names[static_cast<size_t>(id - 1)];
}

}  // namespace Engine
