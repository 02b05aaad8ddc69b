#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "External/Services/Moreapps/Runtime/MoreAppsIconInfo.hpp"
#include "External/Services/Utils/Runtime/persistence/UniversalServerAdverts.hpp"
#include "engine/core/Routine.hpp"

// The feed of the more-apps icon: with the version the page's feed asked (MoreAppsBase), downloads
// the icon picture into "<persistent data>/MoreAppsIconInfo/<version>/Icon.png" when that version is
// not the stored "MoreAppsIconInfoVersion", and sets the icon up from the stored reply. A version that
// is no safe folder name is refused (logged). Main thread only.
class MoreAppsIconBase : public Quillon::Services::Utils::UniversalServerAdverts<MoreAppsIconInfo> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsIconBase";

  // Stores its reply under "MoreAppsIconInfo".
  MoreAppsIconBase();

  // "MoreAppsIconInfoVersion": the version whose icon is stored; empty when none is.
  static std::string GetCachedVersion();
  // Writes "MoreAppsIconInfoVersion" and saves the store at once.
  static void SetCachedVersion(const std::string& version);

  // Once m_RemoteVersion is set: downloads that version unless it is the stored one, which is set up
  // from the store instead. A refused version drops its update and sets up what is stored.
  virtual void Init();
  // Reads the stored reply into m_MoreAppsIconInfo and calls Setup; nothing without one. Any failure
  // is logged with Log::Exception.
  void LoadFromPersistentIfPossible();
  // Opens what the icon stands for; nothing here.
  virtual void OpenStore() {}
  // Shows the stored icon; nothing here.
  virtual void Setup() {}

  // Posts AppRequestInfo(MoreAppsName) to MoreAppsIconLink for the version (from the kit's cache
  // when it holds that version's reply); nothing without a configuration.
  void DownloadMainJson(const std::string& version) override;
  // Drops a reply without IconBinary (logged: nothing stored); otherwise writes it as "Icon.png".
  void RequestPngs(const MoreAppsIconInfo& objects) override;
  // Stores the version as "MoreAppsIconInfoVersion"; two frames later, while the icon exists,
  // LoadFromPersistentIfPossible.
  void DownloadedSuccessfull() override;
  // The folder of the remote version or, while none is known, of the stored one. Throws
  // InvalidOperationException when that version is no safe folder name.
  std::string GetPersistentPath() override;

  // The reply last read from the store.
  MoreAppsIconInfo m_MoreAppsIconInfo;
  // The version the server reported in this run ("-" when the request failed); none until known,
  // and for a refused one.
  std::optional<std::string> m_RemoteVersion;

 protected:
  // The folder of GetPersistentPath; none, logged, for a version that is no safe folder name.
  std::optional<std::string> PictureFolder() const;

 private:
  std::string FolderVersion() const;
  Engine::Routine LoadAfterTwoFrames();
};
