/*
 * Reads typed members out of a parsed JSON object and gives the caller's fallback when a member is
 * absent or unfit. Parse comes first, and the other readers work on the object it returns or on
 * parts of it. A problem does not stop the reading, so a loader can read all it needs and then ask
 * ok() or Report() once.
 */
#include "engine/animation/ManifestReader.hpp"

#include <cmath>
#include <limits>

#include "engine/console/Console.hpp"
#include "engine/jsonparse/Parse.hpp"

namespace Engine {

// The pointer leads into document_, so it and anything reached through it last only until the next
// Parse or the end of the reader.
const ManifestReader::Json* ManifestReader::Parse(const std::string& text) {
  document_ = Engine::Json::ParseOrDiscarded(text);
  if (!document_.is_object()) {
    Fail("a manifest is a JSON object");
    return nullptr;
  }
  return &document_;
}

void ManifestReader::Fail(std::string_view what) {
  if (!problem_) problem_ = file_ + ": " + std::string(what) + ".";
}

bool ManifestReader::Report() const {
  if (problem_) Console::Error(*problem_);
  return !problem_;
}

float ManifestReader::Float(const Json& object, std::string_view key, float fallback, bool nonNegative) {
  double value = Double(object, key, fallback, nonNegative);
  // Checked before narrowing: 1e39 is a finite double but lies above the largest float, about
  // 3.4e38, so it gives the fallback.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    Fail("\"" + std::string(key) + "\" is out of range");
    return fallback;
  }
  return static_cast<float>(value);
}

double ManifestReader::Double(const Json& object, std::string_view key, double fallback, bool nonNegative) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) {
    Fail("\"" + std::string(key) + "\" is not a number");
    return fallback;
  }
  double value = it->get<double>();
  if (!std::isfinite(value)) {
    Fail("\"" + std::string(key) + "\" is out of range");
    return fallback;
  }
  if (nonNegative && value < 0) {
    Fail("\"" + std::string(key) + "\" is negative");
    return fallback;
  }
  return value;
}

int32_t ManifestReader::Int(const Json& object, std::string_view key, int32_t fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  // Goes by how the number is written: 3 passes, while 3.0 is parsed as a floating-point number
  // and is refused.
  if (!it->is_number_integer()) {
    Fail("\"" + std::string(key) + "\" is not a whole number");
    return fallback;
  }
  int64_t value = it->get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    Fail("\"" + std::string(key) + "\" is out of range");
    return fallback;
  }
  return static_cast<int32_t>(value);
}

bool ManifestReader::Bool(const Json& object, std::string_view key, bool fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_boolean()) {
    Fail("\"" + std::string(key) + "\" is not true or false");
    return fallback;
  }
  return it->get<bool>();
}

std::string ManifestReader::Text(const Json& object, std::string_view key, std::string fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) {
    Fail("\"" + std::string(key) + "\" is not a text");
    return fallback;
  }
  return it->get<std::string>();
}

// Null alone does not tell an absent list from a member of the wrong kind; only the latter records
// a problem, which ok() shows.
const ManifestReader::Json* ManifestReader::Array(const Json& object, std::string_view key) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_array()) {
    Fail("\"" + std::string(key) + "\" is not a list");
    return nullptr;
  }
  return &*it;
}

// The word in what is a singular noun, as it follows "every" in the message.
const ManifestReader::Json* ManifestReader::Object(const Json& element, std::string_view what) {
  if (element.is_object()) return &element;
  Fail("every " + std::string(what) + " is a JSON object");
  return nullptr;
}

}  // namespace Engine
