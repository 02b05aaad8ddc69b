#pragma once
#include <optional>
#include <string_view>

#include "External/Services/Servicesall/Runtime/ServicesDataJson.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

// Gives the app's service links; placed in a scene. Main thread only.
class ServicesData : public InstanceComponent<ServicesData> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ServicesData";

  // On the first call reads the text resource "AppServicesData" and keeps the record; later calls give
  // the kept one. Throws when the resource is missing (nothing is kept then) and ArgumentError for text
  // that is not a JSON object.
  const ServicesDataJson& GetData();

 private:
  std::optional<ServicesDataJson> m_ServicesData;
};
