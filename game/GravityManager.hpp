#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Spares.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/physics2d/RaycastHit2D.hpp"
#include "game/MainComponent.hpp"

class GravityObject;

// Gravity, one of App's managers: lets a released object fall onto the ground that three downward
// rays from its bottom find, slides it onto a ledge it only half stands on, and reports the landing
// (the elevator, the drop sound, the landing callbacks). An object falls at most once at a time; an
// object with a bottom point over no ground at all stays where it is. Main thread only.
class GravityManager : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GravityManager";

  // Additions: the hits of the ground rays from the left side, centre and right side of a bottom.
  using GroundHits = std::array<Engine::RaycastHit2D, 3>;
  static constexpr float kRayLength = 100;
  // A fall shorter than this is no fall: the object is placed at once.
  static constexpr float kPlaceDistance = 0.1f;
  // Ledges whose heights under the two sides differ by less than this cause no slide.
  static constexpr float kLedgeDifference = 0.3f;

  // The objects falling now, each once.
  std::vector<Engine::Handle<Engine::GameObject>> m_FallingObjects;

  // App's gravity manager; null without a game root or manager (an addition).
  static GravityManager* Of();

  // Lets go fall from where its bottom is, probed `offset` (x and y) away: nothing while it falls;
  // placed at once and landed when the nearest ground lies within 0.1 (or nothing is below a bottom
  // point), else a fall of that distance over a tenth of it in seconds (a fifth for bounce-in),
  // within 0.1 to 2 s. Without an offset the ledge slide follows.
  void ApplyGravity(GravityObject* go, bool useSounds, Engine::Vector3 offset);
  bool IsAlreadyFalling(Engine::GameObject* go) const;
  // The landing: the object no longer falls; on a ground collider it rides the elevator when that is
  // the cabin, plays its drop sound with useSounds and runs the landing callbacks of its
  // GravityObjects, in component order.
  void HitGround(GravityObject* go, const Engine::RaycastHit2D& hit, bool useSounds);
  // Slides go sideways onto the ledge under its nearer side, when the two sides' grounds differ by
  // 0.3 or more, over a tenth of the fall's distance in seconds (0.1 to 2 s).
  void TweenHorizontal(const GroundHits& hits, float distance, GravityObject* go);

  // Additions shared with GravityObject: the three ground rays of go's bottom (its left side, centre
  // and right side moved by offset's x and y, straight down, 100 long, against go's mask), and the
  // index of the nearest hit (a miss counts as distance 0; the later ray on a tie).
  static GroundHits CastGroundRays(GravityObject& go, Engine::Vector3 offset);
  static size_t Nearest(const GroundHits& hits);

 private:
  void Land(GravityObject* go, const Engine::RaycastHit2D& hit, bool useSounds);

  // The lists of the landing callbacks' objects, kept for their room.
  Engine::SpareVectors<GravityObject*> landingLists_;
};
