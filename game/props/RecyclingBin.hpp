#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

// The recycling bin: an object that may be recycled, released over it (reach 1), shrinks into it by
// way of "MovePosition" and "MovePosition2" and is destroyed 0.8 s after the release; the bin bounces
// and plays its lid animation. Main thread only.
class RecyclingBin : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RecyclingBin";

  static constexpr float kEventDistance = 1;
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kPreScale = 0.6f, kInScale = 0.1f;

  // The children "MovePosition" and "MovePosition2".
  Engine::Handle<Engine::Transform> m_PreInMashinePosition;
  Engine::Handle<Engine::Transform> m_InMashinePosition;

  // The ordered object's start, then the children above.
  void Start() override;
  // A gravity object with m_CanRecycle waits for its release over the bin.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // A gravity object that leaves no longer waits.
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // Shrinks the object to 0.6 and moves it to "MovePosition" over 0.4 s, then MoveToMashine.
  void PreMoveToMashine(Engine::GameObject* obj);
  // The lid animation, the bin's bounce and the RecycleBin sound; the object shrinks to 0.1 and moves
  // into "MovePosition2" over 0.4 s, then is destroyed.
  void MoveToMashine(Engine::GameObject* obj);

  void VisitFields(Engine::FieldVisitor& v) override;
};
