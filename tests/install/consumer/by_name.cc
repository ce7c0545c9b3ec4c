// Finds a record type by name only: the program references no symbol of the
// library, which must still be loaded (and has registered every schema).
#include <cstdio>
#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

int main() {
  using google::protobuf::DescriptorPool;
  using google::protobuf::MessageFactory;
  const auto* type =
      DescriptorPool::generated_pool()->FindMessageTypeByName("appliance_protocol.sensor.common.SensorID");
  if (type == nullptr) {
    std::puts("SensorID not registered");
    return 1;
  }
  std::unique_ptr<google::protobuf::Message> id(MessageFactory::generated_factory()->GetPrototype(type)->New());
  const auto* reflection = id->GetReflection();
  reflection->SetString(id.get(), type->FindFieldByName("access_key"), "AK");
  reflection->SetString(id.get(), type->FindFieldByName("sensor_key"), "SK");
  std::string wire;
  if (!id->SerializeToString(&wire) || wire != std::string("\x0a\x02" "AK\x12\x02" "SK", 8)) {
    std::puts("wrong encoding");
    return 1;
  }
  std::puts("by name: ok");
  return 0;
}
