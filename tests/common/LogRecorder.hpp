#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/ScopedContext.hpp"
#include "support/Delegate.hpp"
#include "support/ExceptionRef.hpp"
#include "tests/common/CapturedConsole.hpp"

namespace TestCommon {

// A fresh engine context per test (clean Log events and hooks), the console captured, and what the
// Log events raise recorded: errors by message, exceptions by object, custom keys as "key=value".
// Its program links utils_log.
class LogRecorder : public testing::Test {
 protected:
  void SetUp() override {
    Log::errorEvent().Add(onError_);
    Log::exceptionEvent().Add(onException_);
    Log::setCustomKeyEvent().Add(onCustomKey_);
  }

  Engine::ScopedContext context_;
  CapturedConsole console_;
  std::vector<std::string> errors;
  std::vector<Support::ExceptionRef> exceptions;
  std::vector<std::string> customKeys;

 private:
  Support::Delegate<void(const std::string&)> onError_ = [this](const std::string& m) { errors.push_back(m); };
  Support::Delegate<void(const Support::ExceptionRef&)> onException_ = [this](const Support::ExceptionRef& e) {
    exceptions.push_back(e);
  };
  Support::Delegate<void(const Log::CustomKey&)> onCustomKey_ = [this](const Log::CustomKey& k) {
    customKeys.push_back(k.key + "=" + k.value);
  };
};

}  // namespace TestCommon
