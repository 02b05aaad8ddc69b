/*
 * One object is built and shared: a write through `instance` shows on the next read, and the
 * constructor has run once.
 */
#include "External/Services/Utils/Runtime/Functional/Singleton.hpp"

#include <gtest/gtest.h>

namespace {

int constructions = 0;

class EmptyConfig : public TamoAnalyzer::Singleton<EmptyConfig> {
  // The constructor is private, so the base needs friendship to build the object.
  friend class TamoAnalyzer::Singleton<EmptyConfig>;
  EmptyConfig() { ++constructions; }

 public:
  int value = 3;
};

TEST(SingletonTest, InstanceIsTheSameObjectOnEveryRead) {
  ASSERT_NE(EmptyConfig::instance, nullptr);
  EXPECT_EQ(EmptyConfig::instance->value, 3);
  EmptyConfig::instance->value = 4;
  EXPECT_EQ(EmptyConfig::instance->value, 4);
  EmptyConfig::instance->value = 3;
  EXPECT_EQ(constructions, 1);
}

}  // namespace
