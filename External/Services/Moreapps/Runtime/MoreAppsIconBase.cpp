/*
 * Keeps the stored icon in step with the version the server reports. When the two versions differ,
 * DownloadMainJson asks for the reply, RequestPngs writes its picture to a file, and
 * DownloadedSuccessfull records the version and then reads the reply back. When they match, the
 * stored reply is read at once. Both ways meet in LoadFromPersistentIfPossible, which calls Setup.
 * m_RemoteVersion has to be set before Init, and it also decides which folder is used.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsIconBase.hpp"

#include <exception>
#include <memory>

#include "External/Services/Moreapps/Runtime/AppRequestInfo.hpp"
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsFeedRules.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/preferences/Preferences.hpp"
#include "support/Exceptions.hpp"

namespace {

using Quillon::Services::Utils::JsonRequest;

constexpr const char* kVersionKey = "MoreAppsIconInfoVersion";
constexpr const char* kFeedFolder = "MoreAppsIconInfo";

}  // namespace

MoreAppsIconBase::MoreAppsIconBase() : UniversalServerAdverts<MoreAppsIconInfo>("MoreAppsIconInfo") {}

std::string MoreAppsIconBase::GetCachedVersion() { return Engine::Preferences::GetString(kVersionKey, ""); }

void MoreAppsIconBase::SetCachedVersion(const std::string& version) {
  Engine::Preferences::SetString(kVersionKey, version);
  Engine::Preferences::Save();
}

void MoreAppsIconBase::Init() {
  if (!m_RemoteVersion) return;
  if (!MoreAppsFeedRules::IsSafeName(*m_RemoteVersion)) {
    Log::Error("MoreAppsIcon: the remote version is no safe folder name; its update is dropped");
    // Cleared before the load, so that FolderVersion falls back to the stored version and Setup
    // looks in that version's folder.
    m_RemoteVersion.reset();
    LoadFromPersistentIfPossible();
    return;
  }
  const std::string cached = GetCachedVersion();
  // Stored "3" with remote "4" downloads; stored "4" with remote "4" reads the store.
  if (cached.empty() || cached != *m_RemoteVersion)
    DownloadMainJson(*m_RemoteVersion);
  else
    LoadFromPersistentIfPossible();
}

void MoreAppsIconBase::LoadFromPersistentIfPossible() {
  // Setup runs inside the try as well, so an exception from it is logged and does not reach Init
  // or the routine.
  try {
    const std::string stored = GetStoredReply();
    if (stored.empty()) return;
    m_MoreAppsIconInfo = Engine::JsonUtility::FromJson<MoreAppsIconInfo>(stored);
    Setup();
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
  }
}

void MoreAppsIconBase::DownloadMainJson(const std::string& version) {
  // A request already made is kept, so a second call does not post again while it is set.
  if (m_JsonRequest) return;
  const MaServicesDataJson* data = MAServicesData::GetData();
  if (data == nullptr) return;
  m_JsonRequest = std::make_shared<JsonRequest<MoreAppsIconInfo>>(
      data->MoreAppsIconLink, AppRequestInfo(data->MoreAppsName).GetJson(), version);
  Request(m_JsonRequest);
}

void MoreAppsIconBase::RequestPngs(const MoreAppsIconInfo& objects) {
  if (objects.IconBinary.empty()) {
    Log::Warning("MoreAppsIcon: the reply has no IconBinary; nothing is stored");
    Stop();
    return;
  }
  // Starts out empty: the picture travels inside the reply as Base64, so no picture request is
  // added here.
  m_PngRequests.emplace();
  SaveFileFrom64(GetPersistentPath(), objects.IconBinary, "Icon.png");
}

void MoreAppsIconBase::DownloadedSuccessfull() {
  // Written here and not in Init, so a download that does not get this far leaves the old version
  // stored and a later Init tries again.
  if (m_RemoteVersion) SetCachedVersion(*m_RemoteVersion);
  StartRoutine(LoadAfterTwoFrames());
}

Engine::Routine MoreAppsIconBase::LoadAfterTwoFrames() {
  co_yield nullptr;
  co_yield nullptr;
  LoadFromPersistentIfPossible();
}

// With remote "4" and stored "3" this gives "4"; with no remote version it gives "3".
std::string MoreAppsIconBase::FolderVersion() const { return m_RemoteVersion.value_or(GetCachedVersion()); }

std::string MoreAppsIconBase::GetPersistentPath() {
  std::optional<std::string> folder = MoreAppsFeedRules::VersionFolder(kFeedFolder, FolderVersion());
  if (!folder) throw Support::InvalidOperationException("MoreAppsIcon: the version names no safe folder");
  return *folder;
}

// Uses the same folder as GetPersistentPath but does not throw, so the picture routine can simply
// end.
std::optional<std::string> MoreAppsIconBase::PictureFolder() const {
  std::optional<std::string> folder = MoreAppsFeedRules::VersionFolder(kFeedFolder, FolderVersion());
  if (!folder) Log::Error("MoreAppsIcon: the stored version names no safe folder; the icon stays hidden");
  return folder;
}
