// Uses a generated class through the installed headers.
#include <cstdio>

#include "appliance_protocol/sensor/common.pb.h"

int main() {
  appliance_protocol::sensor::common::SensorID id;
  id.set_access_key("AK");
  if (id.IsInitialized()) return 1;  // sensor_key is required
  id.set_sensor_key("SK");
  appliance_protocol::sensor::common::SensorID back;
  if (!back.ParseFromString(id.SerializeAsString()) || back.sensor_key() != "SK") return 1;
  std::puts("with class: ok");
  return 0;
}
