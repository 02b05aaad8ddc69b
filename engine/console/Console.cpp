#include "engine/console/Console.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/console/StandardErrorSink.hpp"

namespace Engine::Console {
namespace {

struct State {
  std::mutex mutex;
  std::vector<std::shared_ptr<IConsoleSink>> sinks{standardError()};
};

// Never destroyed: destructors of other statics may still log during process exit.
State& TheState() {
  static State* state = new State;
  return *state;
}

// Set while this thread is inside a sink, so that a sink that logs cannot deadlock the console.
thread_local bool writing = false;

}  // namespace

void Log(std::string_view message, std::string_view context) {
  Write({ConsoleLevel::Log, std::string(message), std::string(context), {}});
}

void Warning(std::string_view message, std::string_view context) {
  Write({ConsoleLevel::Warning, std::string(message), std::string(context), {}});
}

void Error(std::string_view message, std::string_view context) {
  Write({ConsoleLevel::Error, std::string(message), std::string(context), {}});
}

void Exception(const Support::ExceptionRef& exception, std::string_view context) {
  Write({ConsoleLevel::Exception, exception.ToString(), std::string(context), exception});
}

void Write(const ConsoleEntry& entry) {
  if (writing) {  // logged from inside a sink: straight to standard error
    StandardErrorSink().Write(entry);
    return;
  }
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  writing = true;
  for (const auto& sink : state.sinks) {
    try {
      sink->Write(entry);
    } catch (...) {
      // A failing sink must not take the caller down nor starve the other sinks.
    }
  }
  writing = false;
}

void AddSink(std::shared_ptr<IConsoleSink> sink) {
  if (!sink) return;
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.sinks.push_back(std::move(sink));
}

void RemoveSink(const std::shared_ptr<IConsoleSink>& sink) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  std::erase(state.sinks, sink);
}

std::vector<std::shared_ptr<IConsoleSink>> sinks() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  return state.sinks;
}

void SetSinks(std::vector<std::shared_ptr<IConsoleSink>> sinks) {
  std::erase(sinks, nullptr);
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.sinks.swap(sinks);
  // the old sinks are released after the lock, by the parameter's destructor
}

const std::shared_ptr<IConsoleSink>& standardError() {
  static const std::shared_ptr<IConsoleSink>* sink = new std::shared_ptr<IConsoleSink>(new StandardErrorSink);
  return *sink;
}

}  // namespace Engine::Console
