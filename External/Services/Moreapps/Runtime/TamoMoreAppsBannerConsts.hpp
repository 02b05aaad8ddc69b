#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Moreapps/Runtime/MoreAppsBannerConsts.hpp"

namespace Quillon::Builder::CodeGen {

// This build's banner: entry 9, and the store address of the build setting MORE_APPS_BANNER_CLICK_URL.
class TamoMoreAppsBannerConsts final : public MoreAppsBannerConsts {
 public:
  uint32_t bannerIndex() const override { return 9; }
  std::string_view clickUrl() const override;
};

}  // namespace Quillon::Builder::CodeGen
