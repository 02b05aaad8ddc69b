#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleEntry.hpp"
#include "engine/console/IConsoleSink.hpp"
#include "support/ExceptionRef.hpp"

// The engine console: four channels, each with an optional context text naming the object an entry
// is about ("Name (TypeName)"). Callable from any thread; entries reach the sinks one at a time, in
// the order the calls took the console's lock. Process-wide and independent of any World: whoever
// installs a sink removes it. Until the sinks are changed, entries go to standard error.
namespace Engine::Console {

void Log(std::string_view message, std::string_view context = {});
void Warning(std::string_view message, std::string_view context = {});
void Error(std::string_view message, std::string_view context = {});
// The entry's message is the exception's text form; the entry keeps the exception itself.
void Exception(const Support::ExceptionRef& exception, std::string_view context = {});
void Write(const ConsoleEntry& entry);

void AddSink(std::shared_ptr<IConsoleSink> sink);
// Removes every registration of this sink object.
void RemoveSink(const std::shared_ptr<IConsoleSink>& sink);
std::vector<std::shared_ptr<IConsoleSink>> sinks();
void SetSinks(std::vector<std::shared_ptr<IConsoleSink>> sinks);
// The standard-error sink the console starts with.
const std::shared_ptr<IConsoleSink>& standardError();

}  // namespace Engine::Console
