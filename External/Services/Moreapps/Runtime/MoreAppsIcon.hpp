#pragma once
#include <string_view>

#include "External/Services/Moreapps/Runtime/MoreAppsIconBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineHandle.hpp"
#include "engine/ui/Image.hpp"

// The more-apps icon, on the root of the template "MoreAppsIcon": the HUD element "MoreAppsIcon",
// hidden under the owner "Creator" until the picture of the feed's version is stored, then shown at
// the picture's native size; a tap ("OpenStore") opens the more-apps page, whose links pass the gate.
// Reached through Instance(). Main thread only.
class MoreAppsIcon : public MoreAppsIconBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsIcon";

  // The icon; empty before it wakes and after it is destroyed. One per engine context.
  static Engine::Handle<MoreAppsIcon>& Instance();
  // "OpenStore", for the template's button.
  static void RegisterMessages(Engine::MessageTable& table);

  void Awake() override;
  void OnDestroy() override;
  // Hides the icon, then starts its feed (Init) once the shared version is known: the remote version,
  // or "-" when the request failed.
  void Start() override;

  // Shows (true) or hides (false) the GUI element "MoreAppsIcon" under the owner "Creator".
  void SetGuiObjects(bool visible);
  // Loads "Icon.png" of the version's folder; when it is there, shows the icon with it as m_Sprite's
  // picture at its native size. Without it the icon stays hidden.
  void Setup() override;
  // "ButtonClick", the event "MA_Open", then MoreApps::OpenStore; without a page only the first two
  // (logged).
  void OpenStore() override;

  void VisitFields(Engine::FieldVisitor& v) override;

  // The image that shows the picture.
  Engine::Handle<Engine::Image> m_Sprite;

 private:
  Engine::Routine ShowStoredPicture();

  Engine::RoutineHandle setupRoutine_;
};
