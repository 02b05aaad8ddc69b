/*
 * Turns a manifest's JSON text into a clip, or into null and a console error when a required
 * number is missing or out of range. FromManifest reads the numbers through NumberAt, checks the
 * required ones before any narrowing cast, then settles the sample count and builds the clip. The
 * constructor checks nothing itself, so a caller that skips FromManifest must pass sane values.
 */
#include "engine/audio/AudioClip.hpp"

#include <cmath>
#include <algorithm>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/jsonparse/Parse.hpp"

namespace Engine {

namespace {

// An absent key, a value that is not a number and a non-finite one all give nullopt, so callers
// need a single test.
std::optional<double> NumberAt(const nlohmann::json& document, const char* key) {
  auto it = document.find(key);
  if (it == document.end() || !it->is_number()) return std::nullopt;
  double value = it->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Passes whole numbers from 1 to the int32 maximum, which keeps the later cast to int32_t exact:
// 44100 passes, 0 and 44100.5 do not.
bool IsCount(std::optional<double> value) {
  return value && *value >= 1 && *value <= std::numeric_limits<int32_t>::max() && std::floor(*value) == *value;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, int32_t frequency, int32_t channels, int32_t samples,
                     std::string data)
    : length_(length),
      lengthNs_(Clocks::ToNanoseconds(length)),
      frequency_(frequency),
      channels_(channels),
      samples_(samples),
      data_(std::move(data)) {
  set_name(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromManifest(std::string name, std::string_view manifest, std::string_view path,
                                                 std::string data) {
  nlohmann::json document = Json::ParseOrDiscarded(manifest);
  std::optional<double> length = document.is_object() ? NumberAt(document, "length") : std::nullopt;
  std::optional<double> frequency = document.is_object() ? NumberAt(document, "frequency") : std::nullopt;
  std::optional<double> channels = document.is_object() ? NumberAt(document, "channels") : std::nullopt;
  // An hour bounds what a clip can be, so the nanosecond clock cannot overflow.
  if (!length || *length <= 0 || *length > 3600 || !IsCount(frequency) || !IsCount(channels)) {
    Console::Error(std::string(path) +
                   ": an audio manifest is a JSON object with a \"length\" in seconds above 0 (at most 3600), and "
                   "\"frequency\" and \"channels\" of at least 1.");
    return nullptr;
  }
  double samples = *length * *frequency;
  // A negative or fractional "samples" is ignored without an error and the derived count stays:
  // 0.5 s at 44100 gives 22050.
  if (auto given = NumberAt(document, "samples"); given && *given >= 0 && std::floor(*given) == *given) samples = *given;
  // Casting a double beyond the int32 range is undefined, and a long clip at a high frequency can
  // exceed it.
  samples = std::min(samples, static_cast<double>(std::numeric_limits<int32_t>::max()));
  return std::make_shared<AudioClip>(std::move(name), static_cast<float>(*length), static_cast<int32_t>(*frequency),
                   static_cast<int32_t>(*channels), static_cast<int32_t>(samples), std::move(data));
}

const Support::Type& AudioClip::GetType() const { return Support::TypeOf<AudioClip>(); }

}  // namespace Engine
