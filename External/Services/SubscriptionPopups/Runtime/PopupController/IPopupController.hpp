#pragma once
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupType.hpp"
#include "engine/async/Task.hpp"

// What a page sees of the page-popup controller that shows it.
class IPopupController {
 public:
  virtual ~IPopupController() = default;
  // Fire and forget: covers the page on screen with a page of the type, which shows the covered page
  // again when it closes. A type the controller has no template for is logged and leaves the page on
  // screen as it is.
  virtual Engine::Task<void> ChainShowNewPopup(SubscriptionPagePopupType type) = 0;
};
