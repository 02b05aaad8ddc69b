#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/RigidbodyType2D.hpp"

namespace Engine {

// A 2D body without simulation: position and rotation read and write the transform's world pose at
// once (x, y and the z angle; the world z stays), velocity is stored and never applied.
class Rigidbody2D : public Component {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Rigidbody2D";

  Rigidbody2D() { ++bodiesMade_; }
  // Added for the colliders' body caches: how many bodies the process has made so far.
  static uint64_t bodiesMade() { return bodiesMade_; }

  RigidbodyType2D bodyType() const { return bodyType_; }
  void set_bodyType(RigidbodyType2D type) { bodyType_ = type; }
  // A body that is not simulated takes its colliders out of the queries and the trigger pairs.
  bool simulated() const { return simulated_; }
  void set_simulated(bool value) { simulated_ = value; }

  // The transform's world x and y.
  Vector2 position() const;
  void set_position(Vector2 position);
  // The z angle of the transform's world rotation, in degrees; writing sets the world rotation to
  // that turn about z.
  float rotation() const;
  void set_rotation(float degrees);
  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 velocity) { velocity_ = velocity; }

  void VisitFields(FieldVisitor& v) override;

 private:
  static inline uint64_t bodiesMade_ = 0;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  Vector2 velocity_;
};

}  // namespace Engine
