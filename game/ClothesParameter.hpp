#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "game/BodyPart.hpp"
#include "game/TransformStruct.hpp"

// One garment of the clothes catalogue: what it dresses, its pictures and the poses of the sprite
// holders it paints. m_Right*/m_Left* pose the arms of Upper and Full garments and the legs of Lower
// ones; m_Full* pose the legs of Full garments. A value record, stored with the catalogue.
struct ClothesParameter {
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesParameter";

  // The name of the garment's scene object.
  std::string m_Name;
  BodyPart m_BodyPart = BodyPart::Upper;
  // A lower garment of higher priority than the worn upper one is drawn in front of it.
  int32_t m_TexturePriority = 0;
  TransformStruct m_Right1;
  TransformStruct m_Right2;
  TransformStruct m_Left1;
  TransformStruct m_Left2;
  Engine::Vector3 m_SkirtPosition;
  TransformStruct m_FullRight1;
  TransformStruct m_FullRight2;
  TransformStruct m_FullLeft1;
  TransformStruct m_FullLeft2;
  TransformStruct m_Body;
  Engine::Handle<Engine::Sprite> m_BodySprite;
  Engine::Handle<Engine::Sprite> m_BodySprite2;
  Engine::Handle<Engine::Sprite> m_Sprite1;
  Engine::Handle<Engine::Sprite> m_Sprite2;
  Engine::Handle<Engine::Sprite> m_FullSprite1;
  Engine::Handle<Engine::Sprite> m_FullSprite2;
  Engine::Handle<Engine::Texture> m_BodyTexture;
  Engine::Handle<Engine::Texture> m_FullBodyTexture;
  // None: the garment has no skirt.
  Engine::Handle<Engine::Texture> m_SkirtTexture;
  // The left leg's sprites are drawn flipped.
  bool m_MirrorSprites = false;
  // The garment shows the chosen logo on the chest.
  bool m_CanAddLogo = false;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Name", self.m_Name);
    v("m_BodyPart", self.m_BodyPart);
    v("m_TexturePriority", self.m_TexturePriority);
    v("m_Right1", self.m_Right1);
    v("m_Right2", self.m_Right2);
    v("m_Left1", self.m_Left1);
    v("m_Left2", self.m_Left2);
    v("m_SkirtPosition", self.m_SkirtPosition);
    v("m_FullRight1", self.m_FullRight1);
    v("m_FullRight2", self.m_FullRight2);
    v("m_FullLeft1", self.m_FullLeft1);
    v("m_FullLeft2", self.m_FullLeft2);
    v("m_Body", self.m_Body);
    v("m_BodySprite", self.m_BodySprite);
    v("m_BodySprite2", self.m_BodySprite2);
    v("m_Sprite1", self.m_Sprite1);
    v("m_Sprite2", self.m_Sprite2);
    v("m_FullSprite1", self.m_FullSprite1);
    v("m_FullSprite2", self.m_FullSprite2);
    v("m_BodyTexture", self.m_BodyTexture);
    v("m_FullBodyTexture", self.m_FullBodyTexture);
    v("m_SkirtTexture", self.m_SkirtTexture);
    v("m_MirrorSprites", self.m_MirrorSprites);
    v("m_CanAddLogo", self.m_CanAddLogo);
  }
};
