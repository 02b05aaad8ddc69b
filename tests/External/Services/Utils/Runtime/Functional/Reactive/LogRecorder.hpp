#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/ScopedContext.hpp"
#include "support/Delegate.hpp"
#include "support/ExceptionRef.hpp"

namespace ReactiveTesting {

// A fresh engine context per test (clean Log events and hooks), the console captured, and what the
// Log events raise recorded: errors by message, exceptions by object, custom keys as "key=value".
class LogRecorder : public testing::Test {
 protected:
  void SetUp() override {
    savedSinks_ = Engine::Console::sinks();
    Engine::Console::SetSinks({capture_});
    Log::errorEvent().Add(onError_);
    Log::exceptionEvent().Add(onException_);
    Log::setCustomKeyEvent().Add(onCustomKey_);
  }
  void TearDown() override { Engine::Console::SetSinks(savedSinks_); }

  Engine::ScopedContext context_;
  std::shared_ptr<Engine::CaptureSink> capture_ = std::make_shared<Engine::CaptureSink>();
  std::vector<std::string> errors;
  std::vector<Support::ExceptionRef> exceptions;
  std::vector<std::string> customKeys;

 private:
  std::vector<std::shared_ptr<Engine::IConsoleSink>> savedSinks_;
  Support::Delegate<void(const std::string&)> onError_ = [this](const std::string& m) { errors.push_back(m); };
  Support::Delegate<void(const Support::ExceptionRef&)> onException_ = [this](const Support::ExceptionRef& e) {
    exceptions.push_back(e);
  };
  Support::Delegate<void(const Log::CustomKey&)> onCustomKey_ = [this](const Log::CustomKey& k) {
    customKeys.push_back(k.key + "=" + k.value);
  };
};

}  // namespace ReactiveTesting
