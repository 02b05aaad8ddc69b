#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Handle.hpp"
#include "game/AnimatingMount.hpp"
#include "support/EnumTraits.hpp"

// An animating item that goes to a chosen hand whichever hand received it (the instruments).
class MountToOtherHand : public AnimatingMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MountToOtherHand";

  enum class HandType : int32_t { Both = 0, Left = 1, Right = 2 };

  static constexpr std::string_view kRightHandPath = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightArm3 1";
  static constexpr std::string_view kLeftHandPath = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftArm3 1";

  HandType m_HandType = HandType::Both;
  // The hand it went to when another one received it.
  Engine::Handle<CharacterTrigger> m_OtherHand;

  // Right (Left): under t when t's name holds "Right" ("Left"), else under that hand of t's
  // character, which becomes m_OtherHand; Both: the parent stays.
  void SetParent(Engine::Transform* t) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};

template <>
struct Support::EnumTraits<MountToOtherHand::HandType> {
  static constexpr std::string_view fullName = "MountToOtherHand+HandType";
  static constexpr std::array<std::pair<MountToOtherHand::HandType, std::string_view>, 3> members{{
      {MountToOtherHand::HandType::Both, "Both"},
      {MountToOtherHand::HandType::Left, "Left"},
      {MountToOtherHand::HandType::Right, "Right"},
  }};
};
