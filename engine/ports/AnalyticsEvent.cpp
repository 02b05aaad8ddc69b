#include <nlohmann/json.hpp>

#include "engine/ports/IAnalytics.hpp"

namespace Engine::Ports {

std::string AnalyticsEvent::ToJson() const {
  nlohmann::ordered_json parameterObject = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& value) { parameterObject[p.name] = value; }, p.value);
  nlohmann::ordered_json line{{"frame", frame}, {"name", name}, {"parameters", std::move(parameterObject)}};
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Engine::Ports
