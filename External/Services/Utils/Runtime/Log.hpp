#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/LogT.hpp"
#include "engine/core/Handle.hpp"
#include "support/Event.hpp"
#include "support/ExceptionRef.hpp"
#include "support/ToText.hpp"

// The one logging facade. Every call writes the engine console; every level but Debug then raises its
// static event with the bare message (or the caller's own exception), so that one subscriber can
// forward the traffic. A handler that throws stops that raise and reaches the caller.
//
// Events are main-thread state: a call from another thread writes the console at once and hands the
// raise to the main thread's queue. While an engine context tears down its state, calls write the
// console only.
namespace Log {

// The pair carried by setCustomKeyEvent.
struct CustomKey {
  std::string key;
  std::string value;
  CustomKey(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
};

Support::Event<const std::string&>& infoEvent();
Support::Event<const std::string&>& warningEvent();
Support::Event<const std::string&>& errorEvent();
Support::Event<const Support::ExceptionRef&>& exceptionEvent();
Support::Event<const CustomKey&>& setCustomKeyEvent();

namespace detail {
void DebugText(std::string_view text);
}  // namespace detail

// Any value, written by its text form; raises nothing.
template <class T>
void Debug(const T& message) {
  detail::DebugText(Support::Text(message));
}
void Debug(std::string_view message, const Engine::Handle<Engine::Object>& context);
void Info(std::string_view message);
void Warning(std::string_view message);
void Warning(std::string_view message, const Engine::Handle<Engine::Object>& context);
void Error(std::string_view message);
void Error(std::string_view message, const Engine::Handle<Engine::Object>& context);
// Sets the custom key, then writes message + ". Context=[key, value]"; the event gets the message alone.
void Error(std::string_view message, std::string_view customKey, std::string_view customValue);
void Exception(const Support::ExceptionRef& exception);
// Sets the custom key, then writes a wrapper whose message is "Context=[key, value]" around the
// exception; the event gets the exception itself.
void Exception(const Support::ExceptionRef& exception, std::string_view customKey, std::string_view customValue);
void SetCustomKey(std::string_view key, std::string_view value);
// Dispatches on the level; a value outside LogT throws an exhaustive-match failure and writes nothing.
void LogT(std::string_view message, ::LogT logT);

}  // namespace Log
