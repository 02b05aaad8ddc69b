#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Number reading shared by the lenient field reader and the strict typed reader.
namespace Engine::JsonNumbers {

// Any JSON number, or "NaN", "Infinity" and "-Infinity" (the texts the engine writes for the values
// JSON cannot hold). False for anything else.
bool ReadReal(const nlohmann::json& value, double& result);
// ReadReal, refusing finite numbers that would overflow a float.
bool ReadFloat(const nlohmann::json& value, float& result);

// The string half of ReadReal: the three texts of the values JSON cannot hold.
bool ReadRealText(std::string_view text, double& result);
// The float half of ReadFloat: false for a finite number that would overflow a float.
bool NarrowToFloat(double number, float& result);

}  // namespace Engine::JsonNumbers
