/*
 * Resolves a link id by exact, case-sensitive comparison, so a new link needs a new branch here.
 */
#include "External/Services/Bindings/Runtime/LinksLibrary.hpp"

#include "External/Services/Bindings/Runtime/LinksSettings.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"

namespace InternetLinks::LinksLibrary {

using Quillon::Services::Functional::Option;

Option<std::string> GetLinkFromLinkId(std::string_view linkId) {
  if (linkId == "contact_support" || linkId == "contact_privacy") return Option<std::string>::Some(std::string(Settings::supportMail));
  if (linkId == "tamo_website") return Option<std::string>::Some(std::string(Settings::website));
  // An unknown id does not throw: the caller has to handle None, and the log entry is what points
  // to the absent branch.
  Log::Error("Website was not found for linkId \"" + std::string(linkId) + "\". Need to add this link to LinksLibrary.");
  return Option<std::string>::None;
}

}  // namespace InternetLinks::LinksLibrary
