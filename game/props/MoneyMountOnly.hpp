#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "game/MountOnly.hpp"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

// A bank note from the cash machine: dropped on another note it stacks on it, each further note one
// step further along the stack's offset and turn, up to five steps, and is no longer touchable. It
// shows one of its designs. Main thread only.
class MoneyMountOnly : public MountOnly {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoneyMountOnly";

  static constexpr int32_t kMaxPlace = 5;
  static constexpr float kParticleSeconds = 2;

  // The note designs.
  std::vector<Engine::Handle<Engine::Sprite>> m_Sprites;
  // The object of the cash machine that made the note; a stacked note leaves the machine's list of
  // its lying notes.
  Engine::Handle<Engine::GameObject> atmRef;
  // On a note others are stacked on, how many are stacked there already; on a stacked note, its
  // place in the stack.
  int32_t m_Count = 1;

  // The ordered object's start, then one of the designs at random.
  void Start() override;
  // The mount's test, and g is a note not held up in a character's arms.
  bool CanAddToTarget(Engine::GameObject* g) override;
  // The wear sound and particle; on a note, this note's touchable parts go, it takes the stack's
  // count as its place (1 to 5) and the stack counts one more; then the pose of its place, and the
  // note leaves its cash machine's lying notes.
  void ApplyMountVisual(bool withsound) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
