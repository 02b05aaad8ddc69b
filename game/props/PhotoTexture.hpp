#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Texture2D;
}

// The owner of a printed photo's picture: the texture goes with the photo object, so photos may be
// printed without limit. Main thread only.
class PhotoTexture : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PhotoTexture";

  Engine::Handle<Engine::Texture2D> m_Texture;

  // Destroys the texture.
  void OnDestroy() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
