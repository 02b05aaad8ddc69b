/*
 * Returns the address constant of MoreAppsBannerLinks, which keeps that include out of the class's
 * header.
 */
#include "External/Services/Moreapps/Runtime/TamoMoreAppsBannerConsts.hpp"

#include "External/Services/Moreapps/Runtime/MoreAppsBannerLinks.hpp"

namespace Quillon::Builder::CodeGen {

std::string_view TamoMoreAppsBannerConsts::clickUrl() const { return MoreAppsBannerLinks::clickUrl; }

}  // namespace Quillon::Builder::CodeGen
