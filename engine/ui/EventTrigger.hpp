/*
 * Turns handler-interface calls into callbacks held as data: an override adds nothing but its
 * EventTriggerType and hands the event to Run, which looks through the public triggers list for
 * entries with that id. The list is the only state, so what an object reacts to can change at run
 * time without a new class. A further event kind needs an enum value, a base interface and an
 * override that pairs the two.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineEvent.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Engine {

// The numbers are written out, with a gap between 7 and 12, so adding or moving a name does not
// shift the others. Renumbering one changes the meaning of any eventID already stored.
enum class EventTriggerType : int32_t {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
};

// Handles every pointer and drag event by invoking the callbacks of the matching entries, in list
// order. Being a handler of each kind, it takes those events for its object (drag and click included).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "EventTrigger";

  struct Entry {
    static constexpr std::string_view typeNamespace = "Engine", typeName = "EventTrigger.Entry";
    EventTriggerType eventID = EventTriggerType::PointerClick;
    EngineEvent<PointerEventData*> callback;

    // Self is deduced, so one definition serves both const and mutable entries.
    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("eventID", self.eventID);
      v("callback", self.callback);
    }
  };

  // Several entries may share an eventID, and all of them run. With an empty list the enabled
  // component still counts as a handler, because ExecuteEvents looks for the interface and not for
  // entries: ExecuteHierarchy stops here and an ancestor's handler does not get the event.
  std::vector<Entry> triggers;

  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }

  // Visits the list as m_Delegates, so the field name does not follow the member's name.
  void VisitFields(FieldVisitor& v) override;

 private:
  void Run(EventTriggerType type, PointerEventData& data);
};

}  // namespace Engine
