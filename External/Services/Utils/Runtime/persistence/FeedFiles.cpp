#include "External/Services/Utils/Runtime/persistence/FeedFiles.hpp"

#include <exception>
#include <optional>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Base64.hpp"
#include "engine/files/Files.hpp"
#include "engine/images/Images.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::FeedFiles {

bool IsSafeFileName(std::string_view name) { return Engine::Files::SafeJoin("", name).has_value(); }

void SaveFile(const std::string& folder, std::span<const uint8_t> bytes, const std::string& name) {
  if (!IsSafeFileName(name)) {
    Log::Error("Refused to save a file under the unsafe name " + name);
    throw Support::ArgumentException("The file name is not a single safe path segment.", "name");
  }
  if (!Engine::Files::DirectoryExists(folder) && !Engine::Files::CreateDirectory(folder))
    throw Support::InvalidOperationException("Cant create folder " + folder);
  const std::string path = folder + name;
  if (!Engine::Files::WriteAllBytes(path, bytes)) throw Support::InvalidOperationException("Cant write file " + path);
}

std::vector<uint8_t> DecodeBase64(std::string_view base64) {
  std::optional<std::vector<uint8_t>> bytes = Base64::Decode(base64);
  if (!bytes)
    throw Support::FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
  return *std::move(bytes);
}

Engine::Texture2D* LoadPersistentImage(const std::string& path) {
  if (!Engine::Files::Exists(path)) return nullptr;
  try {
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(path);
    std::optional<Engine::Images::ImageData> image =
        bytes ? Engine::Images::Decode(*bytes) : std::optional<Engine::Images::ImageData>{};
    if (!image) throw Support::Exception("Cant load image " + path);
    Engine::Texture2D* texture = Engine::Texture2D::New(2, 2, Engine::TextureFormat::RGB24, false);
    texture->LoadImage(*image, true);
    texture->set_filterMode(Engine::FilterMode::Bilinear);
    texture->set_wrapMode(Engine::TextureWrapMode::Clamp);
    return texture;
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
    return nullptr;
  }
}

}  // namespace Quillon::Services::Utils::FeedFiles
