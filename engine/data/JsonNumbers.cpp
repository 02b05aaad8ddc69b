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
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  if (text == "NaN") result = std::numeric_limits<double>::quiet_NaN();
  else if (text == "Infinity") result = std::numeric_limits<double>::infinity();
  else if (text == "-Infinity") result = -std::numeric_limits<double>::infinity();
  else return false;
  return true;
}

bool ReadFloat(const nlohmann::json& value, float& result) {
  double number = 0;
  if (!ReadReal(value, number)) return false;
  if (std::isfinite(number) && !(std::fabs(number) < kFloatLimit)) return false;
  result = static_cast<float>(number);
  return true;
}

}  // namespace Engine::JsonNumbers
