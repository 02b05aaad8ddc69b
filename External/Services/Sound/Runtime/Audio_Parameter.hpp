#pragma once
#include <string>

#include "External/Services/Sound/Runtime/AudioControllerDistanceMethod.hpp"
#include "External/Services/Sound/Runtime/AudioVolumeType.hpp"
#include "support/EnumTraits.hpp"

namespace Tamo::Services::Sound {

// One setting of a played sound (AudioElement::PassParameter applies it to the controller). Held by
// std::shared_ptr; GetParameterType names the kind with its namespace.
class Audio_Parameter {
 public:
  explicit Audio_Parameter(float value) : Value(value) {}
  virtual ~Audio_Parameter() = default;
  virtual std::string GetParameterType() const = 0;

  float Value;
};

// The source's pitch.
class Audio_Pitch final : public Audio_Parameter {
 public:
  explicit Audio_Pitch(float value) : Audio_Parameter(value) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_Pitch"; }
};

// One volume factor, 0..1.
class Audio_Volume final : public Audio_Parameter {
 public:
  Audio_Volume(float value, AudioVolumeType volumeType) : Audio_Parameter(value), VolumeType(volumeType) {}
  std::string GetParameterType() const override {
    return "Tamo.Services.Sound.Audio_Volume" + Support::EnumName(VolumeType);
  }
  AudioVolumeType VolumeType;
};

// Seconds of the pause and stop fades.
class Audio_PauseStopTime final : public Audio_Parameter {
 public:
  explicit Audio_PauseStopTime(float value) : Audio_Parameter(value) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_PauseStopTime"; }
};

// Seconds of a full sweep of one volume factor's fade.
class Audio_VolumeTime final : public Audio_Parameter {
 public:
  Audio_VolumeTime(float value, AudioVolumeType volumeType) : Audio_Parameter(value), VolumeType(volumeType) {}
  std::string GetParameterType() const override {
    return "Tamo.Services.Sound.Audio_VolumeTime" + Support::EnumName(VolumeType);
  }
  AudioVolumeType VolumeType;
};

// Loops the sound (Value > 0.5).
class Audio_Loop final : public Audio_Parameter {
 public:
  Audio_Loop() : Audio_Parameter(1.0f) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_Loop"; }
};

// Seconds to wait before the clip loads and plays.
class Audio_Delay final : public Audio_Parameter {
 public:
  explicit Audio_Delay(float value) : Audio_Parameter(value) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_Delay"; }
};

// An interface sound (Value > 0.5): no distance attenuation.
class Audio_Gui final : public Audio_Parameter {
 public:
  Audio_Gui() : Audio_Parameter(1.0f) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_Gui"; }
};

// Marks the sound as music (Value > 0.5).
class Audio_Music final : public Audio_Parameter {
 public:
  Audio_Music() : Audio_Parameter(1.0f) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_Music"; }
};

// The distance parameter handed to the distance method.
class Audio_DistancePrm final : public Audio_Parameter {
 public:
  explicit Audio_DistancePrm(float value) : Audio_Parameter(value) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_DistancePrm"; }
};

// The distance method (empty: factor 1).
class Audio_DistanceMethod final : public Audio_Parameter {
 public:
  explicit Audio_DistanceMethod(AudioControllerDistanceMethod method) : Audio_Parameter(0.0f), m_Method(std::move(method)) {}
  std::string GetParameterType() const override { return "Tamo.Services.Sound.Audio_DistanceMethod"; }
  AudioControllerDistanceMethod m_Method;
};

}  // namespace Tamo::Services::Sound
