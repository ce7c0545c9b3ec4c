// Loading registers every schema, but descriptors are built on first use.
// Runs in a process of its own: nothing may touch a descriptor before it.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "appliance_protocol/sensor/common.pb.h"
#include "appliance_protocol/zqprotobuf/net.pb.h"

namespace common = appliance_protocol::sensor::common;
using google::protobuf::DescriptorPool;

namespace {

constexpr char kCommon[] = "appliance_protocol/sensor/common.proto";
constexpr char kNet[] = "appliance_protocol/zqprotobuf/net.proto";

TEST(LazyDescriptors, BuiltOnFirstUseOnly) {
  const DescriptorPool* pool = DescriptorPool::generated_pool();
  ASSERT_FALSE(pool->InternalIsFileLoaded(kCommon));
  ASSERT_FALSE(pool->InternalIsFileLoaded(kNet));

  // Messages work without descriptors: default instances exist from load.
  common::NetworkConnection conn;
  EXPECT_EQ(conn.src_host().ip_address().type(), common::V4);
  conn.set_transport_protocol(common::UDP);
  EXPECT_EQ(conn.SerializePartialAsString().size(), 2u);
  EXPECT_FALSE(pool->InternalIsFileLoaded(kCommon));

  // The first descriptor use builds the whole file: all messages and enums.
  const auto* descriptor = common::SensorID::descriptor();
  ASSERT_TRUE(pool->InternalIsFileLoaded(kCommon));
  EXPECT_EQ(descriptor->file()->message_type_count(), 18);
  EXPECT_EQ(descriptor->file()->enum_type_count(), 9);
  EXPECT_EQ(common::TransportProtocol_descriptor()->file(), descriptor->file());
  // Other files stay untouched.
  EXPECT_FALSE(pool->InternalIsFileLoaded(kNet));

  // The generated factory serves the compiled default instance.
  const auto* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(
          pool->FindMessageTypeByName("appliance_protocol.zqprotobuf.net.IPAddress"));
  EXPECT_EQ(prototype, &appliance_protocol::zqprotobuf::net::IPAddress::default_instance());
  EXPECT_TRUE(pool->InternalIsFileLoaded(kNet));
}

}  // namespace
