#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"

class ClothesSnapperHolder;
namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

// A clothes rail: keeps its hangers on the straight line from m_HolderStart to m_HolderEnd, in
// order (holder 0 towards the end) and at least 0.05 of the rail apart, and plays the sliding sound
// at a volume that follows the finger. Main thread only.
class ClothesHolderLine : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesHolderLine";
  static constexpr float kGap = 0.05f;
  // How fast the sliding volume may change, per second.
  static constexpr float kVolumeSpeed = 7;

  Engine::Handle<Engine::Transform> m_HolderStart;
  Engine::Handle<Engine::Transform> m_HolderEnd;
  std::vector<Engine::Handle<ClothesSnapperHolder>> m_Holders;
  // The hanger dragged last; not cleared on release.
  Engine::Handle<ClothesSnapperHolder> m_CurrentlyDragging;
  Engine::Handle<Engine::AudioSource> m_Audio;

  // Every hanger gets the rail and is placed by its own factor; the rail takes its sound source.
  void Start() override;
  // The point's projection on start → end in x and y, clamped to 0..1 (0 for a rail of no length).
  static float GetPointFactor(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 point);
  // Places hanger i at its factor, clamped to 0..1 and to [(n − i)·0.05, 1 − i·0.05].
  void SetPointFactor(Engine::Vector3 start, Engine::Vector3 end, Engine::Transform* holder, float factor,
                      int32_t index);
  // Places the dragged hanger, then pushes its neighbours on either side so that each keeps 0.05
  // from the next.
  void CalcOtherClothes();
  // Moves the sliding volume towards target by at most 7 × the frame time; nothing without a source.
  void SoundVolume(float target);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Transform* HolderAt(size_t index) const;
  float FactorOf(size_t index) const;
  void Place(size_t index, float factor);
};
