// Fuzz target: the built-in configuration defaults as the remote configuration reads them. Every
// input either builds a table whose lookups answer each key of its own kind, or fails with an
// exception of the system's hierarchy (logged), never anything else.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace RC = Quillon::Services::Bindings::RemoteConfig;
  Fuzz::SilenceConsole();
  std::unique_ptr<Engine::World> world = Engine::World::Create();
  const std::string path = "Builder-Generated/RemoteConfigData";
  Engine::AssetStore::current().AddAsset(path, std::make_shared<Engine::TextAsset>(path, std::string(Fuzz::Text(data, size))));
  // A ".json" value may name this resource, so the indirection is fuzzed too.
  Engine::AssetStore::current().AddAsset("Other", std::make_shared<Engine::TextAsset>("Other", "{}"));
  try {
    auto table = RC::LocalConfigValues::LoadDefaultConfig();
    for (const auto& [key, value] : *table->values()) {
      if (std::holds_alternative<bool>(value)) Fuzz::Require(table->GetBool(key).isSome(), "a bool reads as bool");
      if (std::holds_alternative<int64_t>(value)) Fuzz::Require(table->GetLong(key).isSome(), "a long reads as long");
      if (std::holds_alternative<std::string>(value))
        Fuzz::Require(table->GetString(key).isSome() && table->GetBool(key).isNone(), "a text reads as text only");
    }
  } catch (const Support::Exception&) {
  }
  return 0;
}
