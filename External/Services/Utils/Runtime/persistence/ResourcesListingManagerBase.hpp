#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "External/Services/Utils/Runtime/persistence/ResourcesListingSteps.hpp"

namespace Quillon::Services::Utils {

// The base of a scene-wide manager telling in which resource folder a file of a given name lies. The
// listing (file name -> folder relative to its root) is a built-in JSON resource at
// m_SavePath/m_FileName, loaded when the manager wakes (a missing or unreadable listing throws
// there). A subclass may rebuild it from a folder tree with BuildList and write it with Save.
template <class T>
class ResourcesListingManagerBase : public InstanceComponent<T> {
 public:
  ResourcesListingManagerBase(std::string path, std::string fileName)
      : m_SavePath(std::move(path)), m_FileName(std::move(fileName)) {}

  void Awake() override {
    InstanceComponent<T>::Awake();
    Load();
  }

 protected:
  // For subclasses: rebuild and save the listing. Empty here.
  virtual void BuildListing() {}

  // Rebuilds m_Files from the files below path matching pattern ("*", "?"), the listing file left
  // out. Throws for a missing folder.
  void BuildList(const std::string& path, std::string_view pattern) {
    ResourcesListingSteps::Build(m_Files, path, pattern, m_FileName);
  }
  // Adds full path -> folder for the files below sDir, depth first.
  void FillSetReqursive(const std::string& sDir, std::string_view pattern) {
    ResourcesListingSteps::FillRecursive(m_Files, sDir, pattern);
  }
  void Load() { ResourcesListingSteps::Load(m_Files, m_SavePath, m_FileName); }
  // Writes <data folder>/Resources/m_SavePath/m_FileName; throws when it cannot be written.
  void Save() const { ResourcesListingSteps::Save(m_Files, m_SavePath, m_FileName); }
  // The folder of the named file; "" when it is not listed.
  std::string GetPath(const std::string& key) const {
    const std::string* folder = m_Files.Lookup(key);
    return folder ? *folder : std::string();
  }

  std::string m_SavePath;
  std::string m_FileName;
  ResourcesListingSteps::Listing m_Files;
};

}  // namespace Quillon::Services::Utils
