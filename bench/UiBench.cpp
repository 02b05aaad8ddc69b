// The UI's per-frame costs: raycasting a pointer over a canvas of many graphics, rebuilding a
// vertical layout of many children, and reading the rich-text markup of a text full of "<".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextMarkup.hpp"

namespace {

using namespace Engine;

RectTransform* MakeImage(Transform* parent, float x, float y) {
  GameObject* object = GameObject::Create("Image", parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->set_sizeDelta({40, 40});
  rect->set_anchoredPosition({x, y});
  object->AddComponent<Image>();
  return rect;
}

void RaycastOverGraphics(benchmark::State& state) {
  auto world = World::Create();
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<GraphicRaycaster>();
  auto count = static_cast<int32_t>(state.range(0));
  for (int32_t i = 0; i < count; ++i)
    MakeImage(canvasObject->transform(), static_cast<float>(i % 20) * 50 - 500, static_cast<float>(i / 20) * 50 - 300);
  PointerEventData pointer;
  pointer.position = {640, 360};
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll(pointer));
}
BENCHMARK(RaycastOverGraphics)->Arg(10)->Arg(100)->Arg(1000);

void RebuildVerticalLayout(benchmark::State& state) {
  auto world = World::Create();
  GameObject* groupObject = GameObject::Create("Group");
  auto* group = groupObject->AddComponent<RectTransform>();
  group->set_sizeDelta({400, 4000});
  groupObject->AddComponent<VerticalLayoutGroup>();
  for (int64_t i = 0; i < state.range(0); ++i)
    MakeImage(group, 0, 0)->gameObject()->AddComponent<LayoutElement>()->set_preferredHeight(30);
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(group);
}
BENCHMARK(RebuildVerticalLayout)->Arg(10)->Arg(100);

// A text of "<" alone, none closed: the markup reader must stay linear in the text's length.
void ParseMarkupOfUnclosedAngleBrackets(benchmark::State& state) {
  std::string text(static_cast<size_t>(state.range(0)), '<');
  for (auto _ : state) benchmark::DoNotOptimize(TextMarkup::Parse(text, true));
}
BENCHMARK(ParseMarkupOfUnclosedAngleBrackets)->Arg(10000)->Arg(80000);

}  // namespace
