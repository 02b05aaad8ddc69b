#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// The more-apps banner, on the root of the template "MoreAppsBanner": built-in art of one other app of
// the maker (one of the prepared variants in banners) under a button that opens the app's store page
// behind the parental gate. Its runtime part MoreAppsBanner::Init (MoreAppsBanner.Init.hpp) wires it.
// Main thread only.
class MoreAppsBanner : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsBanner";
  // The developer console's A/B override: 0 none, 1 A, 2 B; stored only, shown on the console.
  static constexpr std::string_view BANNER_OVERRIDE_PREF_KEY = "banner_override_b";

  // One prepared variant.
  struct Banner {
    // The variant's art.
    Engine::Handle<Engine::Transform> _bannerTransform;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("_bannerTransform", self._bannerTransform);
    }
  };
  class Init;

  // Wires the banner behind the parental gate (see MoreAppsBanner::Init); once per banner.
  std::shared_ptr<Init> Initialize(KidLockRef kidLock);

  void VisitFields(Engine::FieldVisitor& v) override;

  // The tap area.
  Engine::Handle<Quillon::Services::Utils::Ui::UIButton> button;
  // The prepared variants, in editor order.
  std::vector<Banner> banners;
};
