#pragma once
#include <vector>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"
#include "engine/core/Handle.hpp"

// The banner's runtime part. Made once at start-up, it:
// - adds the developer console's "Promo Banner" buttons "Override promo to A" (stores 1 under
//   "banner_override_b") and "Override promo to B" (stores 2), and, when the stored value is 1 or 2,
//   "Remove override (A)" or "(B)" (stores 0); any other stored value adds no remove button (a
//   warning). The labels keep the value of the start; the stores are not saved by themselves;
// - sends "MA_Promo_Click" on every tap of the button and asks the parental gate; once it is passed,
//   sends "MA_Promo_ClickKidLockSolved", logs "Banner pressed" and opens the store page
//   (TamoMoreAppsBannerConsts::clickUrl). The taps are heard while the banner's object lives;
// - shows exactly the variant TamoMoreAppsBannerConsts::bannerIndex of banners; with fewer variants
//   none shows. The override does not change the choice.
// A missing button is logged and only the taps are lost. Main thread only.
class MoreAppsBanner::Init {
 public:
  Init(Engine::Handle<MoreAppsBanner> backing, KidLockRef kidLock);

  // The banner's variants; empty once the banner is gone.
  const std::vector<Banner>& banners() const;

 private:
  void AddConsoleButtons();
  void SubscribeToTaps(KidLockRef kidLock);
  void ShowTheBuildsVariant();

  Engine::Handle<MoreAppsBanner> _backing;
};
