#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsInfo.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/LazyInitializer.hpp"
#include "External/Services/Utils/Runtime/persistence/UniversalServerAdverts.hpp"

// The feed of the more-apps page: asks the server's version once per run (shared with the icon),
// downloads the app list and its pictures into "<persistent data>/MoreApps/<version>/" when that
// version is not the stored "MoreAppsVersion", and sets the page up from the stored reply. Server
// data is untrusted: a version or app name that is no safe file name is refused (logged) before it
// reaches a path, so nothing is written outside the feed's folders. Main thread only.
class MoreAppsBase : public Quillon::Services::Utils::UniversalServerAdverts<MoreAppsInfo> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsBase";
  using VersionFuture = Fablet::core::concurrent::Future<Quillon::Services::Functional::Option<std::string>>;

  // Stores its reply under "MoreAppsInfo".
  MoreAppsBase();

  // The remote version text exactly as received (no trimming), or None when the GET of
  // MoreAppsVersionUrl failed; asked on the first read, once per run. Without a configuration
  // (MAServicesData) it never completes. One per engine context.
  static LazyInitializer<VersionFuture>& moreAppsVersionFuture();

  // "MoreAppsVersion": the version whose list and pictures are stored; empty when none is.
  static std::string GetCachedVersion();
  // Writes "MoreAppsVersion" and saves the store at once.
  static void SetCachedVersion(const std::string& version);

  void Init(KidLockRef lock) { kidLock = std::move(lock); }
  // Starts (or starts again) the feed once the version is known: a new safe remote version is
  // downloaded; the stored one, a refused one or a failed request set the page up from what is stored.
  // A download already running is kept.
  void PreOpenInit();
  // Reads the stored reply into m_MoreAppsInfo and calls Setup; nothing without one. Any failure is
  // logged with Log::Exception.
  void LoadFromPersistentIfPossible();

  // Posts AppRequestInfo(MoreAppsName) to MoreAppsLink for the version (from the kit's cache when it
  // holds that version's reply); nothing without a configuration.
  void DownloadMainJson(const std::string& version) override;
  // Drops a reply without AppList (logged: nothing stored); otherwise writes the Base64 pictures and
  // downloads the others: "Main", "MainIcon", then each entry with a safe Name.
  void RequestPngs(const MoreAppsInfo& objects) override;
  // Stores the remote version as "MoreAppsVersion", then LoadFromPersistentIfPossible.
  void DownloadedSuccessfull() override;
  // The folder of the remote version or, while none is known, of the stored one. Throws
  // InvalidOperationException when that version is no safe folder name.
  std::string GetPersistentPath() override;
  // Fills the page from m_MoreAppsInfo; nothing here.
  virtual void Setup() {}

  // The parental gate in front of the page's links; set by Init or by the start-up registry.
  KidLockRef kidLock;
  // The reply last read from the store.
  MoreAppsInfo m_MoreAppsInfo;
  // The version the server reported in this run; none until it is known, and for a refused one.
  std::optional<std::string> m_RemoteVersion;

 protected:
  // The folder of GetPersistentPath; none, logged, for a version that is no safe folder name.
  std::optional<std::string> PictureFolder() const;
  // The entries of the reply's AppList whose Name is a safe file name, in order; each other one is
  // logged and left out.
  static std::vector<MoreAppsOtherApps> AcceptedApps(const MoreAppsInfo& info);

 private:
  void OnRemoteVersion(const Quillon::Services::Functional::Option<std::string>& remote,
                       const std::string& cacheVersion);
  std::string FolderVersion() const;
  void AddPicture(const std::string& folder, const std::string& base64, const std::string& url,
                  const std::string& name);
};
