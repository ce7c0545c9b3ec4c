// Loading registers every schema, but descriptors are built on first use.
// Runs in a process of its own, as every test program does: nothing linked
// into it, the shared checks included, may touch a descriptor before its
// first test.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "appliance_protocol/sensor/alert.pb.h"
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

// Threads that race to the first use of a file all get the one descriptor.
TEST(LazyDescriptors, ConcurrentFirstUseBuildsOnce) {
  constexpr char kAlert[] = "appliance_protocol/sensor/alert.proto";
  const DescriptorPool* pool = DescriptorPool::generated_pool();
  ASSERT_FALSE(pool->InternalIsFileLoaded(kAlert));
  constexpr int kThreads = 8;
  std::vector<const google::protobuf::Descriptor*> seen(kThreads * 2);
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) {
      }
      seen[2 * i] = i % 2 ? appliance_protocol::sensor::alert::Alert::descriptor()
                          : pool->FindMessageTypeByName("appliance_protocol.sensor.alert.Alert");
      seen[2 * i + 1] = google::protobuf::MessageFactory::generated_factory()
                            ->GetPrototype(seen[2 * i])
                            ->GetDescriptor();
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto* descriptor : seen) {
    EXPECT_EQ(descriptor, appliance_protocol::sensor::alert::Alert::descriptor());
  }
}

}  // namespace
