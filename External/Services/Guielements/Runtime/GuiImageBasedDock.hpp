#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiFilterElementBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

// A dock whose image catches touches exactly while it is visible; without an image it does nothing.
class GuiImageBasedDock : public GuiFilterElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiImageBasedDock";

  void SetVisible(bool visible) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Image> m_PhysicsImage;

 protected:
  // Whether the image is a raycast target, when there is an image.
  void SetTouchable(bool touchable);
};
