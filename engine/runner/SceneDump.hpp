#pragma once
#include <string>
#include <vector>

// The state of the current World's scenes as text, for traces: the loaded scenes in load order, then
// the persistent scene when it exists. Per scene a line with its name (and "(active)" for the active
// one); per object, in pre-order and indented by depth, its name, active flag, layer and local pose;
// under it per component (the Transform aside) its registered type name, with the enabled flag of a
// behaviour:
//   scene "Demo" (active)
//     "Lamp Post" active, layer 0, at (0.000, 1.000, 0.000), turned (0.000, 0.000, 90.000), scaled (1.000, …)
//       + Spinner enabled
namespace Engine::SceneDump {

std::vector<std::string> Lines();

}  // namespace Engine::SceneDump
