#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"

// A note on a scene object, written in the editor; no behaviour.
class CommentComponent final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CommentComponent";

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  std::string _comment;
};
