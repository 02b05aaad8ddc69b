#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "External/Services/Bindings/Runtime/IRemoteFetched.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace BindingsTestSupport {

// Remote values as the SDK would answer them; a key named "throws" raises from every read.
class FakeFetched final : public Quillon::Services::Bindings::IRemoteFetched {
 public:
  using Value = std::variant<bool, int64_t, std::string>;
  explicit FakeFetched(std::map<std::string, Value> values) : values_(std::move(values)) {}

  Quillon::Services::Functional::Option<std::string> GetString(const std::string& key) const override {
    return Read<std::string>(key);
  }
  Quillon::Services::Functional::Option<bool> GetBool(const std::string& key) const override { return Read<bool>(key); }
  Quillon::Services::Functional::Option<int64_t> GetLong(const std::string& key) const override {
    return Read<int64_t>(key);
  }

 private:
  template <class T>
  Quillon::Services::Functional::Option<T> Read(const std::string& key) const {
    if (key == "throws") throw Support::FormatException("not readable");
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<T>(found->second))
      return Quillon::Services::Functional::Option<T>::None;
    return Quillon::Services::Functional::Option<T>::Some(std::get<T>(found->second));
  }
  std::map<std::string, Value> values_;
};

// A loaded resource is kept, so a new text replaces the asset itself.
inline void Resource(const std::string& path, const std::string& text) {
  Engine::AssetStore::current().AddAsset(path, std::make_shared<Engine::TextAsset>(path, text));
}

inline void SetDefaults(const std::string& json) { Resource("Builder-Generated/RemoteConfigData", json); }

// A World whose defaults resource holds "SpecialEvent" = "none", "CanWatchAds" = true,
// "IAds_SecondsBetweenAds" = 30 and "Same" = 5.
class DefaultsTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SetDefaults(R"({"m_Data":[
      {"Key":"SpecialEvent","Type":2,"StringValue":"none"},
      {"Key":"CanWatchAds","Type":0,"BoolValue":true},
      {"Key":"IAds_SecondsBetweenAds","Type":1,"LongValue":30},
      {"Key":"Same","Type":1,"LongValue":5}]})");
  }
};

}  // namespace BindingsTestSupport
