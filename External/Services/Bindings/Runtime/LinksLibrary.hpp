#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"

// The fixed table of outbound links; the link values are build settings (LINKS_SUPPORT_MAIL,
// LINKS_WEBSITE).
namespace InternetLinks::LinksLibrary {

// Some(link) for "contact_support", "contact_privacy" (the same mail link) and "tamo_website"; any
// other id logs an error naming it and gives None.
Quillon::Services::Functional::Option<std::string> GetLinkFromLinkId(std::string_view linkId);

}  // namespace InternetLinks::LinksLibrary
