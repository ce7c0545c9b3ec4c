// Shows the library at work: builds a sensor record, writes it, reads it
// back, and checks required fields.
#include <cstdio>
#include <string>

#include <google/protobuf/descriptor.h>

#include "appliance_protocol/sensor/common.pb.h"

namespace common = appliance_protocol::sensor::common;

// Writes each byte as two lowercase hex digits and a space, then drops the trailing space; an
// empty input gives an empty string.
static std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    // The loop variable is unsigned char, so bytes of 0x80 and above print as two digits instead
    // of a sign-extended value; buf fits the two digits, the space and the terminator.
    std::snprintf(buf, sizeof buf, "%02x ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// Builds a TCP record with four-byte V4 source and destination addresses, writes it, parses it
// back, then empties the destination address to show the required-field report; returns 1 if
// parsing fails or the SensorID type is not in the generated pool.
int main() {
  common::NetworkConnection conn;
  conn.set_transport_protocol(common::TCP);
  auto* src = conn.mutable_src_host()->mutable_ip_address();
  src->set_type(common::V4);
  src->set_address(std::string("\xc0\xa8\x00\x01", 4));
  conn.set_src_port(49152);
  auto* dst = conn.mutable_dst_host()->mutable_ip_address();
  dst->set_type(common::V4);
  dst->set_address(std::string("\x0a\x00\x00\x05", 4));
  conn.set_dst_port(443);

  std::string wire = conn.SerializeAsString();
  std::printf("NetworkConnection, %zu bytes: %s\n", wire.size(), Hex(wire).c_str());

  common::NetworkConnection back;
  if (!back.ParseFromString(wire)) {
    std::printf("parse failed\n");
    return 1;
  }
  std::printf("parsed back:\n%s", back.DebugString().c_str());

  // The destination host stays present but loses its address, so IsInitialized and
  // InitializationErrorString reflect what the required-field check now finds absent.
  back.mutable_dst_host()->clear_ip_address();
  std::printf("without the destination address: initialised=%s, missing: %s\n",
              back.IsInitialized() ? "yes" : "no", back.InitializationErrorString().c_str());

  // A lookup by full name in the generated pool succeeds only when that schema has been registered
  // in this process.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  const auto* type = pool->FindMessageTypeByName("appliance_protocol.sensor.common.SensorID");
  std::printf("registered: %s in %s\n", type ? type->full_name().c_str() : "(none)",
              type ? type->file()->name().c_str() : "-");
  return type ? 0 : 1;
}
