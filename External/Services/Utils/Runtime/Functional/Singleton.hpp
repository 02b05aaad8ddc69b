#pragma once
#include <memory>

namespace TamoAnalyzer {

// The one shared instance of SingletonAttribute, in the static field `instance`. The type derives from
// Singleton<T>, keeps its parameterless constructor private and befriends Singleton<T>:
//   class Empty : public TamoAnalyzer::Singleton<Empty> { friend class TamoAnalyzer::Singleton<Empty>; Empty() = default; };
// The instance is made before main, so that constructor must only set fields.
template <class T>
class Singleton {
 public:
  static const std::shared_ptr<T> instance;
};

template <class T>
inline const std::shared_ptr<T> Singleton<T>::instance = std::shared_ptr<T>(new T());

}  // namespace TamoAnalyzer
