/*
 * Passes a behaviour's enabling, routines and delayed calls on to the services of its World, so
 * little is decided here. Every StartRoutine overload that gets past its own checks ends in
 * Launch, which refuses inactive objects and otherwise hands the routine to the scheduler. Calls
 * that name a method look it up in the type's message table first, and a missing name is logged as
 * a console error, not thrown.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/console/Console.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace Engine {

void Behaviour::set_enabled(bool value) { world().lifecycle().SetEnabled(*this, value); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return Launch(std::make_shared<Routine>(std::move(routine)), {});
}

RoutineHandle Behaviour::StartRoutine(std::shared_ptr<IEnumerator> routine) {
  if (!routine) {
    Console::Error("StartRoutine: the routine is null.", ToString());
    return {};
  }
  return Launch(std::move(routine), {});
}

RoutineHandle Behaviour::StartRoutine(std::string_view methodName, std::any value) {
  const MessageTable::RoutineMethod* method = componentType().messages().FindRoutine(methodName);
  if (!method) {
    Console::Error("StartRoutine: no routine method is registered as \"" + std::string(methodName) + "\".",
                   ToString());
    return {};
  }
  // Tested before the method is called, so that no routine is created for an object that cannot
  // run it. Launch repeats the test and logs the error, so the null routine never reaches the
  // scheduler.
  if (!alive() || !gameObject()->activeInHierarchy()) return Launch(nullptr, methodName);
  // An empty value becomes a null pointer, which lets the registered method tell "no argument"
  // from an argument.
  Routine routine = (*method)(*this, value.has_value() ? &value : nullptr);
  return Launch(std::make_shared<Routine>(std::move(routine)), methodName);
}

RoutineHandle Behaviour::Launch(std::shared_ptr<IEnumerator> routine, std::string_view methodName) {
  // The enabled flag is not tested: a disabled behaviour on an active object can still start
  // routines.
  if (!alive() || !gameObject()->activeInHierarchy()) {
    Console::Error("StartRoutine: a routine cannot start while \"" + name() + "\" is inactive.", ToString());
    return {};
  }
  return world().routines().Start(*this, std::move(routine), methodName);
}

void Behaviour::StopRoutine(const RoutineHandle& routine) { world().routines().Stop(routine, *this); }

void Behaviour::StopRoutine(std::string_view methodName) { world().routines().StopNamed(*this, methodName); }

void Behaviour::StopAllRoutines() { world().routines().StopAll(*this); }

void Behaviour::Invoke(std::string_view methodName, float time) {
  if (!componentType().messages().Find(methodName)) {
    Console::Error("Invoke: no method is registered as \"" + std::string(methodName) + "\".", ToString());
    return;
  }
  // The -1 stands where InvokeRepeating passes its interval. ToNanoseconds never returns a
  // negative, so no repeat rate can be mistaken for it.
  world().delayedCalls().Schedule(*this, methodName, Clocks::ToNanoseconds(time), -1);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(repeatRate > 0)) {
    Console::Error("InvokeRepeating: the repeat rate must be positive.", ToString());
    return;
  }
  if (!componentType().messages().Find(methodName)) {
    Console::Error("InvokeRepeating: no method is registered as \"" + std::string(methodName) + "\".", ToString());
    return;
  }
  world().delayedCalls().Schedule(*this, methodName, Clocks::ToNanoseconds(time), Clocks::ToNanoseconds(repeatRate));
}

void Behaviour::CancelInvoke() { world().delayedCalls().Cancel(*this); }

void Behaviour::CancelInvoke(std::string_view methodName) { world().delayedCalls().Cancel(*this, methodName); }

bool Behaviour::IsInvoking() const { return world().delayedCalls().IsScheduled(*this); }

bool Behaviour::IsInvoking(std::string_view methodName) const {
  return world().delayedCalls().IsScheduled(*this, methodName);
}

}  // namespace Engine
