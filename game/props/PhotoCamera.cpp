/*
 * Turns a tap into a printed photo in two parallel strands. AnimateToPhoto restarts the body's
 * move, whose end calls CreatePhoto, while the EnableParticles routine times the flash on its own.
 * CreatePhoto copies the render texture into a new texture, gives it to a copy of the template,
 * and leaves a Down event on that copy which moves it to the current floor. Callbacks hold
 * handles, so a camera or photo destroyed meanwhile is skipped.
 */
#include "game/props/PhotoCamera.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/CameraControll.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/PhotoTexture.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// The distance passed with the Down event of each printed photo.
constexpr float kPhotoEventDistance = 1;

Engine::GameObject* Child(Engine::Transform& parent, std::string_view name) {
  Engine::Transform* child = parent.Find(name);
  return child ? child->gameObject() : nullptr;
}

}  // namespace

void PhotoCamera::Start() {
  InteractableObject::Start();
  // A reference that is already set wins; the child is looked up only to fill a gap, and stays
  // null when there is no such child.
  if (!m_PhotoReference) m_PhotoReference = Child(*transform(), "PhotoReference");
  if (!m_Particle) m_Particle = Child(*transform(), "Particle System");
}

void PhotoCamera::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  AnimateToPhoto();
}

Engine::Transform* PhotoCamera::Body() { return transform()->Find(kBody); }

void PhotoCamera::AnimateToPhoto() {
  PlayGameSound(SoundType::PhotoBlitz);
  Engine::Transform* body = Body();
  // Without the body or its move tween no photo is printed, as CreatePhoto hangs on the end of the
  // move; the sound and the flash still run.
  if (auto* move = body ? body->GetComponent<TweenLocalPosition>() : nullptr) {
    Engine::Handle<PhotoCamera> self(this);
    // Cleared on every tap so that one listener remains; otherwise one end of the move would print
    // a photo for each earlier tap.
    move->onFinished.RemoveAllListeners();
    move->onFinished.AddListener([self] {
      if (self) self->CreatePhoto();
    });
    move->ResetToBeginning();
    move->PlayForward();
  }
  StartRoutine(EnableParticles());
  if (auto* swell = body ? body->GetComponent<TweenScale>() : nullptr) {
    swell->ResetToBeginning();
    swell->PlayForward();
  }
}

Engine::Routine PhotoCamera::EnableParticles() {
  co_yield Engine::WaitForSeconds(kFlashDelaySeconds);
  // The handle is tested after each wait, because the particle object may be gone by then. Counted
  // from the tap, it goes on at 0.6 s and off at 1.6 s.
  if (m_Particle) m_Particle->SetActive(true);
  co_yield Engine::WaitForSeconds(kFlashSeconds);
  if (m_Particle) m_Particle->SetActive(false);
}

void PhotoCamera::CreatePhoto() {
  Engine::RenderTexture* source = m_RenderPhoto.get();
  Engine::GameObject* reference = m_PhotoReference.get();
  if (!source || !reference) {
    Log::Error("PhotoCamera: " + gameObject()->name() + " has no render texture or photo template; no photo");
    return;
  }
  auto* picture = Engine::Texture2D::New(source->width(), source->height());
  // ReadPixels copies from the active render texture, so the source has to be active before the
  // read and is released again after Apply.
  Engine::RenderTexture::set_active(source);
  picture->set_mipMapBias(kMipMapBias);
  picture->ReadPixels(Engine::Rect(0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())),
                       0, 0);
  // Uploads the pixels read above; until then they are only in the texture's CPU copy and would
  // not be drawn.
  picture->Apply();
  Engine::RenderTexture::set_active(nullptr);

  Engine::GameObject* photo =
      Engine::Instantiate(reference, reference->transform()->position(), Engine::Quaternion::identity);
  // Hands the texture to the photo object, whose PhotoTexture destroys it later; this is done even
  // if no "Photo" child or renderer is found to show it.
  photo->AddComponent<PhotoTexture>()->m_Texture = picture;
  Engine::Transform* view = photo->transform()->Find("Photo");
  auto* renderer = view ? view->GetComponent<Engine::Renderer>() : nullptr;
  if (Engine::Material* material = renderer ? renderer->material() : nullptr) material->set_mainTexture(picture);
  // The copy is inactive like its template, so it is switched on once its picture is in place.
  photo->SetActive(true);
  Engine::Transform* body = Body();
  // Without the body the photo hangs on the camera object itself.
  photo->transform()->SetParent(body ? body : transform());
  auto* gravity = photo->GetComponent<GravityObject>();
  // A template without a GravityObject still gives a photo, but one that stays where it hangs.
  if (!gravity) return;
  Engine::Handle<PhotoCamera> self(this);
  Engine::Handle<Engine::GameObject> printed(photo);
  gravity->AddEvent(
      ActionType::Down, gameObject(),
      [self, printed] {
        if (!self || !printed) return;
        CameraControll* camera = self->m_CameraControll();
        Engine::GameObject* floor = camera ? camera->GetCurrentFloorObject() : nullptr;
        // With no camera control or no current floor the photo keeps its present parent.
        if (floor) printed->transform()->SetParent(floor->transform());
      },
      kPhotoEventDistance);
}

void PhotoCamera::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_RenderPhoto", m_RenderPhoto);
  v("m_PhotoReference", m_PhotoReference);
  v("m_Particle", m_Particle);
}
