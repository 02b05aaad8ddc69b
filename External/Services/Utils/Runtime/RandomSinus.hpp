#pragma once

namespace Quillon::Services::Utils {

// A sine between min and max whose period varies at random: after each period the next one is 2π × r
// with r drawn from [variation, 1]. Draws from the engine's random generator; main thread only.
class RandomSinus {
 public:
  RandomSinus(float min, float max, float variation);

  void AddTime(float seconds);
  // Between min and max.
  float GetPosition() const;
  // Addition: the length of the current period.
  float width() const { return width_; }

 private:
  float min_;
  float max_;
  float variation_;
  float width_;
  float time_;
  float timeFactor_ = 1;
};

}  // namespace Quillon::Services::Utils
