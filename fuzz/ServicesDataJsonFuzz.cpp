// Fuzz target: the stored records of the start-up registry and the asset references read from JSON
// text: the service links of "AppServicesData" and a scene address (also under its former field name).
#include <cstddef>
#include <cstdint>
#include <string>

#include "External/Services/Bindings/Runtime/SceneAddress.hpp"
#include "External/Services/Servicesall/Runtime/ServicesDataJson.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/data/JsonUtility.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  static Engine::ScopedContext context;
  const std::string text(Fuzz::Text(data, size));
  try {
    auto links = Engine::JsonUtility::FromJson<ServicesDataJson>(text);
    Fuzz::Require(Engine::JsonUtility::FromJson<ServicesDataJson>(Engine::JsonUtility::ToJson(links)).MoreAppsLink ==
                      links.MoreAppsLink,
                  "the links read back as written");
  } catch (const Support::ArgumentException&) {  // not a JSON object: the documented refusal
  }
  try {
    auto address = Engine::JsonUtility::FromJson<BundleSettings::SceneAddress>(text);
    Fuzz::Require(Engine::JsonUtility::FromJson<BundleSettings::SceneAddress>(Engine::JsonUtility::ToJson(address)) ==
                      address,
                  "a scene address reads back as written");
  } catch (const Support::ArgumentException&) {
  }
  return 0;
}
