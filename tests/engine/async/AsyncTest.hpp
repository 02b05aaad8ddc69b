#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine::Testing {

// Where a task resumed: the frame and the frame point running at the time ("Between" outside Step).
struct Resume {
  int32_t frame;
  std::string phase;
  friend bool operator==(const Resume&, const Resume&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Resume& r) { return out << r.frame << ":" << r.phase; }
};

// A WorldTest whose frame points name themselves before any task continuation runs there.
class AsyncTest : public WorldTest {
 protected:
  void SetUp() override;
  static Resume Here();
};

// Awaits the task, then logs where it resumed, whatever its outcome (check that on the task).
Task<void> Mark(Task<void> wait, std::vector<Resume>* log);

}  // namespace Engine::Testing
