#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ZLayer.hpp"

class CameraControll;
class ObjectBottom;

// An object that stays inside the rectangle of its floor and takes its depth (z) from its place on
// the floor: lower and further left is nearer the camera. Its floor and managers come from the game
// root App; every ordered object carries an ObjectBottom, from which its place is measured. Main
// thread only.
class OrderedObject : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "OrderedObject";

  // The object's floor index; −1 until a position finds it.
  int32_t m_PFloor = -1;
  Engine::Handle<CameraControll> m_PrivateCameraControll;
  Engine::Handle<ObjectBottom> m_PrivateBottom;
  // The object re-computes its depth when it is released, slides or is ordered at start.
  bool m_CanOrder = true;
  // At start the object is ordered where it stands instead of falling.
  bool m_DontUseGravityOnStart = true;

  int32_t m_Floor() const { return m_PFloor; }
  // Writes the floor into every OrderedObject of this scene object.
  void set_m_Floor(int32_t floor);
  // The cached camera controller, fetched again from App while it is empty or destroyed; null without
  // a game root.
  CameraControll* m_CameraControll();
  // The cached ObjectBottom of this scene object, looked up again while it is empty or destroyed.
  ObjectBottom* m_Bottom();

  // Caches the camera controller and the bottom (a missing one is a logged error), then, when both
  // m_CanOrder and m_DontUseGravityOnStart are set, OrderObject(Idle).
  void Start() override;
  // Moves the object to GetOrderedPosition(position, layer, m_Floor).
  void OrderObject(ZLayer layer);
  // Writes m_CanOrder into every OrderedObject of this scene object.
  void EnableOrder(bool value);
  // The position clamped into the floor's rectangle (by the 2D collider's extents, when the object
  // has one) with the depth of its bottom's place on the floor in the layer. A floor of −1 first
  // becomes the floor the point lies on, else the camera's current floor; an index past the last
  // floor uses the last, a negative one the first. Without a camera controller or floors, v as given.
  virtual Engine::Vector3 GetOrderedPosition(Engine::Vector3 v, ZLayer layer, int32_t floor);

  void VisitFields(Engine::FieldVisitor& v) override;
};
