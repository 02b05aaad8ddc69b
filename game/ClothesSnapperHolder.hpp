#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/SnapperHolder.hpp"

class ClothesHolderLine;
class ClothesSnapper;

// A garment hanger. On a rail (m_Parent) the finger slides it along the rail, pushing the other
// hangers, with the rail's sliding sound; pulled more than 0.3 off the rail it hands its garment to
// the finger. Only garments are let go through its trigger exit. Main thread only.
class ClothesSnapperHolder : public SnapperHolder {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesSnapperHolder";
  // How far off the rail a pull takes the garment off the hanger.
  static constexpr float kPullOffDistance = 0.3f;

  // The last touch position (screen units).
  Engine::Vector3 m_LastPosition;
  // The touch-to-hanger offset in world units (z = 0).
  Engine::Vector3 m_DragStartPosition;
  Engine::Handle<ClothesHolderLine> m_Parent;

  // The ordered start; a preset garment is hung at once and hung again when released over the
  // hanger; then the hanger's body is kinematic and its ordering off.
  void Start() override;
  // The base down, a rack sound, and the rail's sound from a random place in its clip.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Slides along the rail (nothing without a MovingObject); a pull off the rail lets the garment go.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The base up; the rail's sound stops.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // Only garments leave through the base exit handling, and not the one hanging here.
  void OnOverlapExit(Engine::Collider2D* c) override;
  // Hangs the garment over 0.4 s (with WearClothes withsound); its next touch hands it back.
  void SnapDelegate(Snapper* go, bool withsound) override;

  // Records the touch-to-hanger offset of a drag by the main camera.
  void StartPosition(Engine::Vector3 mousePosition);
  // Hangs the garment at once; its next touch only switches its ordering back on.
  void FastSnap(ClothesSnapper* garment);
  // Puts the object's bottom at the hanger's position + offset, 0.1 in front, parented to it.
  void InstantMoveToHolder(Engine::GameObject* object, Engine::Vector3 offset);
  // The point's projection on a → b (t over x and y, clamped to 0..1), interpolated in x, y and z.
  static Engine::Vector3 GetClosetPoint(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 point);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // A preset garment is hung at once (FastSnap).
  void SnapPreset(Snapper& preset) override;

 private:
  // Gravity, ordering (and on a rail, dragging) of the garment off; the hanger holds it.
  void Take(Snapper& garment);
  // The garment leaves the hanger for the finger.
  void LetGo(ClothesSnapper& garment, Engine::Vector3 mousePosition);
};
