#pragma once
#include <memory>
#include <vector>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/IConsoleSink.hpp"

namespace TestCommon {

// The console's entries while it lives, which go to its sink only; the earlier sinks come back
// afterwards. Made and ended on one thread.
class CapturedConsole {
 public:
  CapturedConsole();
  ~CapturedConsole();
  CapturedConsole(const CapturedConsole&) = delete;
  CapturedConsole& operator=(const CapturedConsole&) = delete;

  Engine::CaptureSink& operator*() const { return *sink_; }
  Engine::CaptureSink* operator->() const { return sink_.get(); }

 private:
  std::shared_ptr<Engine::CaptureSink> sink_ = std::make_shared<Engine::CaptureSink>();
  std::vector<std::shared_ptr<Engine::IConsoleSink>> previous_;
};

}  // namespace TestCommon
