#include <vector>

#include "app/SelfCheck.hpp"
#include "engine/runner/RunWorld.hpp"

// Until the game's boot scene exists, the program prints the utility layer's self-check and runs the
// engine's demo scene (150 frames unless told otherwise).
int main(int argc, char** argv) {
  PlayHouse::PrintSelfCheck();
  std::vector<const char*> args(argv, argv + argc);
  if (argc == 1) args.insert(args.end(), {"--frames", "150"});
  return Engine::RunMain(static_cast<int>(args.size()), args.data());
}
