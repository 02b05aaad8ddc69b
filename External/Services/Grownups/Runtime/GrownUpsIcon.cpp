/*
 * Shifts the icon's docks when created and turns a press, arriving as the message "OpenGrownUps",
 * into a click sound and a request to the grown-ups area. The area's own gate decides whether it
 * really opens.
 */
#include "External/Services/Grownups/Runtime/GrownUpsIcon.hpp"

#include "External/Services/Grownups/Runtime/GrownUps.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/VectorExts.hpp"
#include "engine/data/FieldVisitor.hpp"

void GrownUpsIcon::RegisterMessages(Engine::MessageTable& table) { table.Add("OpenGrownUps", &GrownUpsIcon::OpenGrownUps); }

void GrownUpsIcon::Awake() {
  InstanceComponent::Awake();
  for (const Engine::Handle<GuiImageBasedTweenDock>& dock : _dock) {
    if (!dock) continue;
    // Only x changes: with the default offset of 145, a position of (20, 50) becomes (145, 50).
    // Both positions get the same x, so the dock does not move sideways between them.
    dock->SetVisiblePos(VectorExts::WithX(dock->currentVisiblePosition(), _introPrivacyXOffset));
    dock->SetHiddenPos(VectorExts::WithX(dock->currentHiddenPosition(), _introPrivacyXOffset));
  }
}

void GrownUpsIcon::OpenGrownUps() {
  using Tamo::Services::Sound::SoundManager;
  if (const Engine::Handle<SoundManager>& sounds = SoundManager::Instance())
    sounds->CreateAudioElement("ButtonClick", Engine::Handle<Engine::Transform>(transform()));
  if (const Engine::Handle<GrownUps>& grownUps = GrownUps::Instance()) {
    grownUps->Open();
    return;
  }
  Log::Error("GrownUpsIcon: there is no grown-ups area to open");
}

void GrownUpsIcon::VisitFields(Engine::FieldVisitor& v) {
  v("_dock", _dock);
  v("_introPrivacyXOffset", _introPrivacyXOffset);
}
