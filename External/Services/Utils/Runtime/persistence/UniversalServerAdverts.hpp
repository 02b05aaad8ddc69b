#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/FeedFiles.hpp"
#include "External/Services/Utils/Runtime/persistence/JsonRequest.hpp"
#include "External/Services/Utils/Runtime/persistence/PngRequest.hpp"
#include "External/Services/Utils/Runtime/persistence/StoredReplies.hpp"
#include "External/Services/Utils/Runtime/persistence/UniversalServerNegotiator.hpp"
#include "engine/core/Application.hpp"

namespace Quillon::Services::Utils {

// Downloads one server feed: a JSON reply of type T that names pictures, then those pictures, which
// it saves as files, and last the reply text, stored under the feed's key (StoredReplies). A subclass
// starts it (DownloadMainJson) and requests the pictures (RequestPngs). Polled on every fixed step;
// every outcome is logged through Log and leaves the component idle. Main thread only.
template <class T>
class UniversalServerAdverts : public UniversalServerNegotiator {
 public:
  // No type arguments: subclasses inherit them, and their text forms must read "Name (Subclass)".
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "UniversalServerAdverts";

  explicit UniversalServerAdverts(std::string prefsKey) : m_PrefsKey(std::move(prefsKey)) {}

  // Starts the feed: a subclass stores a new JsonRequest in m_JsonRequest and requests it.
  virtual void DownloadMainJson(const std::string& /*version*/) {}
  // Called once the reply parsed: an override creates m_PngRequests (possibly empty) and adds the
  // pictures, or ends the feed; the base ends it with an info line.
  virtual void RequestPngs(const T& /*reply*/) {
    Log::Info("Json no requests for pngs" + ToString());
    m_JsonRequest = nullptr;
  }
  // After the pictures were saved and the reply stored.
  virtual void DownloadedSuccessfull() {}
  // Writes bytes to folder + name (see FeedFiles::SaveFile); throws for an unsafe name or a failed write.
  virtual void SaveFile(const std::string& folder, std::span<const uint8_t> bytes, const std::string& name) {
    FeedFiles::SaveFile(folder, bytes, name);
  }
  // Decodes standard Base64 and saves the bytes; throws FormatException for invalid text.
  virtual void SaveFileFrom64(const std::string& folder, std::string_view base64, const std::string& name) {
    std::vector<uint8_t> bytes = FeedFiles::DecodeBase64(base64);
    SaveFile(folder, bytes, name);
  }
  // The folder the pictures are saved in; the base answers the persistent data folder itself.
  virtual std::string GetPersistentPath() { return Engine::Application::persistentDataPath(); }

  // Starts the picture's download and appends it to m_PngRequests, which must exist (else
  // NullReferenceException). A name that cannot be a file name starts nothing: the request is
  // recorded in Error, with a logged error, so the feed fails.
  void AddPngRequest(const std::string& url, const std::string& name) {
    if (!m_PngRequests) throw Support::NullReferenceException();
    auto request = std::make_shared<PngRequest>(url, name);
    if (FeedFiles::IsSafeFileName(name + ".png")) {
      Request(request);
    } else {
      Log::Error("Picture name is not a safe file name: " + name);
      request->State = ServerRequestState::Error;
    }
    m_PngRequests->push_back(std::move(request));
  }
  // The reply text the last complete download stored under the feed's key; empty when none did.
  std::string GetStoredReply() const { return StoredReplies::Read(m_PrefsKey); }
  // Ends the feed: running requests go on, but nothing reads them any more.
  void Stop() {
    m_JsonRequest = nullptr;
    m_PngRequests.reset();
  }
  // See FeedFiles::LoadPersistentImage: the picture is read and decoded on the worker pool.
  static Engine::Task<Engine::Texture2D*> LoadPersistentImage(std::string path) {
    return FeedFiles::LoadPersistentImage(std::move(path));
  }

  void FixedUpdate() override {
    if (!m_JsonRequest) return;
    try {
      if (!Poll()) return;
    } catch (const std::exception&) {
      Log::Exception(Support::ExceptionRef::Current());
    } catch (...) {
      Log::Exception(Support::ExceptionRef::Make<Support::Exception>("Unknown exception"));
    }
    Stop();
  }

 protected:
  // The running JSON request; null = idle.
  std::shared_ptr<JsonRequest<T>> m_JsonRequest;
  // The picture requests of the current reply in request order; none until they are requested.
  std::optional<std::vector<std::shared_ptr<PngRequest>>> m_PngRequests;
  const std::string m_PrefsKey;

 private:
  // One look at the feed; true when it ended (idle follows).
  bool Poll() {
    const std::shared_ptr<JsonRequest<T>> json = m_JsonRequest;
    if (json->State == ServerRequestState::Error) {
      Log::Error("Cant download json request so abort update " + ToString());
      return true;
    }
    if (json->State == ServerRequestState::Initial) return false;
    if (!m_PngRequests) {
      Log::Debug("PNGS " + ToString());
      RequestPngs(json->GetObject());
      return false;
    }
    const std::vector<std::shared_ptr<PngRequest>> pictures = *m_PngRequests;
    bool anyError = false, allDone = true;
    for (const auto& picture : pictures) {
      anyError = anyError || picture->State == ServerRequestState::Error;
      allDone = allDone && picture->State == ServerRequestState::Completed;
    }
    if (anyError) {
      Log::Error("Textures download has errors " + ToString());
      return true;
    }
    if (!allDone) return false;
    Log::Info("FULL OK " + ToString());
    for (const auto& picture : pictures) SaveFile(GetPersistentPath(), picture->GetData(), picture->GetName() + ".png");
    if (!StoredReplies::Store(m_PrefsKey, json->GetJson())) return true;
    Log::Info("FINISHED " + ToString() + " " + m_PrefsKey);
    DownloadedSuccessfull();
    return true;
  }
};

}  // namespace Quillon::Services::Utils
