// The generated classes of the appliance operations and portal records used
// directly: element and sub-record reuse after Clear, the audit event's
// address, float bit patterns, enums without a value 0, and the two units
// named update.proto side by side in one program.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include "appliance_protocol/sensor/update.pb.h"
#include "appliance_protocol/zqprotobuf/audit_log.pb.h"
#include "appliance_protocol/zqprotobuf/frontend_command.pb.h"
#include "appliance_protocol/zqprotobuf/monitoring.pb.h"
#include "appliance_protocol/zqprotobuf/net.pb.h"
#include "appliance_protocol/zqprotobuf/update.pb.h"
#include "wire_cases.h"

namespace audit = appliance_protocol::zqprotobuf::audit_log;
namespace frontend = appliance_protocol::zqprotobuf::frontend_command;
namespace monitoring = appliance_protocol::zqprotobuf::monitoring;
namespace net = appliance_protocol::zqprotobuf::net;
namespace sensor = appliance_protocol::sensor::update;
namespace update = appliance_protocol::zqprotobuf::update;

using google::protobuf::DescriptorPool;
using wire_cases::CaseName;
using wire_cases::EnumCase;
using wire_cases::EnumTest;
using wire_cases::FromHex;
using wire_cases::Range;
using wire_cases::ToHex;

