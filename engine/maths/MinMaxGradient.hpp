#pragma once
#include <string_view>
#include <utility>

#include "engine/maths/Color.hpp"
#include "engine/maths/Gradient.hpp"
#include "engine/maths/ParticleSystemGradientMode.hpp"

namespace Engine {

// A particle colour that is fixed, a gradient over the normalised time, a pick between two colours
// or two gradients, or a random point of a gradient. color and gradient are the maximum ones, so that
// a switch of mode keeps what was set.
class MinMaxGradient {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "MinMaxGradient";

  MinMaxGradient() = default;
  explicit MinMaxGradient(Color color);
  explicit MinMaxGradient(Gradient gradient);
  MinMaxGradient(Color min, Color max);
  MinMaxGradient(Gradient min, Gradient max);

  // lerpFactor picks between the minimum (0) and the maximum (1), and is the gradient position for
  // RandomColor; Evaluate(time) takes 1.
  Color Evaluate(float time) const { return Evaluate(time, 1.0f); }
  Color Evaluate(float time, float lerpFactor) const;

  ParticleSystemGradientMode mode() const { return mode_; }
  void set_mode(ParticleSystemGradientMode v) { mode_ = v; }
  Color color() const { return colorMax_; }
  void set_color(Color v) { colorMax_ = v; }
  Color colorMin() const { return colorMin_; }
  void set_colorMin(Color v) { colorMin_ = v; }
  Color colorMax() const { return colorMax_; }
  void set_colorMax(Color v) { colorMax_ = v; }
  const Gradient& gradient() const { return gradientMax_; }
  void set_gradient(Gradient v) { gradientMax_ = std::move(v); }
  const Gradient& gradientMin() const { return gradientMin_; }
  void set_gradientMin(Gradient v) { gradientMin_ = std::move(v); }
  const Gradient& gradientMax() const { return gradientMax_; }
  void set_gradientMax(Gradient v) { gradientMax_ = std::move(v); }

  bool Equals(const MinMaxGradient& other) const;
  friend bool operator==(const MinMaxGradient& a, const MinMaxGradient& b) { return a.Equals(b); }

 private:
  ParticleSystemGradientMode mode_ = ParticleSystemGradientMode::Color;
  Color colorMin_;
  Color colorMax_;
  Gradient gradientMin_;
  Gradient gradientMax_;
};

}  // namespace Engine
