/*
 * Declares a scene component that holds references and exposes them read-only; it has no click
 * logic of its own. The handles have no setters here and are reached for writing through
 * VisitFields.
 */
#pragma once
#include <string_view>

#include "External/Services/Bindings/Runtime/ComponentMarkerTypeWithAssetId.hpp"
#include "External/Services/Bindings/Runtime/GameActionsAsset.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Quillon::Services::Bindings {

// A bottom promo banner with an id: its button, its root and the action its click runs.
class PromoBannerBottomAsset : public Rework::ComponentMarkerTypeWithAssetId<PromoBannerBottomAsset> {
 public:
  // Joined by a dot, these two give the name under which RegisterBindingsComponents registers the
  // class.
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "PromoBannerBottomAsset";

  const Engine::Handle<Utils::Ui::UIButton>& button() const { return _button; }
  const Engine::Handle<Engine::Transform>& rootTransform() const { return _rootTransform; }
  const Engine::Handle<GameActionsAsset>& actionOnClick() const { return _actionOnClick; }

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // A handle added here also needs a line in VisitFields, or visitors will not see it.
  Engine::Handle<Utils::Ui::UIButton> _button;
  Engine::Handle<Engine::Transform> _rootTransform;
  Engine::Handle<GameActionsAsset> _actionOnClick;
};

}  // namespace Quillon::Services::Bindings
