/*
 * Places a finding on an object inside a template, keeping a handle to each and a path text. Both
 * names are looked up whenever the text is built, and each falls back to "null" by itself: a live
 * template "Door" with a gone object gives "[TemplateName=Door, ObjectName=null, path=…]".
 */
#pragma once
#include <string>

#include "External/Services/Validation/Runtime/IErrorRef.hpp"
#include "engine/core/GameObject.hpp"

namespace Validation {

// A scene object inside a template: "[TemplateName=…, ObjectName=…, path=…]", context the template.
// A gone object prints as "null".
class TemplateErrorRef final : public IErrorRef {
 public:
  // The trailing underscore is needed because template is a C++ keyword; the field is named
  // templateObject_ to stay distinct from the accessor.
  TemplateErrorRef(Engine::Handle<Engine::Object> template_, Engine::Handle<Engine::GameObject> go, std::string path)
      : templateObject_(std::move(template_)), go_(std::move(go)), path_(std::move(path)) {}

  const Engine::Handle<Engine::Object>& template_() const { return templateObject_; }
  const Engine::Handle<Engine::GameObject>& go() const { return go_; }
  const std::string& path() const { return path_; }
  std::string AsString() const override {
    return "[TemplateName=" + NameOf(templateObject_) + ", ObjectName=" + NameOf(go_) + ", path=" + path_ + "]";
  }
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const override {
    // The context is the template, not the object inside it; use go() to reach that one.
    return Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>>::Some(templateObject_);
  }

 private:
  template <class T>
  static std::string NameOf(const Engine::Handle<T>& o) {
    return o ? o->name() : std::string("null");
  }
  Engine::Handle<Engine::Object> templateObject_;
  Engine::Handle<Engine::GameObject> go_;
  std::string path_;
};

}  // namespace Validation
