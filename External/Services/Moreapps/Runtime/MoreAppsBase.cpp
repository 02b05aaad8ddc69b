/*
 * Decides whether the page is set up from stored data or from a fresh download. PreOpenInit waits
 * for the shared version answer, and OnRemoteVersion compares it with the stored version. A
 * download goes through DownloadMainJson, RequestPngs and DownloadedSuccessfull, and ends in
 * LoadFromPersistentIfPossible, the same step the local route takes directly. m_RemoteVersion
 * links these steps: it selects the folder for the pictures and is written to the preferences once
 * the download has succeeded.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsBase.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "External/Services/Moreapps/Runtime/AppRequestInfo.hpp"
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsFeedRules.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/http/Request.hpp"
#include "engine/preferences/Preferences.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace {

using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Quillon::Services::Functional::Option;
using Quillon::Services::Utils::JsonRequest;

constexpr const char* kVersionKey = "MoreAppsVersion";
constexpr const char* kFeedFolder = "MoreApps";

// Takes its arguments by value because the coroutine outlives the call that started it. Both
// outcomes complete the promise, so a failed request still reaches the subscribers, as None.
Engine::Task<void> AskVersion(std::string url, std::shared_ptr<Promise<Option<std::string>>> promise) {
  Engine::Http::Request request = Engine::Http::Request::Get(std::move(url));
  Engine::Task<void> done = request.Send()->ToTask();
  co_await done;
  if (request.result() == Engine::HttpResult::Success)
    promise->TryComplete(Option<std::string>::Some(request.text()));
  else
    promise->TryComplete(Option<std::string>::None);
}

MoreAppsBase::VersionFuture AskRemoteVersion() {
  const MaServicesDataJson* data = MAServicesData::GetData();
  if (data == nullptr) return MoreAppsBase::VersionFuture(Future<>::unfulfilled);
  std::shared_ptr<Promise<Option<std::string>>> promise;
  MoreAppsBase::VersionFuture future = Future<>::Async(promise);
  // Nobody awaits the task; the result travels through the promise, which the coroutine keeps
  // alive by sharing it.
  AskVersion(data->MoreAppsVersionUrl, promise).Forget();
  return future;
}

// The per-context home of the lazily asked version.
struct VersionSlot {
  LazyInitializer<MoreAppsBase::VersionFuture> future{std::function<MoreAppsBase::VersionFuture()>(AskRemoteVersion)};
};

}  // namespace

MoreAppsBase::MoreAppsBase() : UniversalServerAdverts<MoreAppsInfo>("MoreAppsInfo") {}

LazyInitializer<MoreAppsBase::VersionFuture>& MoreAppsBase::moreAppsVersionFuture() {
  static Engine::PerEngine<VersionSlot> slot;
  return slot.Get().future;
}

std::string MoreAppsBase::GetCachedVersion() { return Engine::Preferences::GetString(kVersionKey, ""); }

void MoreAppsBase::SetCachedVersion(const std::string& version) {
  Engine::Preferences::SetString(kVersionKey, version);
  Engine::Preferences::Save();
}

void MoreAppsBase::PreOpenInit() {
  const std::string cacheVersion = GetCachedVersion();
  // The version future is shared per engine context and can outlive this page, so the callback
  // holds a handle and does nothing once the page is destroyed.
  const Engine::Handle<MoreAppsBase> self(this);
  moreAppsVersionFuture().value().Subscribe([self, cacheVersion](const Option<std::string>& remote) {
    if (self) self->OnRemoteVersion(remote, cacheVersion);
  });
}

void MoreAppsBase::OnRemoteVersion(const Option<std::string>& remote, const std::string& cacheVersion) {
  std::string version;
  // On None, m_RemoteVersion is left as it was, so FolderVersion falls back to the stored version
  // if no remote one was accepted earlier.
  if (!remote.ValueOut(version)) {
    Log::Info("More Apps: using local config because, request failed.");
    LoadFromPersistentIfPossible();
    return;
  }
  const bool useLocal = version == cacheVersion;
  Log::Info(Support::Format("More Apps: remote version - {0}, cached version - {1}, useLocal={2}", version,
                            cacheVersion, useLocal));
  // This check stands before the assignment to m_RemoteVersion, so a refused version never becomes
  // a folder name or the stored version. It applies even when the two versions are equal.
  if (!MoreAppsFeedRules::IsSafeName(version)) {
    Log::Error("MoreApps: the remote version is no safe folder name; its update is dropped");
    LoadFromPersistentIfPossible();
    return;
  }
  // Must be set before either branch, since both lead to code that asks FolderVersion. With "7"
  // stored and "8" received, useLocal is false and the pictures go to the folder for "8".
  m_RemoteVersion = version;
  if (useLocal)
    LoadFromPersistentIfPossible();
  else
    DownloadMainJson(version);
}

void MoreAppsBase::LoadFromPersistentIfPossible() {
  // The try block covers Setup as well as the parsing, so an exception from either is logged and
  // does not reach the version callback.
  try {
    const std::string stored = GetStoredReply();
    if (stored.empty()) return;
    m_MoreAppsInfo = Engine::JsonUtility::FromJson<MoreAppsInfo>(stored);
    Setup();
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
  }
}

void MoreAppsBase::DownloadMainJson(const std::string& version) {
  // An existing request object is kept, so a repeated PreOpenInit does not start a second
  // download.
  if (m_JsonRequest) return;
  const MaServicesDataJson* data = MAServicesData::GetData();
  if (data == nullptr) return;
  m_JsonRequest = std::make_shared<JsonRequest<MoreAppsInfo>>(data->MoreAppsLink,
                                                              AppRequestInfo(data->MoreAppsName).GetJson(), version);
  Request(m_JsonRequest);
}

void MoreAppsBase::RequestPngs(const MoreAppsInfo& objects) {
  // Checked before any picture is written or requested, so a reply without a list leaves the
  // folder untouched.
  if (!objects.AppList) {
    Log::Error("MoreApps: the reply has no AppList; nothing is stored");
    Stop();
    return;
  }
  m_PngRequests.emplace();
  // Throws for an unsafe version, and is called before the first picture so that nothing has been
  // written by then.
  const std::string folder = GetPersistentPath();
  AddPicture(folder, objects.MainBannerImageBinary, objects.MainBannerImageUrl, "Main");
  AddPicture(folder, objects.MainBannerIconBinary, objects.MainBannerIconUrl, "MainIcon");
  for (const MoreAppsOtherApps& app : AcceptedApps(objects)) AddPicture(folder, app.IconBinary, app.IconUrl, app.Name);
}

// Inline data wins: when both base64 and url are given, the url is ignored. The name "Main" with
// inline data is written as "Main.png".
void MoreAppsBase::AddPicture(const std::string& folder, const std::string& base64, const std::string& url,
                              const std::string& name) {
  if (base64.empty())
    AddPngRequest(url, name);
  else
    SaveFileFrom64(folder, base64, name + ".png");
}

// The version is stored only here, after success, so a download that breaks off leaves the old
// value and the next comparison still sees a difference. It is stored before loading, so the page
// is set up with both in step.
void MoreAppsBase::DownloadedSuccessfull() {
  if (m_RemoteVersion) SetCachedVersion(*m_RemoteVersion);
  LoadFromPersistentIfPossible();
}

// The remote version takes precedence as soon as it is accepted, even while its download is still
// running.
std::string MoreAppsBase::FolderVersion() const { return m_RemoteVersion.value_or(GetCachedVersion()); }

std::string MoreAppsBase::GetPersistentPath() {
  std::optional<std::string> folder = MoreAppsFeedRules::VersionFolder(kFeedFolder, FolderVersion());
  if (!folder) throw Support::InvalidOperationException("MoreApps: the version names no safe folder");
  return *folder;
}

// Unlike GetPersistentPath it returns none instead of throwing, so the caller can leave the page
// empty.
std::optional<std::string> MoreAppsBase::PictureFolder() const {
  std::optional<std::string> folder = MoreAppsFeedRules::VersionFolder(kFeedFolder, FolderVersion());
  if (!folder) Log::Error("MoreApps: the stored version names no safe folder; the page stays empty");
  return folder;
}

// Returns copies in feed order, and an empty list when AppList is absent. Names are not checked
// for duplicates, so two entries with the same name share one picture file name.
std::vector<MoreAppsOtherApps> MoreAppsBase::AcceptedApps(const MoreAppsInfo& info) {
  std::vector<MoreAppsOtherApps> accepted;
  if (!info.AppList) return accepted;
  for (const MoreAppsOtherApps& app : *info.AppList) {
    if (MoreAppsFeedRules::IsSafeName(app.Name))
      accepted.push_back(app);
    else
      Log::Error("MoreApps: the app name \"" + app.Name + "\" is no safe file name; the entry is left out");
  }
  return accepted;
}
