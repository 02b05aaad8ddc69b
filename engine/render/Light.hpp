#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Color.hpp"
#include "engine/render/LightType.hpp"

namespace Engine {

// A light source's settings.
class Light : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Light";

  LightType type() const { return type_; }
  void set_type(LightType type) { type_ = type; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void set_intensity(float intensity) { intensity_ = intensity; }
  // Reach of point and spot lights, in world units.
  float range() const { return range_; }
  void set_range(float range) { range_ = range; }
  // Full cone angle of a spot light, in degrees.
  float spotAngle() const { return spotAngle_; }
  void set_spotAngle(float degrees) { spotAngle_ = degrees; }

  void VisitFields(FieldVisitor& v) override;

 private:
  LightType type_ = LightType::Point;
  Color color_{1, 1, 1, 1};
  float intensity_ = 1;
  float range_ = 10;
  float spotAngle_ = 30;
};

}  // namespace Engine
