#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Text;
}

// Counts a number from `from` to `to`, the factor clamped to 0..1, and shows it as a whole number
// (halves away from zero) followed by m_Postfix in its object's UI text. The text is taken when the
// component is created. Set up in the editor; it has no start operation.
class TweenTextNumber : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenTextNumber";

  float from = 0;
  float to = 0;
  std::string m_Postfix;
  // The last value shown.
  float currentNumber = 0;

  float Number() const { return currentNumber; }
  // Stores the value and shows it in the text (when there is one).
  void set_Number(float value);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The object's UI text, looked up while missing; null without one.
  Engine::Text* Target();

  Engine::Handle<Engine::Text> target_;
};
