/*
 * Builds the one-line text of an ad impression: the first three fields are joined directly, the
 * rest, with the numeric value, through Support::Format.
 */
#include "External/Services/Bindings/Runtime/Analytics.AdImpression.hpp"

#include "support/Format.hpp"

namespace Quillon::Services::Bindings::Analytics {

std::string AdImpression::ToString() const {
  return "[adPlatform=" + adPlatform_ + ", adSource=" + adSource_ + ", adFormat=" + adFormat_ + "," +
         Support::Format("{0}={1}, {2}={3}, {4}={5}]", "adUnitName", adUnitName_, "currency", currency_, "value",
                         value_);
}

}  // namespace Quillon::Services::Bindings::Analytics
