// Fuzz target: the cross-promotion catalogue "CrossPromoAdds" (a built-in resource) and the stored
// weights text "CrossPromoAdWeights" (a preference), as the card provider reads and expands them. The
// input is the catalogue, a NUL byte, then the weights. Every input builds an expanded list of
// catalogue entries, each at most 100 times, or an empty one (logged), never anything else.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/CrossPromoteAddDataProvider.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteAddsInfo.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"

using Quillon::Services::Ads::CrossPromoteAddDataProvider;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::unique_ptr<Engine::World> world = Engine::World::Create();
  const std::string input(Fuzz::Text(data, size));
  const size_t split = input.find('\0');
  const std::string catalogue = input.substr(0, split);
  const std::string weights = split == std::string::npos ? std::string() : input.substr(split + 1);
  Engine::AssetStore::current().AddAsset("CrossPromoAdds",
                                         std::make_shared<Engine::TextAsset>("CrossPromoAdds", catalogue));
  Engine::Preferences::SetString(CrossPromoteAddDataProvider::WEIGHTS_KEY, weights);

  size_t entries = 0;
  try {
    entries = Engine::JsonUtility::FromJson<Quillon::Services::Ads::CrossPromoteAddsInfo>(catalogue).Adds.size();
  } catch (const Support::Exception&) {  // not a JSON object: no catalogue
  }

  auto* provider = Engine::GameObject::Create("CrossPromotion")->AddComponent<CrossPromoteAddDataProvider>();
  const size_t expanded = provider->AddsInfo().size();
  Fuzz::Require(expanded >= entries && expanded <= entries * CrossPromoteAddDataProvider::MAX_WEIGHT,
                "every entry is offered at least once and at most 100 times");
  Fuzz::Require(provider->GetAddData().isSome() == !provider->AddsInfo().empty(), "a card comes from a non-empty list");
  return 0;
}
