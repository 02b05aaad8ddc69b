/*
 * Names an arbitrary engine object as the place of a finding, holding its handle and a path text.
 * The name is read when AsString runs, not at construction, so an object destroyed in between
 * prints as "null" while the path stays.
 */
#pragma once
#include <string>

#include "External/Services/Validation/Runtime/IErrorRef.hpp"
#include "External/Services/Validation/Runtime/ObjectRefText.hpp"

namespace Validation {

// Any engine object: "[ObjectName=<name, or null when gone>, path=…]", context the object.
class ObjectErrorRef final : public IErrorRef {
 public:
  ObjectErrorRef(Engine::Handle<Engine::Object> o, std::string path) : o_(std::move(o)), path_(std::move(path)) {}

  const Engine::Handle<Engine::Object>& o() const { return o_; }
  const std::string& path() const { return path_; }
  std::string AsString() const override { return detail::ObjectRefText("ObjectName", o_, path_); }
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const override {
    // Wraps the handle even when the object is gone, so a Some here does not prove that there is a
    // live object.
    return Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>>::Some(o_);
  }

 private:
  Engine::Handle<Engine::Object> o_;
  std::string path_;
};

}  // namespace Validation
