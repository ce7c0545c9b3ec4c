// What the protobuf 3.21 runtime does where users could expect otherwise;
// the README lists these under what the library does not do.
#include <memory>
#include <string>

#include <google/protobuf/arena.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/stubs/common.h>
#include <gtest/gtest.h>

#include "appliance_protocol/sensor/common.pb.h"
#include "wire_cases.h"

namespace common = appliance_protocol::sensor::common;
using wire_cases::FromHex;

namespace {

// access_key "A", a stray end-group tag of field 1, then sensor_key "S".
constexpr char kStrayEndGroup[] = "0a 01 41 0c 12 01 53";

TEST(StrayEndGroup, StreamParsesStopThereAndOnlyConsumedEntireMessageTells) {
  const std::string input = FromHex(kStrayEndGroup);
  google::protobuf::io::CodedInputStream stream(reinterpret_cast<const uint8_t*>(input.data()),
                                                static_cast<int>(input.size()));
  common::SensorID id;
  EXPECT_TRUE(id.ParsePartialFromCodedStream(&stream));
  EXPECT_FALSE(stream.ConsumedEntireMessage());
  EXPECT_EQ(id.access_key(), "A");
  EXPECT_FALSE(id.has_sensor_key());  // never read

  EXPECT_FALSE(common::SensorID().ParsePartialFromString(input));
  EXPECT_FALSE(common::SensorID().ParsePartialFromArray(input.data(), static_cast<int>(input.size())));
  google::protobuf::io::ArrayInputStream zero_copy(input.data(), static_cast<int>(input.size()));
  EXPECT_FALSE(common::SensorID().ParsePartialFromZeroCopyStream(&zero_copy));
}

TEST(UndeclaredEnumNumber, ValidityIsCheckedOnTheLow32BitsOnly) {
  // The parser checks an enum number for validity on its low 32 bits.
  // type = 0x100000005: the low bits, 5, are not declared, so the whole number
  // is kept as an unknown field and written back as it arrived.
  const std::string undeclared = FromHex("08 85 80 80 80 10");
  common::IPAddress address;
  ASSERT_TRUE(address.ParsePartialFromString(undeclared));
  EXPECT_FALSE(address.has_type());
  EXPECT_EQ(wire_cases::ToHex(address.SerializePartialAsString()), wire_cases::ToHex(undeclared));

  // type = 0x100000004: the low bits, 4, are V4, which the field takes; the
  // high bits are dropped and it writes back as 4.
  ASSERT_TRUE(address.ParsePartialFromString(FromHex("08 84 80 80 80 10")));
  EXPECT_TRUE(address.has_type());
  EXPECT_EQ(address.type(), common::V4);
  EXPECT_EQ(wire_cases::ToHex(address.SerializePartialAsString()), "08 04");
}

TEST(Arena, SubMessagesLiveOnTheArenaAndReleaseReturnsAHeapCopy) {
  google::protobuf::Arena arena;
  auto* conn = google::protobuf::Arena::CreateMessage<common::NetworkConnection>(&arena);
  common::Host* held = conn->mutable_src_host();
  held->mutable_ip_address()->set_address("ab");
  EXPECT_EQ(held->GetArena(), &arena);
  std::unique_ptr<common::Host> released(conn->release_src_host());
  EXPECT_NE(released.get(), held);
  EXPECT_EQ(released->GetArena(), nullptr);
  EXPECT_EQ(released->ip_address().address(), "ab");
  EXPECT_FALSE(conn->has_src_host());
}

TEST(RequiredFields, SerializeThrowsWhereThePartialFormWrites) {
  common::SensorID id;
  id.set_access_key("A");
  std::string out;
  EXPECT_THROW(id.SerializeToString(&out), google::protobuf::FatalException);
  EXPECT_TRUE(id.SerializePartialToString(&out));
  EXPECT_EQ(wire_cases::ToHex(out), "0a 01 41");
}

}  // namespace
