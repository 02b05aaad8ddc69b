#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Gives its object a LocalizedText at start, puts the key m_Key into its UI text and lets it
// translate; a failure (no UI text) is written to the console. Main thread only.
class TextToLocalize : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TextToLocalize";

  std::string m_Key;

  void Start() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
