/*
 * Runs one expandable question box. New sets the texts and hooks the button; a click starts
 * ChangeVisibility, which waits a frame and calls Flip. Flip switches the answer and symbols,
 * tells the page and, where the filling asks for it, adds the link handler that leads to
 * PolicyPageLinks::Follow.
 */
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPageBoxGroup.hpp"

#include "External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageLinks.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace {

// The part is only a word for the log; a missing text does not stop the box from being made.
void Translate(const Engine::Handle<LocalizedText>& text, const std::string& key, const PopupPageBoxGroup& box,
               std::string_view part) {
  if (text)
    text->ReTranslateWithKey(key);
  else
    Log::Error("PopupPageBoxGroup: the box " + box.gameObject()->name() + " has no localized " + std::string(part));
}

}  // namespace

PopupPageBoxGroup::Init::Init(Key, PopupPageBoxGroup& backing, const PopupPrivacyPolicy::BoxGroupFilling& filling,
                              KidLockRef kidLock)
    : _backing(&backing), _needToAddLinkHandler(filling.needTextLinkHandler), kidLock(std::move(kidLock)) {
  Translate(backing._headerLocalized, filling.header, backing, "question");
  Translate(backing._expandableLocalized, filling.textBlock, backing, "answer");
}

std::shared_ptr<PopupPageBoxGroup::Init> PopupPageBoxGroup::Init::New(
    PopupPageBoxGroup& backing, const PopupPrivacyPolicy::BoxGroupFilling& filling, KidLockRef kidLock) {
  // Key's constructor is private to Init, so make_shared can reach the public constructor while
  // other code has to go through New.
  auto box = std::make_shared<Init>(Key(), backing, filling, std::move(kidLock));
  if (!backing._button) {
    Log::Error("PopupPageBoxGroup: the box " + backing.gameObject()->name() + " has no button; it never flips");
    return box;
  }
  const std::weak_ptr<Init> weak = box;
  backing._button->onClick().AddListener(Engine::EngineEvent<>::Listener([weak] { ChangeVisibility(weak).Forget(); }));
  return box;
}

// Static with a weak pointer, so the wait does not keep the box alive. Each click starts its own
// task: two clicks before the next frame flip the box twice and leave it as it was.
Engine::Task<void> PopupPageBoxGroup::Init::ChangeVisibility(std::weak_ptr<Init> box) {
  Engine::Task<void> nextStep = Engine::Async::NextFrame(Engine::Async::Phase::EarlyUpdate);
  co_await nextStep;
  // Only the page owns the box, so a box whose page has gone is gone too.
  if (const std::shared_ptr<Init> self = box.lock()) self->Flip();
}

void PopupPageBoxGroup::Init::Flip() {
  PopupPageBoxGroup* backing = _backing.get();
  // Without the answer object nothing is switched, pushed or linked.
  if (backing == nullptr || !backing->_showHideRoot) return;
  // The answer object itself holds the state. If it is inactive, expanded is true: the answer and
  // _expandedSymbol go on and _regularSymbol goes off; the next flip reverses all three.
  const bool expanded = !backing->_showHideRoot->gameObject()->activeSelf();
  backing->_showHideRoot->gameObject()->SetActive(expanded);
  if (backing->_regularSymbol) backing->_regularSymbol->SetActive(!expanded);
  if (backing->_expandedSymbol) backing->_expandedSymbol->SetActive(expanded);
  // Pushed after the switches, so subscribers meet the new state.
  _visibilityChanged.Push(Unit::_);
  // The isNone check stops a second handler, which would follow each link twice. If adding fails
  // the option stays none, so the next flip tries and logs again.
  if (_needToAddLinkHandler && _maybeLinkHandler.isNone()) AddLinkHandler();
}

void PopupPageBoxGroup::Init::AddLinkHandler() {
  Engine::RichTextLabel* answer = _backing->_expandableText.get();
  if (answer == nullptr) {
    Log::Error("PopupPageBoxGroup: the box " + _backing->gameObject()->name() + " has no answer text for its links");
    return;
  }
  // The label has to be a raycast target to receive pointer clicks.
  answer->set_raycastTarget(true);
  auto* handler = answer->gameObject()->AddComponent<RichTextLinkHandler>();
  // A local copy lets the lambda hold the gate without capturing the box.
  const KidLockRef gate = kidLock;
  // The subscription ends with the handler, which ends with the box.
  handler->onLinkClicked().Subscribe([gate](const std::string& linkId) { PolicyPageLinks::Follow(gate, linkId); });
  _maybeLinkHandler = Quillon::Services::Functional::Option<Engine::Handle<RichTextLinkHandler>>::Some(handler);
}

void PopupPageBoxGroup::Init::Delete() {
  // The component may already be gone, hence the check. A flip already waiting is not cancelled
  // here; it stops only when the box is released.
  if (_backing && _backing->_button) _backing->_button->onClick().RemoveAllListeners();
}

void PopupPageBoxGroup::VisitFields(Engine::FieldVisitor& v) {
  v("_showHideRoot", _showHideRoot);
  v("_headerText", _headerText);
  v("_expandableText", _expandableText);
  v("_headerLocalized", _headerLocalized);
  v("_expandableLocalized", _expandableLocalized);
  v("_regularSymbol", _regularSymbol);
  v("_expandedSymbol", _expandedSymbol);
  v("_button", _button);
}
