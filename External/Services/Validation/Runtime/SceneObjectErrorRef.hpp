/*
 * Names a scene object as the place of a finding and offers that object as context. It prints the
 * same "ObjectName" label as ObjectErrorRef, so the text alone does not tell the two apart; the
 * difference is the GameObject handle that go() gives.
 */
#pragma once
#include <string>

#include "External/Services/Validation/Runtime/IErrorRef.hpp"
#include "External/Services/Validation/Runtime/ObjectRefText.hpp"
#include "engine/core/GameObject.hpp"

namespace Validation {

// A scene object: "[ObjectName=<name, or null when gone>, path=…]", context the object.
class SceneObjectErrorRef final : public IErrorRef {
 public:
  SceneObjectErrorRef(Engine::Handle<Engine::GameObject> go, std::string path) : go_(std::move(go)), path_(std::move(path)) {}

  const Engine::Handle<Engine::GameObject>& go() const { return go_; }
  const std::string& path() const { return path_; }
  std::string AsString() const override { return detail::ObjectRefText("ObjectName", go_, path_); }
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const override {
    // The GameObject handle is widened to an Object handle, without a check that it is still live.
    return Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>>::Some(go_);
  }

 private:
  Engine::Handle<Engine::GameObject> go_;
  std::string path_;
};

}  // namespace Validation
