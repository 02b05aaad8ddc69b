/*
 * Clears the vertex helper and adds nothing to it.
 */
#include "game/EmptyGraphic.hpp"

#include "engine/ui/VertexHelper.hpp"

void EmptyGraphic::OnPopulateMesh(Engine::VertexHelper& vh) { vh.Clear(); }
