#include "engine/data/JsonNumbers.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine::JsonNumbers {

namespace {
// 2^128 - 2^103: the doubles below it round to a finite float (the largest float's text reads back
// as a double a little above the largest float).
constexpr double kFloatLimit = 3.4028235677973366e38;
}  // namespace

bool ReadReal(const nlohmann::json& value, double& result) {
  if (value.is_number()) {
    result = value.get<double>();
    return true;
  }
  return value.is_string() && ReadRealText(value.get_ref<const std::string&>(), result);
}

bool ReadFloat(const nlohmann::json& value, float& result) {
  double number = 0;
  return ReadReal(value, number) && NarrowToFloat(number, result);
}

bool ReadRealText(std::string_view text, double& result) {
  if (text == "NaN") result = std::numeric_limits<double>::quiet_NaN();
  else if (text == "Infinity") result = std::numeric_limits<double>::infinity();
  else if (text == "-Infinity") result = -std::numeric_limits<double>::infinity();
  else return false;
  return true;
}

bool NarrowToFloat(double number, float& result) {
  if (std::isfinite(number) && !(std::fabs(number) < kFloatLimit)) return false;
  result = static_cast<float>(number);
  return true;
}

}  // namespace Engine::JsonNumbers
