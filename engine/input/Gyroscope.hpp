#pragma once
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// The device's gyroscope as input gives it: zero and unsupported until the host says otherwise.
// Gyro events of the input source set the rate.
class Gyroscope {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool value) { enabled_ = value; }
  Vector3 rotationRateUnbiased() const { return rate_; }
  Quaternion attitude() const { return attitude_; }

  // Host side.
  bool supported() const { return supported_; }
  void set_supported(bool value) { supported_ = value; }
  void set_rotationRateUnbiased(Vector3 rate) { rate_ = rate; }
  void set_attitude(Quaternion attitude) { attitude_ = attitude; }

 private:
  bool enabled_ = false;
  bool supported_ = false;
  Vector3 rate_;
  Quaternion attitude_ = Quaternion::identity;
};

}  // namespace Engine
