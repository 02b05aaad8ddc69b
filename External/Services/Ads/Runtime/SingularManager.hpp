#pragma once
#include <string>
#include <string_view>

#include "External/Services/Bindings/Runtime/IAttributionReporter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Ads {

// The install-attribution reporter over the engine's attribution port. Making one places the SDK's
// scene object (a copy of the template "SingularSDKObject" when the build has it, keeping its name;
// else a new object of that name), keeps it across scene loads, switches the SDK's limited data
// sharing on and initializes the SDK with the build's keys. Main thread only.
class SingularManager : public Bindings::IAttributionReporter {
 public:
  static constexpr std::string_view sdkObjectName = "SingularSDKObject";

  SingularManager();

  // One ad-revenue report to the SDK.
  void ReportAdRevenue(const std::string& adPlatform, const std::string& adNetwork, const std::string& currency,
                       double revenue) override;
  const Engine::Handle<Engine::GameObject>& sdkObject() const { return sdkObject_; }

 private:
  Engine::Handle<Engine::GameObject> sdkObject_;
};

}  // namespace Quillon::Services::Ads
