/*
 * Checks how the persistent calls of an EngineEvent are stored: through JSON and back, through
 * CopyFields, and from hand-written JSON. Button exposes its event by VisitFields, the one
 * description that reading, writing and copying share.
 */
#include "engine/data/EventFields.hpp"

#include <gtest/gtest.h>

#include <any>

#include "engine/data/FieldCopier.hpp"
#include "engine/data/JsonUtility.hpp"
#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

using EventFieldsTest = DataTest;

struct Button {
  EngineEvent<> onClick;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("onClick", self.onClick);
  }
};

TEST_F(EventFieldsTest, PersistentCallsKeepTheirMethodAndArgument) {
  Button button;
  auto& calls = button.onClick.persistentCalls();
  // One call for every kind of argument: none, bool, int32_t, float and string. The std::any has
  // to come back with the same type, as any_cast throws on another.
  calls.push_back({nullptr, "Open", std::nullopt});
  calls.push_back({nullptr, "SetActive", std::any(true)});
  calls.push_back({nullptr, "Add", std::any(int32_t{3})});
  calls.push_back({nullptr, "Fade", std::any(0.5f)});
  calls.push_back({nullptr, "Say", std::any(std::string("hi"))});
  // A listener added in code is not part of the stored data, hence the count of 0 after reading.
  button.onClick.AddListener([] {});

  auto read = JsonUtility::FromJson<Button>(JsonUtility::ToJson(button));
  const auto& loaded = read.onClick.persistentCalls();
  ASSERT_EQ(5u, loaded.size());
  EXPECT_EQ("Open", loaded[0].methodName);
  EXPECT_FALSE(loaded[0].argument);
  EXPECT_TRUE(std::any_cast<bool>(*loaded[1].argument));
  EXPECT_EQ(3, std::any_cast<int32_t>(*loaded[2].argument));
  EXPECT_EQ(0.5f, std::any_cast<float>(*loaded[3].argument));
  EXPECT_EQ("hi", std::any_cast<std::string>(*loaded[4].argument));
  EXPECT_EQ(0, read.onClick.listenerCount());

  Button copy;
  CopyFields(copy, button);
  EXPECT_EQ(5, copy.onClick.GetPersistentEventCount());
  EXPECT_EQ("hi", std::any_cast<std::string>(*copy.onClick.persistentCalls()[4].argument));
}

TEST_F(EventFieldsTest, ArgumentKindsAreReadByName) {
  auto read = JsonUtility::FromJson<Button>(
      R"({"onClick": {"persistentCalls": [{"methodName": "Fade", "argumentKind": "Float", "floatArgument": 2}]}})");
  ASSERT_EQ(1, read.onClick.GetPersistentEventCount());
  EXPECT_EQ(2.0f, std::any_cast<float>(*read.onClick.persistentCalls()[0].argument));
}

}  // namespace
}  // namespace Engine::Samples
