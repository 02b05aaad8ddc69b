#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class RenderTexture;
}

// The photo studio's camera: a tap flashes, moves the camera body "Camera2" and, when that move
// ends, prints what the studio camera draws into m_RenderPhoto as a photo hanging on the body; the
// first touch of a photo hands it to the current floor. Each tap prints its own photo, with a
// picture of its own. Main thread only.
class PhotoCamera : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PhotoCamera";

  static constexpr float kFlashDelaySeconds = 0.6f;
  static constexpr float kFlashSeconds = 1;
  static constexpr float kMipMapBias = -0.5f;
  static constexpr std::string_view kBody = "Camera2";

  // Where the studio camera draws; the source of every photo.
  Engine::Handle<Engine::RenderTexture> m_RenderPhoto;
  // The inactive photo template "PhotoReference"; its child "Photo" shows the picture.
  Engine::Handle<Engine::GameObject> m_PhotoReference;
  // The flash particles "Particle System", shown during a shot.
  Engine::Handle<Engine::GameObject> m_Particle;

  // The interactable start; takes "PhotoReference" and "Particle System" when not set.
  void Start() override;
  // The base click, then AnimateToPhoto.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // PhotoBlitz; the body's move restarts with CreatePhoto at its end, the flash starts and the body's
  // scale tween restarts.
  void AnimateToPhoto();
  // Copies the render texture into a new texture and hangs a copy of the template showing it on the
  // body; nothing without the render texture or the template (logged).
  void CreatePhoto();
  // Shows the flash particles after 0.6 s for 1 s.
  Engine::Routine EnableParticles();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Transform* Body();
};
