/*
 * Exercises the file helpers on real files: whole-file reads and writes, listings, path rules,
 * pattern matching and the pooled forms. Each fixture test gets its own temporary directory, which
 * is removed with everything in it afterwards, so listings and existence checks see just what that
 * test wrote. The asynchronous tests start a write or read, run one frame with Step, and then look
 * at the finished task. The path and pattern tests work on strings alone and need neither the
 * directory nor a world.
 */
#include "engine/files/Files.hpp"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/async/CancellationSource.hpp"
#include "engine/files/PathWrites.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

class FilesTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // the same buffer then holds the name of the directory it made.
    std::string pattern = (std::filesystem::temp_directory_path() / "files-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    WorldTest::TearDown();
  }
  std::string Path(std::string_view name) const { return dir_ + "/" + std::string(name); }

  std::string dir_;
};

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
  return bytes;
}

TEST_F(FilesTest, WritesReadBackAndReplaceTheFile) {
  EXPECT_FALSE(Files::Exists(Path("a.txt")));
  EXPECT_FALSE(Files::ReadAllBytes(Path("a.txt")).has_value());
  ASSERT_TRUE(Files::WriteAllText(Path("a.txt"), "first"));
  ASSERT_TRUE(Files::WriteAllText(Path("a.txt"), "second"));
  EXPECT_TRUE(Files::Exists(Path("a.txt")));
  EXPECT_EQ(Files::ReadAllText(Path("a.txt")), "second");
  EXPECT_EQ(Files::EnumerateFiles(dir_).size(), 1u);  // no temporary file left behind
  EXPECT_TRUE(Files::Delete(Path("a.txt")));
  EXPECT_FALSE(Files::Exists(Path("a.txt")));
  EXPECT_FALSE(Files::WriteAllText(Path("missing/a.txt"), "x"));
}

// Forces a real write error in the middle of the new content and checks that the old file survives
// untouched with no partial file beside it. The replacement therefore cannot be done by truncating
// the target and writing into it.
TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(Files::WriteAllText(Path("keep.txt"), "old content"));
  // A file-size limit makes the write of the new content fail half way.
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
  // limit fails with an error that WriteAllBytes can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Just the soft limit is lowered, because an unprivileged process may raise it again up to the
  // unchanged hard limit. At 1024 bytes, the 65536-byte content below cannot fit.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = Files::WriteAllBytes(Path("keep.txt"), std::vector<uint8_t>(64 * 1024, 'x'));
  // The limit and the handler belong to the whole process, so both are put back before any
  // expectation can print or end the test.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(Files::ReadAllText(Path("keep.txt")), "old content");
  EXPECT_EQ(Files::EnumerateFiles(dir_), std::vector<std::string>{Path("keep.txt")});
}

