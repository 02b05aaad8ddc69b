/*
 * Opens the address stored as a link's id when a click hits that link. A click passes through
 * three steps: the camera is resolved for the hit test, the label reports the link's index, and
 * the scheme of the id decides between opening and a warning.
 */
#include "External/Services/Utils/Runtime/Ui/RichTextOpenWebLinks.hpp"

#include <array>
#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace Fablet::engine::Components {

namespace {

// Whether the address names a web page or a mail recipient, by its scheme (case-insensitive).
bool IsWebOrMailAddress(std::string_view url) {
  // Text without a colon has no scheme and is refused. "HTTPS:" has its colon at 5, so the first
  // five characters become "https" and match.
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  constexpr std::array<std::string_view, 3> allowed{"http", "https", "mailto"};
  // The whole scheme must be equal, so "httpsx" or a scheme with a leading space is refused.
  for (std::string_view each : allowed)
    if (scheme == each) return true;
  return false;
}

}  // namespace

void RichTextOpenWebLinks::set_text(Engine::RichTextLabel* text) { _text = text; }

void RichTextOpenWebLinks::set_canvasCamera(Engine::Camera* camera) { _canvasCamera = camera; }

void RichTextOpenWebLinks::OnPointerClick(Engine::PointerEventData& eventData) {
  int32_t index = _text->FindIntersectingLink(eventData.position, camera());
  if (index == -1) return;
  const std::string& url = _text->links()[static_cast<size_t>(index)].id;
  if (!IsWebOrMailAddress(url)) {
    Log::Warning("Not opening a link that is not a web or mail address: " + url);
    return;
  }
  Engine::Application::OpenURL(url);
}

Engine::Camera* RichTextOpenWebLinks::camera() {
  // A kept camera wins over `_canvasCamera`, so a camera set after the first successful lookup is
  // not used while the kept one lasts.
  if (_camera) return _camera.get();
  Engine::Camera* found = nullptr;
  if (_canvasCamera) {
    found = _canvasCamera.get();
  } else {
    Engine::Canvas* canvas = _text->canvas();
    Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // The root canvas decides, since a label may sit in a nested one. For an overlay root `found`
    // stays null, because an overlay is drawn in screen coordinates without a camera.
    if (!root || root->renderMode() != Engine::RenderMode::ScreenSpaceOverlay)
      found = root && root->worldCamera() ? root->worldCamera() : Engine::Camera::main();
  }
  _camera = found;
  return found;
}

void RichTextOpenWebLinks::VisitFields(Engine::FieldVisitor& v) {
  v("_text", _text);
  v("_canvasCamera", _canvasCamera);
}

}  // namespace Fablet::engine::Components
