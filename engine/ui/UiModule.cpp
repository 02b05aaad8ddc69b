/*
 * Fills a component registry with the UI component types, each under the same name as its class.
 * It is a flat run of independent Register calls on the registry passed in, and keeps no state of
 * its own.
 */
#include "engine/ui/UiModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Physics2DRaycaster.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {

// The strings are the lookup keys, separate from the C++ names: renaming a class here leaves its
// key as it was, while changing a string breaks whatever still asks for the old one. A new UI
// component needs its header above and a line here before this function makes it available by
// name. TextGraphic, which the script steps look up by type, gets no key here.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasScaler>("CanvasScaler");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Image>("Image");
  registry.Register<RawImage>("RawImage");
  registry.Register<Text>("Text");
  registry.Register<RichTextLabel>("RichTextLabel");
  registry.Register<Shadow>("Shadow");
  registry.Register<Outline>("Outline");
  registry.Register<Mask>("Mask");
  registry.Register<RectMask2D>("RectMask2D");
  registry.Register<LayoutElement>("LayoutElement");
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<GridLayoutGroup>("GridLayoutGroup");
  registry.Register<ContentSizeFitter>("ContentSizeFitter");
  registry.Register<EventSystem>("EventSystem");
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<Physics2DRaycaster>("Physics2DRaycaster");
  registry.Register<Selectable>("Selectable");
  registry.Register<Button>("Button");
  registry.Register<EventTrigger>("EventTrigger");
  registry.Register<ScrollRect>("ScrollRect");
}

}  // namespace Engine
