/*
 * Covers pictures that come from a built-in resource, a cached PNG file or a download, and the
 * component that shows them. A remote load compares the wanted version with the built-in default
 * and with the version stored in the preferences, and downloads when neither matches. The file is
 * written in the background and its version is stored after it. Tests tell the sources apart by
 * picture size: the built-in one is 3 by 3, and the others have sizes of their own.
 */
#include "External/Services/Utils/Runtime/persistence/AsyncImage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/CachedTexture.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/images/Images.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Ports::FakeHttp;
using Quillon::Services::Functional::Option;
using Quillon::Services::Utils::AsyncImage;
using Quillon::Services::Utils::CachedTexture;
using Quillon::Services::Utils::LocalContent;
using Quillon::Services::Utils::RemoteContent;
namespace PrefVal = Quillon::Services::Utils::PrefVal;

// Makes a plain picture with four bytes per pixel, all of them 200. Only its size matters to the
// tests, as that is how they recognise which picture was loaded.
std::string Png(int32_t width, int32_t height) {
  Engine::Images::ImageData image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 200)};
  auto bytes = Engine::Images::EncodePng(image);
  return std::string(bytes.begin(), bytes.end());
}

class CachedPicturesTest : public Engine::Testing::WorldTest {
 protected:
  // The base SetUp() has to run first, because the resource provider and the game objects belong
  // to the world it creates. The component's image references are then filled in by hand, as no
  // scene does it here.
  void SetUp() override {
    WorldTest::SetUp();
    builtIn = std::make_shared<Engine::Texture2D>(3, 3);
    Engine::Resources::provider().AddAsset("Pictures/cap", builtIn);
    auto* object = Engine::GameObject::Create("Async");
    backing = object->AddComponent<AsyncImage>();
    backing->_image = Engine::GameObject::Create("Image")->AddComponent<Engine::Image>();
    backing->_loadingImage = Engine::GameObject::Create("Loading")->AddComponent<Engine::Image>();
  }
  // The id becomes part of a file name, which is why ids with path parts are refused further down.
  std::string CacheFile(const std::string& id) const {
    return Engine::Application::persistentDataPath() + "/CachedTextures/" + id + ".png";
  }
  // Answers 0 when no version has been stored. The prefix keeps picture versions apart from other
  // preferences.
  uint32_t StoredVersion(const std::string& id) { return PrefVal::UInt("CachedTexture." + id, 0)->Get(); }
  // Null means that no sprite has been set. Whether the image object is active is a separate
  // matter, checked through activeSelf().
  Engine::Texture2D* Shown() const {
    Engine::Sprite* sprite = backing->_image->sprite();
    return sprite ? sprite->texture() : nullptr;
  }
  bool LoadingShown() const { return backing->_loadingImage->gameObject()->activeSelf(); }

  std::shared_ptr<Engine::Texture2D> builtIn;
  AsyncImage* backing = nullptr;
};

TEST_F(CachedPicturesTest, ABuiltInDefaultOfTheWantedVersionIsShownWithoutDownloadOrWrite) {
  AsyncImage::Init init(backing);
  // Creating the Init already hides the image; it becomes visible when a picture is ready.
  EXPECT_FALSE(backing->_image->gameObject()->activeSelf());
  // Version 2 is wanted and the default has version 2, so there is nothing to fetch. The cache
  // file and the stored version stay untouched as well.
  init.LoadRemoteImage(RemoteContent("cap", "https://cdn.test/cap.png", 2), Option<LocalContent>::Some({"cap", 2, "Pictures/cap"}));
  EXPECT_TRUE(LoadingShown());
  StepFrames(4);
  EXPECT_EQ(builtIn.get(), Shown());
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(backing->_image->gameObject()->activeSelf());
  EXPECT_TRUE(init.currentSprite().value().isSome());
  EXPECT_TRUE(FakeHttp::Current().requests().empty());
  EXPECT_FALSE(Engine::Files::Exists(CacheFile("cap")));
  EXPECT_EQ(0u, StoredVersion("cap"));
}

