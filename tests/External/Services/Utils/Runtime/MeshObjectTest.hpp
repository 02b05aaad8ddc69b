#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/testing/WorldTest.hpp"

// A World for the mesh objects that build from child transforms; it leaves edit mode after each test.
class MeshObjectTest : public Engine::Testing::WorldTest {
 protected:
  void TearDown() override {
    Engine::Application::SetEditMode(false);
    WorldTest::TearDown();
  }

  // A T on a new root over children at the points (named "0", "1", ...); setup runs before it wakes.
  template <class T>
  T* MakeOnChildren(const std::vector<Engine::Vector3>& points, const std::function<void(T&)>& setup) {
    root_ = Engine::GameObject::Create(std::string(T::typeName));
    root_->SetActive(false);
    for (size_t i = 0; i < points.size(); ++i)
      Engine::GameObject::Create(std::to_string(i), root_->transform())->transform()->set_localPosition(points[i]);
    auto* component = root_->AddComponent<T>();
    setup(*component);
    root_->SetActive(true);
    return component;
  }
  template <class T>
  static const std::vector<Engine::Vector3>& Vertices(T* meshObject) {
    return meshObject->m_Mesh->vertices();
  }

  Engine::GameObject* root_ = nullptr;
};
