/*
 * Renders analytics parameters as a readable name=value list and whole events as one-line JSON.
 * Both visit the parameter's variant, so a new value type has to suit both visitors.
 */
#include <nlohmann/json.hpp>

#include "engine/ports/IAnalytics.hpp"
#include "support/NumberText.hpp"

namespace Engine::Ports {

std::string ParametersText(const std::vector<AnalyticsParameter>& parameters) {
  std::string text;
  for (const AnalyticsParameter& p : parameters) {
    if (!text.empty()) text += ", ";
    text += p.name + "=";
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          // Strings are quoted so that the text "5" and the number 5 read differently.
          if constexpr (std::is_same_v<V, std::string>)
            text += "\"" + value + "\"";
          else if constexpr (std::is_same_v<V, double>)
            text += Support::ShortestText(value);
          else
            text += Support::IntegerText(value);
        },
        p.value);
  }
  return text;
}

std::string AnalyticsEvent::ToJson() const {
  nlohmann::ordered_json parameterObject = nlohmann::ordered_json::object();
  // A repeated name keeps its first position but takes the last value.
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& value) { parameterObject[p.name] = value; }, p.value);
  nlohmann::ordered_json line{{"frame", frame}, {"name", name}, {"parameters", std::move(parameterObject)}};
  // An indent of -1 keeps the dump on one line; invalid UTF-8 is replaced, where the default
  // handler would throw.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Engine::Ports