TEST_F(CachedPicturesTest, ANewVersionIsDownloadedWrittenAndOnlyThenItsVersionStored) {
  FakeHttp::Current().Get("https://cdn.test/cap.png", FakeHttp::Reply::Ok(Png(4, 2)));
  CachedTexture* cache = CachedTexture::GetOrCreate("cap");
  ASSERT_NE(nullptr, cache);
  // The default has version 2 but 5 is wanted, so the built-in picture does not do and the
  // download runs.
  auto load = cache->LoadAndCache(RemoteContent("cap", "https://cdn.test/cap.png", 5),
                                  Option<LocalContent>::Some({"cap", 2, "Pictures/cap"}), {});
  bool versionBeforeFile = false;
  StepUntil([&] {
    // A version stored before its file would vouch for a picture that is not there. The version is
    // read first: were the file looked for first, a write landing between the two reads could
    // raise a false alarm.
    if (StoredVersion("cap") == 5 && !Engine::Files::Exists(CacheFile("cap"))) versionBeforeFile = true;
    // The load may complete before the background write does, so the stored version is awaited
    // too.
    return load.IsCompleted() && StoredVersion("cap") == 5;
  }, 30, "the picture is downloaded and cached");
  EXPECT_FALSE(versionBeforeFile);
  ASSERT_TRUE(load.Result().isSome());
  EXPECT_EQ(4, load.Result().unsafeGet()->width());
  // Decoding the bytes on disk shows that a whole picture was written, not merely that a file
  // exists.
  auto written = Engine::Images::Decode(*Engine::Files::ReadAllBytes(CacheFile("cap")));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(4, written->width);

  // The next load of that version reads the file; another version ignores it and downloads again.
  auto again = cache->LoadAndCache(RemoteContent("cap", "https://cdn.test/cap.png", 5), Option<LocalContent>::None, {});
  StepUntil([&] { return again.IsCompleted(); }, 30, "the cached picture loads");
  EXPECT_EQ(2, again.Result().unsafeGet()->height());
  // Still the one request of the first load, so the second was served from the file.
  EXPECT_EQ(1u, FakeHttp::Current().requests().size());
}

TEST_F(CachedPicturesTest, ADefaultOfAnotherIdIsIgnoredAndAFailedDownloadKeepsTheLoadingImage) {
  FakeHttp::Current().Get("https://cdn.test/hat.png", FakeHttp::Reply::Status(404));
  AsyncImage::Init init(backing);
  // The versions agree at 2, but the default belongs to cap and hat is wanted. The mismatch is
  // logged and the download is tried all the same.
  ExpectConsoleError("Local default id does not match remote id! cap != hat");
  ExpectConsoleError("Could not download https://cdn.test/hat.png. Error: ");
  init.LoadRemoteImage(RemoteContent("hat", "https://cdn.test/hat.png", 2), Option<LocalContent>::Some({"cap", 2, "Pictures/cap"}));
  StepFrames(6);
  EXPECT_EQ(1u, FakeHttp::Current().requests().size());
  EXPECT_EQ(nullptr, Shown());
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(0u, StoredVersion("hat"));
}

TEST_F(CachedPicturesTest, TheNewerLoadWinsEvenWhenTheOlderFinishesLater) {
  // The delay of 6 makes this load finish after the one started right behind it.
  FakeHttp::Current().Get("https://cdn.test/slow.png", FakeHttp::Reply::Ok(Png(8, 8), 6));
  AsyncImage::Init init(backing);
  init.LoadRemoteImage(RemoteContent("slow", "https://cdn.test/slow.png", 1), Option<LocalContent>::None);
  init.LoadLocalImage(LocalContent("cap", 1, "Pictures/cap"));
  // Twelve frames go well past the delayed reply, so a late result would have had time to replace
  // the newer picture.
  StepFrames(12);
  EXPECT_EQ(builtIn.get(), Shown());
  // The older load's background write observed its cancelled token.
  EXPECT_FALSE(Engine::Files::Exists(CacheFile("slow")));
  EXPECT_EQ(0u, StoredVersion("slow"));
}

