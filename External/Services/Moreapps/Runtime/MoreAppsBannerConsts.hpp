#pragma once
#include <cstdint>
#include <string_view>

namespace Quillon::Builder::CodeGen {

// The build-generated constants of the more-apps banner.
class MoreAppsBannerConsts {
 public:
  virtual ~MoreAppsBannerConsts() = default;
  // The entry of MoreAppsBanner::banners the build shows.
  virtual uint32_t bannerIndex() const = 0;
  // The promoted app's store address that a tap opens once the parental gate is passed.
  virtual std::string_view clickUrl() const = 0;
};

}  // namespace Quillon::Builder::CodeGen
