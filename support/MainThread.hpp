#pragma once

namespace Support {

// All system code runs on the engine's main thread. The engine installs the check (support cannot
// see the engine); without one every thread passes.
using MainThreadCheck = bool (*)();
void SetMainThreadCheck(MainThreadCheck check);
bool IsOnMainThread();
[[noreturn]] void MainThreadViolation(const char* file, int line);

}  // namespace Support

// Guards main-thread-only state in debug builds.
#ifdef NDEBUG
#define SUPPORT_ASSERT_MAIN_THREAD() ((void)0)
#else
#define SUPPORT_ASSERT_MAIN_THREAD() \
  (::Support::IsOnMainThread() ? (void)0 : ::Support::MainThreadViolation(__FILE__, __LINE__))
#endif
