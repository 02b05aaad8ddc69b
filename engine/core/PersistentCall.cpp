/*
 * Resolves a stored method name afresh on each call: the live target picks the message table, the
 * table yields the method, and Contain runs it.
 */
#include "engine/core/PersistentCall.hpp"

#include "engine/console/Console.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"

namespace Engine {

void PersistentCall::Invoke() const {
  Object* object = target.get();
  if (!object) return;
  const MessageTable* table = nullptr;
  if (dynamic_cast<GameObject*>(object))
    table = &GameObject::messages();
  else if (auto* component = dynamic_cast<Component*>(object))
    table = &component->componentType().messages();
  // A target that is neither kind leaves the table null and reports the same error as an
  // unregistered name.
  const MessageTable::Method* method = table ? table->Find(methodName) : nullptr;
  if (!method) {
    Console::Error("Event call: no method is registered as \"" + methodName + "\".", object->ToString());
    return;
  }
  Contain(object, [&] { (*method)(*object, argument ? &*argument : nullptr); });
}

}  // namespace Engine
