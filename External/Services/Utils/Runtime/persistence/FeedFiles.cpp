/*
 * Saves downloaded bytes under a checked file name, decodes Base-64 text and loads a stored
 * picture as a texture. SaveFile and DecodeBase64 report failure by throwing, whereas
 * LoadPersistentImage logs it and returns null, so its callers must test the pointer.
 */
#include "External/Services/Utils/Runtime/persistence/FeedFiles.hpp"

#include <exception>
#include <optional>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Base64.hpp"
#include "engine/files/Files.hpp"
#include "engine/images/DecodeOnPool.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::FeedFiles {

// Joins the name to an empty folder and looks only at whether a result came back; the joined path
// is not used.
bool IsSafeFileName(std::string_view name) { return Engine::Files::SafeJoin("", name).has_value(); }

void SaveFile(const std::string& folder, std::span<const uint8_t> bytes, const std::string& name) {
  // The name is tested before the folder is touched, so a refused name leaves nothing behind on
  // disk.
  if (!IsSafeFileName(name)) {
    Log::Error("Refused to save a file under the unsafe name " + name);
    throw Support::ArgumentException("The file name is not a single safe path segment.", "name");
  }
  if (!Engine::Files::DirectoryExists(folder) && !Engine::Files::CreateDirectory(folder))
    throw Support::InvalidOperationException("Cant create folder " + folder);
  // The two parts are joined as they stand, so folder must end in a separator: "feed/" and "a.png"
  // give "feed/a.png".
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

Engine::Task<Engine::Texture2D*> LoadPersistentImage(std::string path) {
  // A missing file is an ordinary answer and gives null without a log entry, unlike a file that
  // cannot be read or decoded.
  if (!Engine::Files::Exists(path)) co_return nullptr;
  Support::ExceptionRef failure;
  try {
    // Awaited operations are made first: g++ 12 destroys temporaries of a co_await expression twice.
    auto reading = Engine::Files::ReadAllBytesAsync(path);
    std::optional<std::vector<uint8_t>> bytes = co_await reading;
    if (!bytes) throw Support::Exception("Cant load image " + path);
    auto decoding = Engine::Images::DecodeOnPool(*std::move(bytes));
    Engine::Images::DecodedPicture picture = co_await decoding;
    if (!picture.image) throw Support::Exception("Cant load image " + path + ": " + picture.reason);
    // The texture is made only once the picture is decoded, so the two throws above leave no
    // texture to destroy.
    Engine::Texture2D* texture = Engine::Texture2D::New(2, 2, Engine::TextureFormat::RGB24, false);
    texture->LoadImage(*picture.image, true);
    texture->set_filterMode(Engine::FilterMode::Bilinear);
    texture->set_wrapMode(Engine::TextureWrapMode::Clamp);
    co_return texture;
  } catch (const std::exception&) {
    // The handler only captures the failure, and logging follows outside it. Something thrown that
    // is not a std::exception is not caught here and leaves through the task.
    failure = Support::ExceptionRef::Current();
  }
  Log::Exception(failure);
  co_return nullptr;
}

}  // namespace Quillon::Services::Utils::FeedFiles
