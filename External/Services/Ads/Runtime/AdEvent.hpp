/*
 * Numbers what can happen to an ad unit, from the request to the end of watching, and names each
 * value through Support::EnumTraits. AdEventsReporter does not use these names for analytics; it
 * maps each value to a short code of its own. A new event therefore needs an enumerator, a row in
 * the traits table and a case in AdEventsReporter::ToAnalyticsShortName, which throws for a value
 * it has no case for.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads {

// What happened to an ad unit, as reported to analytics (AdEventsReporter gives each its code).
enum class AdEvent : int32_t {
  // The numbers are written out, so adding or moving an enumerator does not renumber the others.
  Request = 0,
  RequestSuccess = 1,
  RequestTimeOut = 2,
  RequestFail = 3,
  CanShow = 4,
  CanShowExpired = 5,
  PreShow = 6,
  Show = 7,
  ShowFailed = 8,
  WatchSuccess = 9,
  WatchCanceled = 10,
  WatchFailed = 11,
};

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::AdEvent> {
  using E = Quillon::Services::Ads::AdEvent;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.AdEvent";
  // The size is kept by hand: a thirteenth row does not compile until it is raised, and a size
  // larger than the rows leaves value-initialized pairs at the end, each of them Request with no
  // name.
  static constexpr std::array<std::pair<E, std::string_view>, 12> members{{{E::Request, "Request"},
                                                                           {E::RequestSuccess, "RequestSuccess"},
                                                                           {E::RequestTimeOut, "RequestTimeOut"},
                                                                           {E::RequestFail, "RequestFail"},
                                                                           {E::CanShow, "CanShow"},
                                                                           {E::CanShowExpired, "CanShowExpired"},
                                                                           {E::PreShow, "PreShow"},
                                                                           {E::Show, "Show"},
                                                                           {E::ShowFailed, "ShowFailed"},
                                                                           {E::WatchSuccess, "WatchSuccess"},
                                                                           {E::WatchCanceled, "WatchCanceled"},
                                                                           {E::WatchFailed, "WatchFailed"}}};
};
