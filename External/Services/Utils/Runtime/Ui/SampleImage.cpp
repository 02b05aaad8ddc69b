/*
 * Finds or adds the image on its own object and switches it off when the component awakes.
 */
#include "External/Services/Utils/Runtime/Ui/SampleImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Image.hpp"

namespace Quillon::Services::Utils {

Engine::Image* SampleImage::image() {
  // Looking first keeps repeated calls from adding a second image.
  if (auto* own = GetComponent<Engine::Image>()) return own;
  return gameObject()->AddComponent<Engine::Image>();
}

void SampleImage::Awake() { image()->set_enabled(false); }

void SampleImage::VisitFields(Engine::FieldVisitor& v) {
  v("_dontSetThisForValidatorToFindThis", _dontSetThisForValidatorToFindThis);
}

}  // namespace Quillon::Services::Utils
