/*
 * Writes log calls to the engine console and forwards them to subscribers through events. The
 * public functions write the console on the calling thread, then pass a callable to Raise, which
 * runs it at once on the main thread or queues it from elsewhere. Because a queued callable
 * outlives the call, it owns copies of its text. Custom keys take the same route but have no
 * console line of their own.
 */
#include "External/Services/Utils/Runtime/Log.hpp"

#include <utility>

#include "engine/console/Console.hpp"
#include "engine/context/Context.hpp"
#include "engine/context/MainThread.hpp"
#include "engine/context/PerEngine.hpp"
#include "support/Exceptions.hpp"

namespace Log {
namespace {

struct Events {
  Support::Event<const std::string&> info;
  Support::Event<const std::string&> warning;
  Support::Event<const std::string&> error;
  Support::Event<const Support::ExceptionRef&> exception;
  Support::Event<const CustomKey&> customKey;
};

Events& TheEvents() {
  static Engine::PerEngine<Events> events;
  return events.Get();
}

// Events are main-thread state: another thread hands the raise over; a context that is destroying
// its state raises nothing.
template <class F>
void Raise(F raise) {
  if (!Engine::IsMainThread()) {
    // Returns without waiting, so a caller on another thread can't rely on handlers having run.
    Engine::PostToMainThread(std::move(raise));
    return;
  }
  if (Engine::Context::isEnding()) return;
  raise();
}

// Takes the accessor rather than the event itself, so the event is looked up when the raise runs,
// on the main thread. The view is copied into a string because its characters may be gone by then.
void RaiseText(Support::Event<const std::string&>& (*event)(), std::string_view message) {
  Raise([event, message = std::string(message)] { event().Invoke(message); });
}

void RaiseException(const Support::ExceptionRef& exception) {
  Raise([exception] { exceptionEvent().Invoke(exception); });
}

// For key "level" and value "3" the text is "Context=[level, 3]".
std::string ContextText(std::string_view customKey, std::string_view customValue) {
  std::string text = "Context=[";
  text += customKey;
  text += ", ";
  text += customValue;
  text += ']';
  return text;
}

}  // namespace

Support::Event<const std::string&>& infoEvent() { return TheEvents().info; }
Support::Event<const std::string&>& warningEvent() { return TheEvents().warning; }
Support::Event<const std::string&>& errorEvent() { return TheEvents().error; }
Support::Event<const Support::ExceptionRef&>& exceptionEvent() { return TheEvents().exception; }
Support::Event<const CustomKey&>& setCustomKeyEvent() { return TheEvents().customKey; }

// Kept out of line so that the Debug template in the header needs no console include.
void detail::DebugText(std::string_view text) { Engine::Console::Log(text); }

void Debug(std::string_view message, const Engine::Handle<Engine::Object>& context) {
  Engine::Console::Log(message, context.ToString());
}

void Info(std::string_view message) {
  // The console comes first, so the message is already written if a handler throws.
  Engine::Console::Log(message);
  RaiseText(infoEvent, message);
}

void Warning(std::string_view message) {
  Engine::Console::Warning(message);
  RaiseText(warningEvent, message);
}

void Warning(std::string_view message, const Engine::Handle<Engine::Object>& context) {
  Engine::Console::Warning(message, context.ToString());
  // The context object appears in the console only; subscribers receive the message without it.
  RaiseText(warningEvent, message);
}

void Error(std::string_view message) {
  Engine::Console::Error(message);
  RaiseText(errorEvent, message);
}

void Error(std::string_view message, const Engine::Handle<Engine::Object>& context) {
  Engine::Console::Error(message, context.ToString());
  RaiseText(errorEvent, message);
}

void Error(std::string_view message, std::string_view customKey, std::string_view customValue) {
  // Raised ahead of the error event, so a subscriber already knows the key when the error arrives.
  // The console then shows, for example, "Load failed. Context=[level, 3]".
  SetCustomKey(customKey, customValue);
  std::string text(message);
  text += ". ";
  text += ContextText(customKey, customValue);
  Engine::Console::Error(text);
  RaiseText(errorEvent, message);
}

void Exception(const Support::ExceptionRef& exception) {
  Engine::Console::Exception(exception);
  RaiseException(exception);
}

void Exception(const Support::ExceptionRef& exception, std::string_view customKey, std::string_view customValue) {
  SetCustomKey(customKey, customValue);
  // The wrapper serves the console line alone, carrying the context as its message and the given
  // exception as its inner one.
  Engine::Console::Exception(
      Support::ExceptionRef::Make<Support::Exception>(ContextText(customKey, customValue), exception));
  RaiseException(exception);
}

void SetCustomKey(std::string_view key, std::string_view value) {
  Raise([key = std::string(key), value = std::string(value)] { setCustomKeyEvent().Invoke(CustomKey(key, value)); });
}

// The enum needs its leading :: because inside this namespace the plain name finds this function.
void LogT(std::string_view message, ::LogT logT) {
  switch (logT) {
    case ::LogT::Debug:
      detail::DebugText(message);
      return;
    case ::LogT::Info:
      Info(message);
      return;
    case ::LogT::Warning:
      Warning(message);
      return;
    case ::LogT::Error:
      Error(message);
      return;
    case ::LogT::Exception:
      // Wraps the text in a new exception, so that it reaches exceptionEvent rather than
      // errorEvent.
      Exception(Support::ExceptionRef::Make<Support::Exception>(std::string(message)));
      return;
    default:
      throw Support::ExhaustiveMatchException(Support::Text(logT));
  }
}

}  // namespace Log
