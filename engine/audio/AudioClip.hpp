#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"

namespace Engine {

// A sound asset, described by its manifest ("Sounds/Beep.audio.json": {"length": 0.5,
// "frequency": 44100, "channels": 1}, optionally "samples"); the sample file beside it (.wav, .ogg) is
// optional, so content can exist before its sound.
class AudioClip final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AudioClip";

  AudioClip(std::string name, float length, int32_t frequency, int32_t channels, int32_t samples, std::string data = {});
  // The clip of a manifest's JSON text; null, after a console error naming the path, when the text is
  // not an object with a length above 0 and frequency and channels of at least 1. Without "samples"
  // the count is length × frequency.
  static std::shared_ptr<AudioClip> FromManifest(std::string name, std::string_view manifest, std::string_view path,
                                               std::string data = {});

  // Seconds.
  float length() const { return length_; }
  int64_t lengthNs() const { return lengthNs_; }
  int32_t frequency() const { return frequency_; }
  int32_t channels() const { return channels_; }
  // Sample frames per channel.
  int32_t samples() const { return samples_; }
  // The bytes of the sample file; empty without one.
  const std::string& data() const { return data_; }
  const Support::Type& GetType() const override;

 private:
  float length_;
  int64_t lengthNs_;
  int32_t frequency_;
  int32_t channels_;
  int32_t samples_;
  std::string data_;
};

}  // namespace Engine
