#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/async/Task.hpp"
#include "support/ExceptionRef.hpp"

// The steps of CachedJson that do not depend on the document type.
namespace Quillon::Services::Utils::CachedJsonSteps {

// "<persistent data folder>/CachedTexts/<fileName>.json".
std::string CachePathOf(const std::string& fileName);
// The whole file as UTF-8; None when it is missing (silently) or unreadable (logged).
Engine::Task<Functional::Option<std::string>> ReadLocal(std::string path);
// A GET with the configured credential; the body on success, else None and an error line.
Engine::Task<Functional::Option<std::string>> DownloadText(std::string url);
// Writes text as the whole file (atomically), creating its folder. A failed write faults the task.
Engine::Task<void> SaveText(std::string text, std::string path);
// The parsed text; None after logging when it is no JSON (the error) or JSON null ("Could not parse
// json of file <fileName>.").
std::optional<nlohmann::json> ParseDocument(const std::string& text, const std::string& fileName);
// Logs a failure of the conversion into the document type.
void LogConversionFailure(const Support::ExceptionRef& failure);

}  // namespace Quillon::Services::Utils::CachedJsonSteps
