#pragma once
#include <string_view>
#include <vector>

#include "engine/maths/Color.hpp"
#include "engine/maths/GradientAlphaKey.hpp"
#include "engine/maths/GradientColorKey.hpp"
#include "engine/maths/GradientMode.hpp"

namespace Engine {

// Colour and alpha keys over [0, 1], evaluated separately and combined. Keys are kept sorted by
// time; before the first key and after the last the end keys hold. A value type, like AnimationCurve.
class Gradient {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Gradient";

  // Opaque white throughout.
  Gradient();

  Color Evaluate(float time) const;
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  void set_colorKeys(std::vector<GradientColorKey> keys);
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  void set_alphaKeys(std::vector<GradientAlphaKey> keys);
  GradientMode mode() const { return mode_; }
  void set_mode(GradientMode v) { mode_ = v; }

  bool Equals(const Gradient& other) const;
  friend bool operator==(const Gradient& a, const Gradient& b) { return a.Equals(b); }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace Engine
