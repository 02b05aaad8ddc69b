/*
 * Turns the release of an ingredient over the dish into a visible topping. Entering the trigger
 * attaches a release event to the ingredient, leaving removes it, and the event itself destroys
 * the ingredient and switches the dish's children. The dish is the event's key, so both trigger
 * methods must pass the same object.
 */
#include "game/props/Rice.hpp"

#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/GravityObject.hpp"

namespace {

// Name fragment first, child to show second: an object named "Shrimp" contains "Shrim" and so
// shows "Shrims". The match is case-sensitive.
constexpr std::pair<std::string_view, std::string_view> kToppings[] = {
    {"Sushi", "Cheese"}, {"Shrim", "Shrims"}, {"Brocol", "Brocol"}, {"Mushroom", "Mushroom"}};

}  // namespace

void Rice::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other || !other->GetComponent<GravityObject>()) return;
  for (const auto& [trigger, topping] : kToppings) ActivateObject(other->gameObject(), trigger, topping);
}

void Rice::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other) return;
  if (auto* ingredient = other->GetComponent<GravityObject>()) ingredient->RemoveEvent(ActionType::Up, gameObject());
}

void Rice::ActivateObject(Engine::GameObject* obj, std::string_view triggerName, std::string_view objectName) {
  if (!obj || obj->name().find(triggerName) == std::string::npos) return;
  auto* ingredient = obj->GetComponent<GravityObject>();
  if (!ingredient) return;
  // The event may run long after this call, so it holds handles and checks them, and copies the
  // name into a string because the view's text may be gone by then.
  Engine::Handle<Rice> self(this);
  Engine::Handle<Engine::GameObject> used(obj);
  ingredient->AddEvent(
      ActionType::Up, gameObject(),
      [self, used, shown = std::string(objectName)] {
        Rice* rice = self.get();
        if (!rice) return;
        if (Engine::GameObject* food = used.get()) Engine::Object::Destroy(food);
        Engine::Transform* dish = rice->transform();
        for (int32_t i = 0; i < dish->childCount(); ++i) {
          Engine::GameObject* child = dish->GetChild(i)->gameObject();
          // Every direct child is set, so the previous topping goes off in the same pass; when no
          // child has the name, all end up hidden.
          child->SetActive(child->name() == shown);
        }
      },
      kEventDistance);
}
