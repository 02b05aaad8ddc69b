/*
 * Checks the rules that decide which strings from the feed may become a file name, an opened link,
 * a video id or a version folder. The first three rules take only a string, so they run as plain
 * tests. The folder rule also joins the application's data path, so its test needs the world
 * fixture.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsFeedRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

TEST(MoreAppsFeedRulesTest, NamesAreOneSafeSegment) {
  for (const std::string& name : std::vector<std::string>{"12", "13.1", "My_App-2", "a.b"})
    EXPECT_TRUE(MoreAppsFeedRules::IsSafeName(name)) << name;
  // The last name is built with its length, 3, because without it the string would end at the zero
  // byte and become "a", which is a valid name.
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a b", "a\\b", "/abs", "12\n",
                                                          "caf\xc3\xa9", std::string("a\0b", 3)})
    EXPECT_FALSE(MoreAppsFeedRules::IsSafeName(name)) << name;
}

TEST(MoreAppsFeedRulesTest, OnlyHttpHttpsAndMarketLinksOpen) {
  for (const std::string& url : std::vector<std::string>{"http://a.test/x", "https://store.test/app?id=1",
                                                         "HTTPS://A.TEST", "market://details?id=x"})
    EXPECT_TRUE(MoreAppsFeedRules::IsOpenableLink(url)) << url;
  // The near misses matter most here: a scheme with nothing after it, and good addresses spoiled
  // only by a space or a line break, at the start, inside or at the end.
  for (const std::string& url : std::vector<std::string>{"", "https://", "javascript:alert(1)", "file:///etc/passwd",
                                                         "intent://x", "ftp://a.test", "https://a.test/x y",
                                                         "https://a.test/\n", "//a.test", " https://a.test"})
    EXPECT_FALSE(MoreAppsFeedRules::IsOpenableLink(url)) << url;
}

TEST(MoreAppsFeedRulesTest, VideoIdsAreOneToSixtyFourIdCharacters) {
  for (const std::string& id : std::vector<std::string>{"a", "dQw4w9WgXcQ", "A-_9", std::string(64, 'x')})
    EXPECT_TRUE(MoreAppsFeedRules::IsVideoId(id)) << id;
  for (const std::string& id : std::vector<std::string>{"", std::string(65, 'x'), "a/b", "a?b=c", "a b", "../x", "a.b"})
    EXPECT_FALSE(MoreAppsFeedRules::IsVideoId(id)) << id;
}

using MoreAppsFeedFolderTest = Engine::Testing::WorldTest;

TEST_F(MoreAppsFeedFolderTest, AVersionFolderLiesInTheFeedsFolderOrIsNone) {
  EXPECT_EQ(Engine::Application::persistentDataPath() + "/MoreApps/13/",
            MoreAppsFeedRules::VersionFolder("MoreApps", "13"));
  // A bad version gives no folder at all, so a caller has to handle the empty optional before it
  // builds a path.
  EXPECT_EQ(std::nullopt, MoreAppsFeedRules::VersionFolder("MoreApps", "../13"));
  EXPECT_EQ(std::nullopt, MoreAppsFeedRules::VersionFolder("MoreAppsIconInfo", ""));
}

}  // namespace
