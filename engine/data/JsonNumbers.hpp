#pragma once
#include <nlohmann/json_fwd.hpp>

// Number reading shared by the lenient field reader and the strict typed reader.
namespace Engine::JsonNumbers {

// Any JSON number, or "NaN", "Infinity" and "-Infinity" (the texts the engine writes for the values
// JSON cannot hold). False for anything else.
bool ReadReal(const nlohmann::json& value, double& result);
// ReadReal, refusing finite numbers that would overflow a float.
bool ReadFloat(const nlohmann::json& value, float& result);

}  // namespace Engine::JsonNumbers
