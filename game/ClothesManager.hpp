#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/ClothesParameter.hpp"
#include "game/MainComponent.hpp"

class Character;
namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

// The clothes catalogue of the game scene and the painting of its entries onto characters: the limb
// and body sprite holders, the body-skin textures ("_MainTex" upper, "_MainTex1" lower), the skirt
// and whether the lower garment is drawn in front ("_LowerInFront"). An entry's place in m_Clothes is
// the clothes id characters keep. Main thread only.
class ClothesManager : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesManager";
  static constexpr std::string_view kUpperTexture = "_MainTex";
  static constexpr std::string_view kLowerTexture = "_MainTex1";
  static constexpr std::string_view kLowerInFront = "_LowerInFront";

  std::vector<ClothesParameter> m_Clothes;

  // The first entry named name; null, with a logged error, when there is none.
  const ClothesParameter* GetParameters(std::string_view name) const;
  // The id of the entry named like p; −1 when the catalogue has none.
  int32_t IndexOf(const ClothesParameter& p) const;
  // The entry of the id; null (logged as an error) for an id outside the catalogue.
  const ClothesParameter* At(int32_t id) const;
  // Paints the entry of the id; an id outside the catalogue is a logged error and paints nothing.
  void ApplyClothes(Character& character, int32_t id);
  // Paints one entry by its body part; holders it does not name stay as they are. Last, with an
  // upper and a lower id worn, "_LowerInFront" is 1 when the lower entry has the higher priority.
  void ApplyClothes(Character& character, const ClothesParameter& p);
  // Whether the entry of the id dresses the full body; false for an id outside the catalogue.
  bool IsFullBodyClothes(int32_t id) const;
  // Clears the sprites of the ten holders (they stay shown) and both skin textures; hides the skirt.
  void ResetClothes(Character& character);
  // Shows the holder exactly when there is a sprite; with one, sets it (flipped by mirror) and the
  // holder's local pose; without one, clears the holder's sprite. Nothing for a null holder.
  static void SetTransform(Engine::Transform* holder, const TransformStruct& pose, Engine::Sprite* sprite, bool mirror);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void PaintUpper(Character& character, const ClothesParameter& p);
  void PaintLower(Character& character, const ClothesParameter& p);
  void PaintFull(Character& character, const ClothesParameter& p);
  static void PaintSkirt(Character& character, const ClothesParameter& p);
  void SortLowerInFront(Character& character);
};
