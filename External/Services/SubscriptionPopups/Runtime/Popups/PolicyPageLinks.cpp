/*
 * Takes a clicked link id to its address and leaves the opening to the parental gate. Wire passes
 * clicks to Follow, and ActiveLinkHandlers collects handlers from a page.
 */
#include "External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageLinks.hpp"

#include "External/Services/Bindings/Runtime/LinksLibrary.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"

namespace PolicyPageLinks {

void Follow(const KidLockRef& kidLock, const std::string& linkId) {
  const auto url = InternetLinks::LinksLibrary::GetLinkFromLinkId(linkId);
  // An unknown id leaves before the gate is touched, so the gate's earlier action stays in place.
  if (url.isNone()) return;
  IKidLock* gate = kidLock.get();
  if (gate == nullptr) {
    Log::Error("PolicyPageLinks: no parental gate; the link \"" + linkId + "\" stays closed");
    return;
  }
  // Set before InitLock, so the lock starts with this link's action. The lambda owns the address
  // because url ends with this call.
  gate->SetAccessGrantedDelegate([address = url.unsafeGet()] { Engine::Application::OpenURL(address); });
  gate->InitLock();
}

void Wire(RichTextLinkHandler& handler, const KidLockRef& kidLock, Fablet::core::reactive::ITracker& tracker) {
  // The lambda copies the gate reference, since it outlives this call.
  tracker.Track(handler.onLinkClicked().Subscribe([kidLock](const std::string& linkId) { Follow(kidLock, linkId); }));
}

std::vector<Engine::Handle<RichTextLinkHandler>> ActiveLinkHandlers(const Engine::Component& page) {
  std::vector<Engine::Handle<RichTextLinkHandler>> handlers;
  for (RichTextLinkHandler* handler : page.GetComponentsInChildren<RichTextLinkHandler>())
    if (handler->isActiveAndEnabled()) handlers.emplace_back(handler);
  return handlers;
}

}  // namespace PolicyPageLinks
