#pragma once
#include <string_view>

#include "External/Services/Rateandreview/Runtime/IPlatformRate.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "engine/ports/IStoreReview.hpp"

// The review attempt over the store's in-app review port of the World it is made in. Main thread only.
class AndroidRate final : public IPlatformRate {
 public:
  AndroidRate();

  // Logs "try make request..", asks the store for a review flow and waits (in the frame update phase)
  // for it; an answer without review info logs the error "requestFlowOperation is null..", an error code
  // the error "requestFlowOperation error: " + the code + "."; otherwise launches the flow without
  // waiting and logs "success.." at debug level. Nothing is retried.
  Engine::Task<void> TryReview() override;
  // "AndroidRate: " + msg + "." at the level.
  static void Log(std::string_view msg, LogT level);

 private:
  static Engine::Task<void> Request(Engine::Ports::IStoreReview* reviewManager);

  // The World's port; it outlives every component of that World.
  Engine::Ports::IStoreReview* _reviewManager;
};