TEST_F(FilesTest, ReadAllTextDetectsByteOrderMarks) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  };
  // The mark picks the decoder and is dropped from the text. In little-endian UTF-16, E9 00 is
  // U+00E9, which is C3 A9 in UTF-8; in big-endian, the pair D83D DE00 joins to U+1F600, four
  // UTF-8 bytes. Undecodable input becomes U+FFFD, once for the lone D800 and once for the
  // leftover byte. Without a mark the bytes are read as UTF-8.
  std::vector<Case> cases{
      {Bytes({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi"},
      {Bytes({0xFF, 0xFE, 'h', 0, 0xE9, 0}), "h\xC3\xA9"},
      {Bytes({0xFE, 0xFF, 0, 'h', 0xD8, 0x3D, 0xDE, 0x00}), "h\xF0\x9F\x98\x80"},
      {Bytes({0xFF, 0xFE, 0x00, 0xD8, 'x'}), "\xEF\xBF\xBD\xEF\xBF\xBD"},  // lone surrogate, odd byte
      {Bytes({'p', 'l', 'a', 'i', 'n'}), "plain"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Files::WriteAllBytes(Path("t.txt"), c.bytes));
    EXPECT_EQ(Files::ReadAllText(Path("t.txt")), c.text);
  }
}

TEST_F(FilesTest, DirectoriesAreMadeAndListedInNameOrder) {
  ASSERT_TRUE(Files::CreateDirectory(Path("d/sub/deeper")));
  ASSERT_TRUE(Files::CreateDirectory(Path("d/another")));
  for (const char* name : {"b.png", "a.png", "c.jpg", "aa.png", "x.png.txt"})
    ASSERT_TRUE(Files::WriteAllText(Path("d/") + name, name));
  // The pattern has to cover the whole name, so x.png.txt is left out. "a.png" comes before
  // "aa.png" because '.' sorts below 'a'.
  EXPECT_EQ(Files::EnumerateFiles(Path("d"), "*.png"),
            (std::vector<std::string>{Path("d/a.png"), Path("d/aa.png"), Path("d/b.png")}));
  EXPECT_EQ(Files::EnumerateFiles(Path("d"), "?.png"), (std::vector<std::string>{Path("d/a.png"), Path("d/b.png")}));
  EXPECT_EQ(Files::EnumerateDirectories(Path("d")), (std::vector<std::string>{Path("d/another"), Path("d/sub")}));
  EXPECT_TRUE(Files::EnumerateFiles(Path("none"), "*").empty());
}

TEST(FilesPaths, DirectoryName) {
  EXPECT_EQ(Files::DirectoryName("a/b/c.txt"), "a/b");
  EXPECT_EQ(Files::DirectoryName("/a"), "/");
  EXPECT_EQ(Files::DirectoryName("a//b"), "a");
  EXPECT_EQ(Files::DirectoryName("c.txt"), std::nullopt);
  EXPECT_EQ(Files::DirectoryName("/"), std::nullopt);
}

TEST(FilesPaths, SafeJoinTakesOnlyOneHarmlessSegment) {
  EXPECT_EQ(Files::SafeJoin("/data", "pic_1-a.png"), "/data/pic_1-a.png");
  EXPECT_EQ(Files::SafeJoin("/data/", "x"), "/data/x");
  // The NUL case gives its length explicitly; built from the bare literal, the view would end at
  // the NUL and become the harmless name "a".
  for (std::string_view bad : std::vector<std::string_view>{"", ".", "..", "a/b", "/x", "a\\b", "a\nb", std::string_view("a\0b", 3), "a b",
                               "\xC3\xA9"})
    EXPECT_EQ(Files::SafeJoin("/data", bad), std::nullopt) << bad;
}

TEST(FilesPaths, PatternMatching) {
  EXPECT_TRUE(Files::MatchesPattern("abc.png", "*.png"));
  EXPECT_TRUE(Files::MatchesPattern("abc", "a*c"));
  EXPECT_TRUE(Files::MatchesPattern("a", "*"));
  EXPECT_TRUE(Files::MatchesPattern("ab.png", "a?.*"));
  EXPECT_FALSE(Files::MatchesPattern("abc.pngx", "*.png"));
  EXPECT_FALSE(Files::MatchesPattern("b", "?b"));
}

TEST_F(FilesTest, AsyncFormsCompleteOnTheMainLoopAtAFrameBegin) {
  Task<bool> write = Files::WriteAllTextAsync(Path("async.txt"), "from the pool");
  EXPECT_FALSE(write.IsCompleted());
  Step();
  ASSERT_TRUE(write.IsCompleted());
  EXPECT_TRUE(write.Result());
  Task<std::optional<std::string>> read = Files::ReadAllTextAsync(Path("async.txt"));
  Step();
  ASSERT_TRUE(read.IsCompleted());
  EXPECT_EQ(read.Result(), "from the pool");
}

TEST_F(FilesTest, TheLaterOfTwoWritesToOnePathWins) {
  std::vector<Task<bool>> writes;
  // Lengths grow from 1000 to 20000 and letters run from 'a' to 't', so the final content shows
  // which write came last, and a mix of two writes would show as well.
  for (int i = 0; i < 20; ++i) writes.push_back(Files::WriteAllTextAsync(Path("same.txt"), std::string(1000 * (i + 1), char('a' + i))));
  Step();
  for (const Task<bool>& write : writes) EXPECT_TRUE(write.Result());
  EXPECT_EQ(Files::ReadAllText(Path("same.txt")), std::string(20000, 't'));
}

TEST_F(FilesTest, WritesToManyPathsLeaveNoEntryBehind) {
  // The count is compared with its value at the start, not with zero, so entries held from
  // elsewhere do not disturb the test.
  size_t before = Files::detail::TrackedPathCount();
  std::vector<Task<bool>> writes;
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(Files::WriteAllText(Path("sync" + std::to_string(i) + ".txt"), "x"));
    writes.push_back(Files::WriteAllTextAsync(Path("async" + std::to_string(i) + ".txt"), "y"));
  }
  CancellationSource source;
  source.Cancel();
  writes.push_back(Files::WriteAllTextAsync(Path("cancelled.txt"), "z", source.Token()));
  Step();
  // Stops one short of the end, since the last task is the cancelled one and has no result to
  // read.
  for (size_t i = 0; i + 1 < writes.size(); ++i) EXPECT_TRUE(writes[i].Result());
  EXPECT_TRUE(writes.back().IsCanceled());
  EXPECT_EQ(Files::detail::TrackedPathCount(), before);
  EXPECT_EQ(Files::ReadAllText(Path("async99.txt")), "y");
}

TEST_F(FilesTest, ACancelledTokenCancelsWithoutWriting) {
  CancellationSource source;
  source.Cancel();
  Task<bool> write = Files::WriteAllTextAsync(Path("never.txt"), "x", source.Token());
  Step();
  EXPECT_TRUE(write.IsCanceled());
  EXPECT_FALSE(Files::Exists(Path("never.txt")));
}

}  // namespace
}  // namespace Engine