TEST_F(CachedPicturesTest, ALocalLoadShowsTheCachedFileWhateverItsVersion) {
  ASSERT_TRUE(Engine::Files::CreateDirectory(Engine::Application::persistentDataPath() + "/CachedTextures"));
  std::string png = Png(5, 1);
  ASSERT_TRUE(Engine::Files::WriteAllBytes(CacheFile("cap"), std::vector<uint8_t>(png.begin(), png.end())));
  // The file's stored version is 9 while the local content names 1. A local load does not compare
  // them, and the cached picture, 5 wide, is preferred to the built-in one, 3 wide.
  PrefVal::UInt("CachedTexture.cap", 0)->Set(9);
  AsyncImage::Init init(backing);
  init.LoadLocalImage(LocalContent("cap", 1, "Pictures/cap"));
  StepFrames(4);
  ASSERT_NE(nullptr, Shown());
  EXPECT_EQ(5, Shown()->width());
  EXPECT_FALSE(LoadingShown());
}

TEST_F(CachedPicturesTest, APictureIdNamingAnotherSettingLeavesThatSettingAlone) {
  Engine::Preferences::SetInt("introPrivacyPopupShown", 0);
  Engine::Preferences::SetInt("SoundEnabled", 1);
  // These ids are also the names of settings. If the bare id were the key, storing version 7 would
  // overwrite the first two settings and create the third.
  for (const char* id : {"introPrivacyPopupShown", "SoundEnabled", "servicesSessionCountTotal"}) {
    const std::string url = std::string("https://cdn.test/") + id;
    FakeHttp::Current().Get(url, FakeHttp::Reply::Ok(Png(1, 1)));
    CachedTexture* cache = CachedTexture::GetOrCreate(id);
    ASSERT_NE(nullptr, cache) << id;
    auto load = cache->LoadAndCache(RemoteContent(id, url, 7), Option<LocalContent>::None, {});
    StepUntil([&] { return StoredVersion(id) == 7; }, 30, "the version is stored");
  }
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(0, Engine::Preferences::GetInt("introPrivacyPopupShown", -1));
  EXPECT_EQ(1, Engine::Preferences::GetInt("SoundEnabled", -1));
  EXPECT_FALSE(Engine::Preferences::HasKey("servicesSessionCountTotal"));
}

TEST_F(CachedPicturesTest, AVersionStoredUnderTheBareIdIsIgnored) {
  ASSERT_TRUE(Engine::Files::CreateDirectory(Engine::Application::persistentDataPath() + "/CachedTextures"));
  std::string old = Png(5, 1);
  ASSERT_TRUE(Engine::Files::WriteAllBytes(CacheFile("cap"), std::vector<uint8_t>(old.begin(), old.end())));
  // The wanted version 3 is stored under the bare id. If that key counted, the file would be used,
  // giving width 5 and no request; instead the 2 by 2 picture is fetched.
  PrefVal::UInt("cap", 0)->Set(3);
  FakeHttp::Current().Get("https://cdn.test/cap.png", FakeHttp::Reply::Ok(Png(2, 2)));
  auto load = CachedTexture::GetOrCreate("cap")->LoadAndCache(RemoteContent("cap", "https://cdn.test/cap.png", 3),
                                                               Option<LocalContent>::None, {});
  StepUntil([&] { return load.IsCompleted(); }, 30, "the picture is fetched again");
  ASSERT_TRUE(load.Result().isSome());
  EXPECT_EQ(2, load.Result().unsafeGet()->width());
  EXPECT_EQ(1u, FakeHttp::Current().requests().size());
}

TEST_F(CachedPicturesTest, RefusedIdsAndDamagedFilesShowNothing) {
  for (const char* id : {"../x", "a/b", ""}) {
    ExpectConsoleError(std::string("Refused picture id '") + id + "'");
    EXPECT_EQ(nullptr, CachedTexture::GetOrCreate(id)) << id;
  }
  AsyncImage::Init init(backing);
  // The content names a built-in picture that exists, yet the refused id keeps even that from
  // being shown.
  init.LoadLocalImage(LocalContent("../x", 1, "Pictures/cap"));
  StepFrames(3);
  EXPECT_EQ(nullptr, Shown());

  ASSERT_TRUE(Engine::Files::CreateDirectory(Engine::Application::persistentDataPath() + "/CachedTextures"));
  // A file that cannot be decoded is logged and passed over, and the built-in picture takes its
  // place.
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile("cap"), "not a picture"));
  ExpectConsoleError("Cant load image");
  init.LoadLocalImage(LocalContent("cap", 1, "Pictures/cap"));
  StepFrames(4);
  EXPECT_EQ(builtIn.get(), Shown());
}

}  // namespace
