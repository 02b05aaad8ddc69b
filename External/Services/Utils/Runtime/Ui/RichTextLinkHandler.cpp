/*
 * Hit-tests a pointer click against the links of a label and publishes the id of the link that was
 * hit. Awake finds the label before clicks use it, and GetCamera supplies the camera for the test.
 */
#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RichTextLabel.hpp"

void RichTextLinkHandler::Awake() { _text = GetComponent<Engine::RichTextLabel>(); }

void RichTextLinkHandler::OnPointerClick(Engine::PointerEventData& eventData) {
  Engine::Camera* camera = GetCamera();
  int32_t index = _text->FindIntersectingLink(eventData.position, camera);
  if (index == -1) return;
  // The id is copied, so it stays valid for the log line even if a subscriber changes the label's
  // links.
  std::string id = _text->links()[static_cast<size_t>(index)].id;
  _onLinkClicked.Push(id);
  Log::Debug("Link clicked: " + id);
}

Engine::Camera* RichTextLinkHandler::GetCamera() {
  if (_maybeCurrentCamera) return _maybeCurrentCamera.unsafeGet().get();
  Engine::Camera* found = Engine::Camera::main();
  Engine::Vector3 position = transform()->position();
  for (Engine::Camera* camera : Engine::Camera::allCameras()) {
    Engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    // For example, a viewport point of (0.5, 1) is accepted, while (1.2, 0.5) moves on to the next
    // camera.
    if (viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1) {
      found = camera;
      break;
    }
  }
  _maybeCurrentCamera = Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>::Some(found);
  return found;
}
