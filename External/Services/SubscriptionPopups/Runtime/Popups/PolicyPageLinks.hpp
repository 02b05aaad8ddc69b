#pragma once
#include <string>
#include <vector>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Component;
}

class RichTextLinkHandler;

// Addition: how the policy pages follow the links of their texts. Main thread only.
namespace PolicyPageLinks {

// The link's address from LinksLibrary (an unknown id is logged there and opens nothing), opened
// with the platform's URL opener only once the parental gate is passed; each link replaces the
// gate's earlier granted action. Without a gate nothing opens (logged).
void Follow(const KidLockRef& kidLock, const std::string& linkId);
// Follows every link clicked on the handler's text while the tracker lives.
void Wire(RichTextLinkHandler& handler, const KidLockRef& kidLock, Fablet::core::reactive::ITracker& tracker);
// The active link handlers on the page's object and below it, in order (the pages' authoring lists).
std::vector<Engine::Handle<RichTextLinkHandler>> ActiveLinkHandlers(const Engine::Component& page);

}  // namespace PolicyPageLinks
