/*
 * Gathers the registration of the UI helpers in one call: it enters the layout and graphic
 * components itself, then passes the same registry on to the two narrower functions for buttons
 * and for lists and links. A host that calls this one should not call those two as well, or their
 * types would be registered twice.
 */
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"

#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterForImage.hpp"
#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterForRawImage.hpp"
#include "External/Services/Utils/Runtime/Ui/LayoutSizePassthrough.hpp"
#include "External/Services/Utils/Runtime/Ui/MaxWidthLayoutElement.hpp"
#include "External/Services/Utils/Runtime/Ui/RectLayoutSizeUnifier.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterListsAndLinks.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUiButtons.hpp"
#include "External/Services/Utils/Runtime/Ui/SampleImage.hpp"
#include "External/Services/Utils/Runtime/Ui/ScrollViewWithCustomClamping.hpp"
#include "External/Services/Utils/Runtime/Ui/UIAlignEdge.hpp"
#include "External/Services/Utils/Runtime/Ui/UIAspectRatioScaler.hpp"
#include "External/Services/Utils/Runtime/Ui/UIGradientGraphic.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Quillon::Services::Utils::Ui {

void RegisterUtilsUiComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MaxWidthLayoutElement>("MaxWidthLayoutElement");
  registry.Register<UIAlignEdge>("UIAlignEdge");
  registry.Register<UIAspectRatioScaler>("UIAspectRatioScaler");
  registry.Register<AspectRatioFitterForImage>("AspectRatioFitterForImage");
  registry.Register<AspectRatioFitterForRawImage>("AspectRatioFitterForRawImage");
  registry.Register<LayoutSizePassthrough>("LayoutSizePassthrough");
  // The type sits in the global Rework namespace, and its stored name keeps that prefix.
  registry.Register<Rework::ScrollViewWithCustomClamping>("Rework.ScrollViewWithCustomClamping");
  // The type belongs to the enclosing Utils namespace, so its name has no Ui part; it equals
  // typeNamespace, a dot and typeName.
  registry.Register<RectLayoutSizeUnifier>("Quillon.Services.Utils.RectLayoutSizeUnifier");
  registry.Register<UIGradientGraphic>("Quillon.Services.Utils.UIGradientGraphic");
  registry.Register<SampleImage>("Quillon.Services.Utils.SampleImage");
  RegisterUiButtonComponents(registry);
  RegisterListsAndLinks(registry);
}

}  // namespace Quillon::Services::Utils::Ui
