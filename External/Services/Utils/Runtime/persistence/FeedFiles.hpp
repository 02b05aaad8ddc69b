#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/render/Texture2D.hpp"

// The file work of UniversalServerAdverts, which does not depend on its reply type. Main thread only.
namespace Quillon::Services::Utils::FeedFiles {

// Whether a file name from the server is one safe path segment.
bool IsSafeFileName(std::string_view name);
// Writes the bytes to folder + name (plain concatenation, so folder ends with a separator), creating
// the folder with its parents first. Throws for a name that is not one safe segment (logged as an
// error first) and for a failed write.
void SaveFile(const std::string& folder, std::span<const uint8_t> bytes, const std::string& name);
// The bytes of a standard Base64 text; throws FormatException for any other text.
std::vector<uint8_t> DecodeBase64(std::string_view base64);
// The PNG or JPEG picture at path as a new World-owned texture (bilinear, clamped, no longer
// readable), read and decoded on the worker pool; null without a log line when no file is there, null
// with "Cant load image <path>" through Log::Exception when it cannot be read or decoded.
Engine::Task<Engine::Texture2D*> LoadPersistentImage(std::string path);

}  // namespace Quillon::Services::Utils::FeedFiles
