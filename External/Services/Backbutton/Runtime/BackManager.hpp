#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

// The stack of back-key handlers, on the root of the template "BackManager". In every frame in which
// the back key (Escape) went down it runs the newest handler's action, which stays registered until
// its owner removes it, or opens the exit dialog when there is no handler. Exactly one handler runs
// per press; a handler may register and unregister while it runs. Reached through Instance(). Main
// thread only.
class BackManager : public InstanceComponent<BackManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BackManager";

  // Appends the entity on top of the stack and gives it back.
  std::shared_ptr<BackEntity> Register(std::shared_ptr<BackEntity> entity);
  // Removes the oldest registration of the entity (nothing for null or one not registered) and gives
  // null, for the caller to store in the field that held it.
  std::shared_ptr<BackEntity> Unregister(const std::shared_ptr<BackEntity>& entity);
  // Drops every registration.
  void UnregisterAll();

  void Update() override;

  // Oldest first; the last one is the top.
  std::vector<std::shared_ptr<BackEntity>> m_Entities;
};
