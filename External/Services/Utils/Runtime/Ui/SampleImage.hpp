#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Image;
}  // namespace Engine

namespace Quillon::Services::Utils {

// Marks a picture that only samples the layout: its image is disabled at creation, so the running
// game never draws it. The never-set reference lets the validator list every sample image.
class SampleImage : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "SampleImage";

  // The own image, added to the object when it has none.
  Engine::Image* image();

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Handle<SampleImage> _dontSetThisForValidatorToFindThis;
};

}  // namespace Quillon::Services::Utils
