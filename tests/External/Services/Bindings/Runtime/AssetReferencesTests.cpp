/*
 * Checks how asset ids, scene and template addresses, asset markers and scene settings compare,
 * hash and print. The address and id types are plain values built in place, while markers are
 * engine objects made through the fixture, which owns them until the test ends. The cases turn on
 * what takes part in equality: the id text, the concrete type, the object name, or whether the
 * object still exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "External/Services/Bindings/Runtime/AssetGuid.hpp"
#include "External/Services/Bindings/Runtime/AssetObjectMarkerTypeName.hpp"
#include "External/Services/Bindings/Runtime/AssetObjectMarkerTypeWithAssetId.hpp"
#include "External/Services/Bindings/Runtime/GameSceneSettings.hpp"
#include "External/Services/Bindings/Runtime/SceneAddress.hpp"
#include "External/Services/Bindings/Runtime/TemplateAddress.hpp"
#include "engine/core/World.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/TypeName.hpp"

namespace {

using Quillon::Services::Bindings::AssetGuid;
using Quillon::Services::Bindings::TemplateAddress;

class Hat : public Rework::AssetObjectMarkerTypeWithAssetId<Hat> {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Hat";
  const Support::Type& GetType() const override { return Support::TypeOf<Hat>(); }
};
class Shoe : public Rework::AssetObjectMarkerTypeWithAssetId<Shoe> {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Shoe";
  const Support::Type& GetType() const override { return Support::TypeOf<Shoe>(); }
};

class AssetReferencesTest : public Engine::Testing::WorldTest {
 protected:
  // Returns a reference rather than the pointer. It stays valid while further assets are made,
  // because growth of the vector moves the shared pointers and not the objects they own.
  template <class T>
  T& Make(const std::string& id, const std::string& name = "asset") {
    auto asset = std::make_shared<T>();
    asset->set_name(name);
    asset->set_assetIdBaseGuid(id);
    T& made = *asset;
    assets.push_back(asset);
    return made;
  }
  std::vector<std::shared_ptr<Engine::Object>> assets;
};

TEST(AssetGuidTest, AnEmptyIdPrintsEmptyAndComparesByAddressOnly) {
  AssetGuid<int> empty;
  EXPECT_EQ(empty.ToString(), "AssetGuid(guid: )");
  EXPECT_EQ(empty.addressStr(), "");
  AssetGuid<int> a("x1"), b("x1"), c("x2");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  // The casts select the overload that takes the common base, which sees the address but not the
  // type argument. A null argument gives false instead of being read.
  EXPECT_TRUE(a.Equals(static_cast<const AssetGuid<>*>(&b)));
  EXPECT_FALSE(a.Equals(static_cast<const AssetGuid<>*>(nullptr)));
  AssetGuid<double> otherKind("x1");
  // Ids of int and double with the same text "x1" are equal through the base, yet EqualsObject
  // tells them apart, so the two calls are not interchangeable.
  EXPECT_TRUE(a.Equals(static_cast<const AssetGuid<>*>(&otherKind)));
  EXPECT_FALSE(a.EqualsObject(&otherKind));
  EXPECT_EQ(a.address(), TemplateAddress(std::string("x1")));
}

TEST(AddressTest, AbsentTextsAreEqualAndHashTo6749) {
  EXPECT_EQ(BundleSettings::SceneAddress(), BundleSettings::SceneAddress());
  EXPECT_EQ(BundleSettings::SceneAddress().GetHashCode(), 6749);
  EXPECT_EQ(TemplateAddress().GetHashCode(), 6749);
  EXPECT_EQ(TemplateAddress(), TemplateAddress());
  // Absent text and empty text are different values: an address built from "" does not equal a
  // default one, although both hold no characters.
  EXPECT_NE(BundleSettings::SceneAddress(std::string("")), BundleSettings::SceneAddress());
  EXPECT_EQ(BundleSettings::SceneAddress(std::string("Floor")).ToString(), "SceneAddress(Floor)");
  EXPECT_EQ(TemplateAddress(std::string("Balloon")).ToString(), "TemplateAddress(Balloon)");
}

TEST(AddressTest, ASceneAddressStoredUnderItsFormerNameIsStillRead) {
  using Engine::JsonUtility::FromJson;
  EXPECT_EQ(FromJson<BundleSettings::SceneAddress>(R"({"v": "Old"})").value(), std::optional<std::string>("Old"));
  // If both members are present, "_value" wins over "v" whatever their order: here "v" comes first
  // and "New" is still the result. Writing uses "_value" alone, so a value read under the older
  // member is saved under the newer one.
  EXPECT_EQ(FromJson<BundleSettings::SceneAddress>(R"({"v": "Old", "_value": "New"})").value(),
            std::optional<std::string>("New"));
  EXPECT_EQ(Engine::JsonUtility::ToJson(BundleSettings::SceneAddress(std::string("A"))), R"({"_value":"A"})");
}

TEST_F(AssetReferencesTest, MarkersOfOneTypeCompareByIdAndOfTwoTypesNever) {
  Hat& hat1 = Make<Hat>("id-1");
  Hat& hat2 = Make<Hat>("id-1", "other name");
  Hat& hat3 = Make<Hat>("id-3");
  Shoe& shoe = Make<Shoe>("id-1");
  EXPECT_TRUE(hat1 == hat2);
  EXPECT_FALSE(hat1 == hat3);
  // Hat and Shoe share the id "id-1", so this result can come from the type check alone. The cast
  // picks the overload for engine objects.
  EXPECT_FALSE(hat1.Equals(static_cast<const Engine::Object*>(&shoe)));
  EXPECT_FALSE(hat1.Equals(static_cast<const Engine::Object*>(nullptr)));
  EXPECT_EQ(hat1.GetHashCode(), hat2.GetHashCode());
  EXPECT_TRUE(Hat::IEqualityComparerInstance::instance.Equals(&hat1, &hat2));
  // The comparer takes pointers and must settle null before it reads an id: two nulls are equal,
  // one null is not.
  EXPECT_TRUE(Hat::IEqualityComparerInstance::instance.Equals(nullptr, nullptr));
  EXPECT_FALSE(Hat::IEqualityComparerInstance::instance.Equals(nullptr, &hat1));

  auto first = hat1.assetIdBase_allocates();
  auto second = hat1.assetIdBase_allocates();
  // The two calls return distinct objects of equal content, so compare what they point to and not
  // the pointers.
  EXPECT_NE(first, second);
  EXPECT_TRUE(*first == *second);
  // The name joins the type name and the object name with a colon: "Hat" and the default "asset"
  // from Make give "Hat:asset".
  EXPECT_EQ(hat1.markerTypeName(), Rework::AssetObjectMarkerTypeName(std::string("Hat:asset")));
  EXPECT_EQ(hat1.markerTypeName().ToString(), "AssetObjectMarkerTypeName(name: Hat:asset)");
}

TEST_F(AssetReferencesTest, GameSceneSettingsCompareByNameAndGoneEqualsGone) {
  auto a = std::make_shared<BundleSettings::GameSceneSettings>();
  auto b = std::make_shared<BundleSettings::GameSceneSettings>();
  a->set_name("Floor0");
  b->set_name("Floor0");
  using BundleSettings::GameSceneSettings;
  EXPECT_TRUE(GameSceneSettings::Equals(a.get(), b.get()));
  EXPECT_FALSE(GameSceneSettings::Equals(a.get(), nullptr));
  EXPECT_TRUE(GameSceneSettings::Equals(nullptr, nullptr));
  EXPECT_EQ(GameSceneSettings::GetHashCode(nullptr), 0);
  EXPECT_EQ(GameSceneSettings::GetHashCode(a.get()), GameSceneSettings::GetHashCode(b.get()));
  // Destroying ends the engine object, but a and b still own the memory, so their raw pointers can
  // be passed on. From here both count as gone, which makes them equal to each other and to null.
  Engine::Object::DestroyImmediate(a.get());
  Engine::Object::DestroyImmediate(b.get());
  EXPECT_TRUE(GameSceneSettings::Equals(a.get(), b.get()));
  EXPECT_TRUE(GameSceneSettings::Equals(a.get(), nullptr));
}

}  // namespace
