#include "External/Services/Utils/Runtime/Functional/Singleton.hpp"

#include <gtest/gtest.h>

namespace {

class EmptyConfig : public TamoAnalyzer::Singleton<EmptyConfig> {
  friend class TamoAnalyzer::Singleton<EmptyConfig>;
  EmptyConfig() = default;

 public:
  int value = 3;
};

TEST(SingletonTest, InstanceIsTheSameObjectOnEveryRead) {
  ASSERT_NE(EmptyConfig::instance, nullptr);
  EXPECT_EQ(EmptyConfig::instance.get(), EmptyConfig::instance.get());
  EXPECT_EQ(EmptyConfig::instance->value, 3);
}

}  // namespace