namespace {

// The smallest initialised audit event (29 bytes).
const char kAuditHex[] =
    "08 01 10 02 18 03 22 01 6e 2a 01 63 30 01 3a 08 08 04 12 04 0a 00 00 01 4d 00 00 00 00";

// Clear empties the repeated status_runtime list but keeps its three allocated elements, and the
// later parse refills them in the same order instead of allocating new ones.
TEST(Clear, StatusListElementsAreReusedInOrder) {
  update::ApplianceStatus status;
  // Three status_runtime elements (tag 5a, field 11) named '1', '2' and '3', then one errors entry
  // 'x' behind the two-byte tag 8a 01 of field 17; a partial parse is needed because the required
  // fields are absent.
  ASSERT_TRUE(status.ParsePartialFromString(
      FromHex("5a 03 0a 01 31 5a 03 0a 01 32 5a 03 0a 01 33 8a 01 01 78")));
  ASSERT_EQ(status.status_runtime_size(), 3);
  // The element addresses are kept so that the reparse below can be compared by identity.
  const update::ApplianceStatusField* held[3];
  for (int i = 0; i < 3; ++i) held[i] = &status.status_runtime(i);

  status.Clear();
  EXPECT_EQ(status.status_runtime_size(), 0);
  EXPECT_EQ(status.errors_size(), 0);
  // An empty serialization shows that no field, list element or unknown byte is left after Clear.
  EXPECT_EQ(status.SerializePartialAsString(), "");

  // This input sets only value (tag 12, field 2) in each element, so any name seen afterwards
  // would be left over from the first parse.
  ASSERT_TRUE(status.ParsePartialFromString(
      FromHex("5a 03 12 01 61 5a 03 12 01 62 5a 03 12 01 63")));
  ASSERT_EQ(status.status_runtime_size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The same addresses show the cleared elements were handed out again, index for index.
    EXPECT_EQ(&status.status_runtime(i), held[i]) << i;
    EXPECT_FALSE(status.status_runtime(i).has_name()) << i;  // cleared before reuse
    // 'a' + i gives "a", "b" and "c" for i = 0, 1 and 2, matching the three values on the wire.
    EXPECT_EQ(status.status_runtime(i).value(), std::string(1, static_cast<char>('a' + i)));
  }
}

// The enums of this unit have no value 0, so after Clear each reads its first declared value
// rather than zero, inside retained sub-records as well.
TEST(Clear, EnumFieldsReadTheirFirstValueAgain) {
  update::ApplianceStatus status;
  status.set_appliance_type(update::ApplianceStatus::APPLIANCE_TYPE_HUNTER);
  status.mutable_action_status()->set_outcome(update::ApplianceActionStatus::OUTCOME_ERROR);
  status.mutable_action_status()->mutable_action()->set_action_type(
      update::ApplianceAction::ACTION_TYPE_DELETE_QUARANTINED_MAIL);
  // The pointer is taken after the sets, so it names the sub-record that Clear keeps.
  update::ApplianceActionStatus* action_status = status.mutable_action_status();

  status.Clear();
  // APPLIANCE_TYPE_SENSOR is the first declared type, number 1, and is read again once HUNTER is
  // cleared.
  EXPECT_EQ(status.appliance_type(), update::ApplianceStatus::APPLIANCE_TYPE_SENSOR);
  EXPECT_FALSE(status.has_action_status());
  // mutable_action_status hands back the retained object, not a fresh one, even though
  // has_action_status is now false.
  EXPECT_EQ(status.mutable_action_status(), action_status);
  // Clear reached into the retained sub-record, so OUTCOME_ERROR is gone and the first outcome is
  // read.
  EXPECT_EQ(action_status->outcome(), update::ApplianceActionStatus::OUTCOME_SUCCESS);
  EXPECT_FALSE(action_status->has_action());
  // With has_action false, action() reads the default action, whose type is the first declared
  // one, KEEPALIVE.
  EXPECT_EQ(action_status->action().action_type(), update::ApplianceAction::ACTION_TYPE_KEEPALIVE);
}

// user_id 7 (08 07), utc_timestamp 1 as the fixed32 field 4 (25), then a 15-byte report (2a 0f)
// with uuid 'a', timestamp 1, key 'b' and a batch (2a 02) holding one empty gauge (0a 00).
TEST(Clear, EnvelopeKeepsItsPayloadEmptyAndAbsent) {
  monitoring::MQApplianceMonitoringData envelope;
  ASSERT_TRUE(envelope.ParsePartialFromString(
      FromHex("08 07 25 01 00 00 00 2a 0f 0a 01 61 1d 01 00 00 00 22 01 62 2a 02 0a 00")));
  monitoring::ApplianceMonitoringData* report = envelope.mutable_appliance_monitoring_data();
  monitoring::MonitoringData* batch = report->mutable_monitoring_data();
  ASSERT_EQ(batch->gauges_size(), 1);

  envelope.Clear();
  EXPECT_EQ(envelope.SerializePartialAsString(), "");
  EXPECT_FALSE(envelope.has_appliance_monitoring_data());
  EXPECT_FALSE(envelope.has_user_id());
  // Clearing the envelope keeps both nested objects at their addresses and empties each in turn.
  EXPECT_EQ(envelope.mutable_appliance_monitoring_data(), report);
  EXPECT_EQ(report->mutable_monitoring_data(), batch);
  EXPECT_EQ(batch->gauges_size(), 0);
  EXPECT_FALSE(report->has_appliance_uuid());
}

// The event's address is the backend address type of another unit.
TEST(AuditAddress, AbsentAddressReadsTheAddressDefault) {
  // The default event's client_ip is the default instance of the net unit's IPAddress, so an
  // absent address reads across into that unit.
  EXPECT_EQ(&audit::AuditEvent::default_instance().client_ip(), &net::IPAddress::default_instance());
  audit::AuditEvent event;
  EXPECT_FALSE(event.has_client_ip());
  EXPECT_EQ(&event.client_ip(), &net::IPAddress::default_instance());
  // An unset address reads type V4 and an empty address.
  EXPECT_EQ(event.client_ip().type(), net::V4);
  EXPECT_EQ(event.client_ip().address(), "");
  EXPECT_FALSE(event.has_severity());
  EXPECT_EQ(event.severity(), audit::AUDIT_SEVERITY_INFO);
}

TEST(AuditAddress, ClearClientIpKeepsTheAddressForReuse) {
  audit::AuditEvent event;
  ASSERT_TRUE(event.ParseFromString(FromHex(kAuditHex)));
  net::IPAddress* address = event.mutable_client_ip();
  address->set_type(net::V6);

  event.clear_client_ip();
  EXPECT_FALSE(event.has_client_ip());
  // client_ip is required, so once it is cleared it is the only missing field.
  EXPECT_EQ(event.InitializationErrorString(), "client_ip");
  // This is the 29-byte event minus the ten bytes of client_ip (3a 08 ...), so severity 30 01 is
  // now followed directly by the fixed32 timestamp 4d.
  EXPECT_EQ(ToHex(event.SerializePartialAsString()),
            "08 01 10 02 18 03 22 01 6e 2a 01 63 30 01 4d 00 00 00 00");
  // The same object, cleared: back to V4 and no address.
  EXPECT_EQ(event.mutable_client_ip(), address);
  // The kept object was cleared as well: the V6 set above is gone, and the type reads V4 with no
  // presence.
  EXPECT_EQ(address->type(), net::V4);
  EXPECT_FALSE(address->has_type());
  EXPECT_FALSE(address->has_address());
}

// The copy constructor gives the copy its own client_ip, so a later change to the original leaves
// the copy's bytes equal to kAuditHex.
TEST(AuditAddress, CopyIsDeep) {
  audit::AuditEvent event;
  ASSERT_TRUE(event.ParseFromString(FromHex(kAuditHex)));
  audit::AuditEvent copy(event);
  EXPECT_NE(&copy.client_ip(), &event.client_ip());
  event.mutable_client_ip()->set_address("x");
  EXPECT_EQ(ToHex(copy.SerializeAsString()), ToHex(FromHex(kAuditHex)));
}

TEST(FrontendCommand, AbsentPushReadsTheDefaultPush) {
  frontend::FrontendCommand command;
  // An absent nginx_push reads the NginxPush default instance, both on a fresh command and on the
  // command's default instance.
  EXPECT_EQ(&command.nginx_push(), &frontend::NginxPush::default_instance());
  EXPECT_EQ(&frontend::FrontendCommand::default_instance().nginx_push(), &frontend::NginxPush::default_instance());
  command.mutable_nginx_push()->set_path("/");
  // Setting only path creates the push, so its missing body is listed with the nginx_push. prefix
  // after the command's own three missing fields.
  EXPECT_EQ(command.InitializationErrorString(),
            "source_host, command_uuid, utc_timestamp_published, nginx_push.body");
  // An empty body still counts as set, and that is all the push needs once path is present.
  command.mutable_nginx_push()->set_body("");
  EXPECT_TRUE(command.nginx_push().IsInitialized());
}

// memcpy moves the float's four bytes into an integer, so the test compares raw patterns; float
// equality treats -0.0 and 0.0 as equal and never matches a NaN.
std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Floats travel as their exact bit patterns, in both directions.
TEST(Gauge, FloatBitPatternsSurvive) {
  // Each string is four little-endian bytes appended after tag 25, the fixed32 value of field 4.
  for (const char* value : {"00 00 00 80", "01 00 c0 7f", "ff ff ff ff", "01 00 00 00"}) {
    SCOPED_TRACE(value);
    const std::string wire = FromHex(std::string("0a 01 61 12 01 62 1d 01 00 00 00 25 ") + value);
    monitoring::Gauge gauge;
    ASSERT_TRUE(gauge.ParseFromString(wire));
    std::uint32_t expected;
    // The value bytes begin at offset 12: three bytes each for source and key, five for the
    // timestamp and one for the tag 25.
    std::memcpy(&expected, wire.data() + 12, sizeof expected);
    EXPECT_EQ(Bits(gauge.value()), expected);
    // Re-serializing returns the input byte for byte, so no pattern changed on the way in or out.
    EXPECT_EQ(ToHex(gauge.SerializeAsString()), ToHex(wire));
    // 16 bytes is the 12-byte prefix plus the four value bytes.
    EXPECT_EQ(gauge.ByteSizeLong(), 16u);
  }
}

// The appliance status and audit enums have no value 0; the sensor's start there.
const EnumCase kEnums[] = {
    {"ApplianceType", update::ApplianceStatus_ApplianceType_IsValid, Range(1, 7)},
    {"Outcome", update::ApplianceActionStatus_Outcome_IsValid, Range(1, 3)},
    {"ActionType", update::ApplianceAction_ActionType_IsValid, Range(1, 10)},
    {"AuditSeverity", audit::AuditSeverity_IsValid, Range(1, 3)},
    {"SensorActionAction", sensor::SensorAction_Action_IsValid, Range(0, 3)},
    {"SensorStatusResult", sensor::SensorStatus_Result_IsValid, Range(0, 1)},
};

// Runs each kEnums row through the EnumTest fixture of wire_cases, with names supplied by
// CaseName.
INSTANTIATE_TEST_SUITE_P(OperationsEnums, EnumTest, ::testing::ValuesIn(kEnums), CaseName());

// _ARRAYSIZE is _MAX + 1, so an enum starting at 1 counts an unused slot 0: ApplianceType ends at
// 7 and gives 8, while the sensor's Action spans 0 to 3 and gives 4.
TEST(Enums, BoundsAreTheLowestAndHighestDeclaredNumbers) {
  struct Bounds {
    const char* name;
    int min, max, arraysize;
    int expected_min, expected_max, expected_arraysize;
  };
  const Bounds bounds[] = {
      {"ApplianceType", update::ApplianceStatus::ApplianceType_MIN, update::ApplianceStatus::ApplianceType_MAX,
       update::ApplianceStatus::ApplianceType_ARRAYSIZE, 1, 7, 8},
      {"Outcome", update::ApplianceActionStatus::Outcome_MIN, update::ApplianceActionStatus::Outcome_MAX,
       update::ApplianceActionStatus::Outcome_ARRAYSIZE, 1, 3, 4},
      {"ActionType", update::ApplianceAction::ActionType_MIN, update::ApplianceAction::ActionType_MAX,
       update::ApplianceAction::ActionType_ARRAYSIZE, 1, 10, 11},
      {"AuditSeverity", audit::AuditSeverity_MIN, audit::AuditSeverity_MAX, audit::AuditSeverity_ARRAYSIZE, 1, 3, 4},
      {"SensorActionAction", sensor::SensorAction::Action_MIN, sensor::SensorAction::Action_MAX,
       sensor::SensorAction::Action_ARRAYSIZE, 0, 3, 4},
      {"SensorStatusResult", sensor::SensorStatus::Result_MIN, sensor::SensorStatus::Result_MAX,
       sensor::SensorStatus::Result_ARRAYSIZE, 0, 1, 2},
  };
  // The row name goes into each failure message so that the failing enum can be found.
  for (const Bounds& b : bounds) {
    EXPECT_EQ(b.min, b.expected_min) << b.name;
    EXPECT_EQ(b.max, b.expected_max) << b.name;
    EXPECT_EQ(b.arraysize, b.expected_arraysize) << b.name;
  }
}

// ACTION_REPORT is number 0 and is what the unset action reads, but the field is required, so only
// an explicit set makes the action initialised.
TEST(Enums, SensorActionReportCountsOnlyWhenSet) {
  sensor::SensorAction action;
  action.set_id(1);
  EXPECT_EQ(action.action(), sensor::SensorAction::ACTION_REPORT);
  EXPECT_FALSE(action.IsInitialized());
  action.set_action(sensor::SensorAction::ACTION_REPORT);
  EXPECT_TRUE(action.IsInitialized());
  // The set value 0 is written as 10 00, because presence, not the value, decides what is
  // serialized.
  EXPECT_EQ(ToHex(action.SerializeAsString()), "08 01 10 00");
}

// Two schema files named update.proto: distinct units, both registered, both
// usable in one program.
TEST(UpdateUnits, BothRegisterUnderTheirOwnPaths) {
  // Both files are looked up by their full paths in the generated pool; they share a base name and
  // differ only in directory.
  const auto* appliance = DescriptorPool::generated_pool()->FindFileByName("appliance_protocol/zqprotobuf/update.proto");
  const auto* own = DescriptorPool::generated_pool()->FindFileByName("appliance_protocol/sensor/update.proto");
  ASSERT_NE(appliance, nullptr);
  ASSERT_NE(own, nullptr);
  // Each message's descriptor points back to the file of its own unit.
  EXPECT_EQ(update::ApplianceStatus::descriptor()->file(), appliance);
  EXPECT_EQ(sensor::SensorStatus::descriptor()->file(), own);
  EXPECT_EQ(appliance->package(), "appliance_protocol.zqprotobuf.update");
  EXPECT_EQ(own->package(), "appliance_protocol.sensor.update");
  // The two files declare 6 and 2 top-level messages respectively.
  EXPECT_EQ(appliance->message_type_count(), 6);
  EXPECT_EQ(own->message_type_count(), 2);

  // Messages of both units are built and serialized side by side in the one program.
  update::ApplianceAction remote;
  remote.set_action_uuid("q");
  remote.set_action_type(update::ApplianceAction::ACTION_TYPE_REBOOT);
  sensor::SensorAction local;
  local.set_id(9);
  local.set_action(sensor::SensorAction::ACTION_INTERACT);
  // uuid 'q' (0a 01 71) and action type 5, REBOOT (10 05).
  EXPECT_EQ(ToHex(remote.SerializeAsString()), "0a 01 71 10 05");
  // id 9 (08 09) and action 2, INTERACT (10 02).
  EXPECT_EQ(ToHex(local.SerializeAsString()), "08 09 10 02");
}

}  // namespace
