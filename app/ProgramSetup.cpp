/*
 * Runs the program's set-up calls in a fixed order; only the services boot is handed the World.
 */
#include "app/ProgramSetup.hpp"

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"
#include "app/ConsoleOpenStep.hpp"
#include "app/ServicesBoot.hpp"

namespace PlayHouse {

void SetUpProgram(Engine::World& world) {
  SetUpServicesBoot(world);
  ParallelJsonReader::RegisterLoadHook();
  RegisterConsoleOpenStep();
}

}  // namespace PlayHouse
