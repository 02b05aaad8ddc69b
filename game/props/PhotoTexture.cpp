/*
 * Ties the life of a texture to this component, skipping a handle that is already empty.
 */
#include "game/props/PhotoTexture.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Texture2D.hpp"

void PhotoTexture::OnDestroy() {
  if (m_Texture) Engine::Object::Destroy(m_Texture.get());
}

void PhotoTexture::VisitFields(Engine::FieldVisitor& v) { v("m_Texture", m_Texture); }
