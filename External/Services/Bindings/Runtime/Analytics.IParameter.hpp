#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Services::Bindings::Analytics {

// One parameter of an analytics event. The backend knows the three kinds of Analytics::Parameter and
// refuses any other.
class IParameter {
 public:
  virtual ~IParameter() = default;
  // "[name -> value]", as the event's debug line shows it.
  virtual std::string ToString() const = 0;
};

// The parameters of one event, in the order the backend receives them; an entry may be empty.
using Parameters = std::vector<std::shared_ptr<IParameter>>;

}  // namespace Quillon::Services::Bindings::Analytics
