#pragma once
#include <ranges>

#include <nlohmann/json.hpp>

namespace Quillon::Services::Collections::Extensions {

// A new JSON array of toJson(item) for every item, in order.
template <std::ranges::input_range R, class F>
nlohmann::json ToJsonArray(const R& items, F&& toJson) {
  nlohmann::json array = nlohmann::json::array();
  for (const auto& item : items) array.push_back(toJson(item));
  return array;
}

}  // namespace Quillon::Services::Collections::Extensions
