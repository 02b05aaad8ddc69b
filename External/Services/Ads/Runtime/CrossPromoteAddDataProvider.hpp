#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/CrossPromoteAddData.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteAddInfo.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

namespace Quillon::Services::Ads {

// Picks cross-promotion cards from the built-in catalogue "CrossPromoAdds", weighted by the stored
// text under "CrossPromoAdWeights". On the template "CrossPromoteAdBundle"; reached through
// Instance(). Main thread only.
class CrossPromoteAddDataProvider : public InstanceComponent<CrossPromoteAddDataProvider> {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Ads", typeName = "CrossPromoteAddDataProvider";
  static constexpr std::string_view ADDS_RESOURCE = "CrossPromoAdds";
  static constexpr std::string_view WEIGHTS_KEY = "CrossPromoAdWeights";
  // Addition: a stored weight above this counts as this (with a warning), so the list stays small.
  static constexpr int32_t MAX_WEIGHT = 100;

  // The expanded catalogue, built at the first call and kept: each entry once, or Weight times when
  // its first stored weight is at least 2. A missing, unreadable or empty catalogue is an error and
  // builds an empty list; unreadable weights are an error and leave the catalogue unweighted.
  const std::vector<CrossPromoteAddInfo>& AddsInfo();
  // A new card from a uniformly random entry of the expanded catalogue; None when it is empty.
  Functional::Option<CrossPromoteAddData> GetAddData();
  // Stores the weights text and saves the preferences; an empty text changes nothing. Read only when
  // the catalogue is first built.
  void UpdateAdsWeight(std::string_view weight);

 private:
  std::optional<std::vector<CrossPromoteAddInfo>> m_AddsInfo;
};

}  // namespace Quillon::Services::Ads
