#pragma once
#include <optional>
#include <string>
#include <string_view>

// The folders a run reads and writes.
namespace Engine::RunnerFolders {

// The content folder: the given one, or else the checkout's content/ recorded when the build was
// configured, or else the first "content" folder holding a project.json found walking up from the
// program's own folder, then from the working directory (so an installed or moved program still
// finds content beside it). The result is absolute. None, with the reason in `error`, when there is no such folder or it has no
// project.json.
std::optional<std::string> FindContent(std::string_view given, std::string& error);

// The persistent data folder, made when missing: the given one, or else "playhouse" under
// $XDG_DATA_HOME, under ~/.local/share, or under the temporary folder when there is no home. None,
// with the reason in `error`, when it cannot be made.
std::optional<std::string> PrepareData(std::string_view given, std::string& error);

// The temporary cache folder (Application::temporaryCachePath), made when missing: the given one, or
// else "playhouse" under $XDG_CACHE_HOME, under ~/.cache, or "playhouse-cache" under the temporary
// folder when there is no home. None, with the reason in `error`, when it cannot be made.
std::optional<std::string> PrepareCache(std::string_view given, std::string& error);

}  // namespace Engine::RunnerFolders
