/*
 * Checks how a table of file names and folder paths is loaded, looked up, rebuilt from a folder
 * tree and saved. Adding the component wakes it, and waking already reads the listing from the
 * Resources content, so a test puts its JSON in place before calling Create. BuildList then fills
 * the table from a scan of a folder below the test's data folder, while Save and Load exchange it
 * with the JSON file in the content folder.
 */
#include "External/Services/Utils/Runtime/persistence/ResourcesListingManagerBase.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/files/Files.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Quillon::Services::Utils::ResourcesListingManagerBase;

// The using-declarations make these base members public so that the tests can call them directly.
// files() hands out a reference to the table, not a copy.
class Listing final : public ResourcesListingManagerBase<Listing> {
 public:
  static constexpr std::string_view typeName = "Listing";
  Listing() : ResourcesListingManagerBase("Listings", "sounds.json") {}

  using ResourcesListingManagerBase::BuildList;
  using ResourcesListingManagerBase::GetPath;
  using ResourcesListingManagerBase::Load;
  using ResourcesListingManagerBase::Save;
  const auto& files() const { return m_Files; }
};

class ResourcesListingTest : public Engine::Testing::WorldTest {
 protected:
  Listing* Create() { return Engine::GameObject::Create("Listing")->AddComponent<Listing>(); }
  std::string Root() const { return (dataFolder() / "tree").string(); }
  void WriteFile(const std::string& relative) {
    std::string path = Root() + "/" + relative;
    // The slash after Root() guarantees a directory part to dereference, even for a bare name such
    // as "top.ogg".
    ASSERT_TRUE(Engine::Files::CreateDirectory(*Engine::Files::DirectoryName(path)));
    ASSERT_TRUE(Engine::Files::WriteAllText(path, "x"));
  }
};

TEST_F(ResourcesListingTest, LoadsTheBuiltInListingOnWakingAndTheSecondOfTwoNamesWins) {
  Engine::Content::current().AddFile(
      "Resources/Listings/sounds.json",
      R"({"Values":[{"Name":"a.ogg","Path":"x"},{"Name":"b.ogg","Path":""},{"Name":"a.ogg","Path":"y/z"}]})");
  Listing* listing = Create();
  EXPECT_EQ(listing, Listing::Instance().get());
  EXPECT_EQ("y/z", listing->GetPath("a.ogg"));
  EXPECT_EQ("", listing->GetPath("b.ogg"));
  // An unlisted name gives the same empty path as a listed file with no folder, so the result of
  // GetPath alone does not tell the two apart.
  EXPECT_EQ("", listing->GetPath("unknown.ogg"));
}

TEST_F(ResourcesListingTest, AMissingListingFailsTheWaking) {
  ExpectConsoleError("Resource not found: Listings/sounds");
  Listing* listing = Create();
  EXPECT_EQ(0, listing->files().Count());
}

TEST_F(ResourcesListingTest, BuildListLeavesOutTheListingAndNamesFoldersRelativeToTheRoot) {
  Engine::Content::current().AddFile("Resources/Listings/sounds.json", R"({"Values":[]})");
  WriteFile("top.ogg");
  WriteFile("a/b/deep.ogg");
  WriteFile("a/sounds.json");
  WriteFile("a/skip.txt");
  Listing* listing = Create();
  listing->BuildList(Root(), "*.ogg");
  EXPECT_EQ(2, listing->files().Count());
  EXPECT_EQ("", listing->GetPath("top.ogg"));
  EXPECT_EQ("a/b", listing->GetPath("deep.ogg"));
  listing->BuildList(Root(), "*");
  // The three are top.ogg, deep.ogg and skip.txt. a/sounds.json matches "*" as well but carries
  // the listing's own file name.
  EXPECT_EQ(3, listing->files().Count());
  EXPECT_FALSE(listing->files().ContainsKey("sounds.json"));
}

TEST_F(ResourcesListingTest, SaveWritesUtf8ThatLoadReadsBack) {
  Engine::Application::set_dataPath((dataFolder() / "content").string());
  // Save writes below dataPath and Load reads through Content, so both must point at the same
  // folder before the listing wakes.
  Engine::Content::current().SetFolder(Engine::Application::dataPath());
  ASSERT_TRUE(Engine::Files::CreateDirectory(Engine::Application::dataPath() + "/Resources/Listings"));
  ASSERT_TRUE(Engine::Files::WriteAllText(Engine::Application::dataPath() + "/Resources/Listings/sounds.json",
                                          R"({"Values":[{"Name":"café.ogg","Path":"ä/ö"},{"Name":"b","Path":""}]})"));
  Listing* listing = Create();
  ASSERT_EQ(2, listing->files().Count());
  listing->Save();
  EXPECT_EQ(R"({"Values":[{"Name":"café.ogg","Path":"ä/ö"},{"Name":"b","Path":""}]})",
            Engine::Files::ReadAllText(Engine::Application::dataPath() + "/Resources/Listings/sounds.json"));
  listing->Load();
  EXPECT_EQ("ä/ö", listing->GetPath("café.ogg"));
}

}  // namespace
