#pragma once
#include <string_view>
#include <vector>

#include "engine/core/EngineEvent.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/PointerEventData.hpp"

// A button with press feedback: when it starts in a playing app it adds two entries to the event
// trigger of its own object (none there: no feedback), so that a press scales its first child to 0.8
// and a release back to 1, each an adaptive local-scale tween of 0.1 s. Its destruction takes those
// listeners out again.
class GuiScaleButton : public Engine::Button {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiScaleButton";

  void Start() override;
  void OnDestroy() override;

  // The listeners it added to the trigger's entries.
  std::vector<Engine::EngineEvent<Engine::PointerEventData*>::Listener> m_Triggers;

 private:
  void AddEntry(Engine::EventTriggerType type, float scale);
  void ScaleFirstChild(float scale);

  Engine::Handle<Engine::EventTrigger> trigger_;
};
