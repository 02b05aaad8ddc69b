// The build links mimalloc as every program's malloc (CMakeLists.txt). The linker drops a library no
// object names unless told otherwise, and a program would then quietly run on the C library's; this
// program names none of mimalloc's own symbols, so it sees what any program of the build gets.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(MallocTests, MallocIsMimallocs) {
#ifdef PLAYHOUSE_MIMALLOC
  Dl_info found{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::malloc), &found), 0);
  EXPECT_THAT(std::string(found.dli_fname), testing::HasSubstr("libmimalloc"));
#else
  GTEST_SKIP() << "this build keeps the C library's malloc (sanitizers or fuzzers)";
#endif
}

}  // namespace
