// The length of every schema file's serialized descriptor, as registered.
// A mismatch means the schema file says something other than intended.
#include "wire_cases.h"

#include "appliance_protocol/sensor/common.pb.h"

namespace wire_cases {
namespace {

#define INTEL "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/"

const LengthCase kLengths[] = {
    {"net", "appliance_protocol/zqprotobuf/net.proto", 227},
    {"integration", "appliance_protocol/zqprotobuf/integration.proto", 173},
    {"ftptransfer", "appliance_protocol/sensor/ftptransfer.proto", 403},
    {"smb2transfer", "appliance_protocol/sensor/smb2transfer.proto", 275},
    {"httptransfer", "appliance_protocol/sensor/httptransfer.proto", 237},
    {"alert", "appliance_protocol/sensor/alert.proto", 2262},
    {"pcap", "appliance_protocol/sensor/pcap.proto", 527},
    {"baddns", "appliance_protocol/sensor/baddns.proto", 126},
    {"idsalert", "appliance_protocol/sensor/idsalert.proto", 441},
    {"idsevent", "appliance_protocol/sensor/idsevent.proto", 596},
    {"idsdownload", "appliance_protocol/sensor/idsdownload.proto", 1450},
    {"idstls", "appliance_protocol/sensor/idstls.proto", 781},
    {"idssmb", "appliance_protocol/sensor/idssmb.proto", 3074},
    {"anomalyalert", "appliance_protocol/sensor/anomalyalert.proto", 365},
    {"passivedns", "appliance_protocol/sensor/passivedns.proto", 3549},
    {"netflow", "appliance_protocol/sensor/netflow.proto", 1534},
    {"clientid", "appliance_protocol/sensor/clientid.proto", 239},
    {"cloudasset", "appliance_protocol/sensor/cloudasset.proto", 181},
    {"mailurls", "appliance_protocol/sensor/mailurls.proto", 208},
    {"hostidentifier", "appliance_protocol/sensor/hostidentifier.proto", 1211},
    {"sensor_monitored_host", "appliance_protocol/sensor/monitored_host.proto", 259},
    {"zq_monitored_host", "appliance_protocol/zqprotobuf/monitored_host.proto", 354},
    {"session_tracker", "appliance_protocol/zqprotobuf/session_tracker.proto", 1306},
    {"appliance_update", "appliance_protocol/zqprotobuf/update.proto", 2404},
    {"monitoring", "appliance_protocol/zqprotobuf/monitoring.proto", 2269},
    {"sensor_update", "appliance_protocol/sensor/update.proto", 1465},
    {"frontend_command", "appliance_protocol/zqprotobuf/frontend_command.proto", 362},
    {"audit_log", "appliance_protocol/zqprotobuf/audit_log.proto", 662},
    {"intelligence_pubsub", INTEL "intelligence_pubsub.proto", 2927},
    {"intelligence_core_types", INTEL "core/v1/core_types.proto", 2119},
    {"nta", INTEL "nta/v1/nta.proto", 3222},
    {"nta_core_types", INTEL "nta/v1/nta_core_types.proto", 1473},
};

INSTANTIATE_TEST_SUITE_P(AllFiles, SchemaLengthTest, ::testing::ValuesIn(kLengths), CaseName());

// The measure above is the one the code generator embeds in the library.
TEST(SchemaLength, MeasureMatchesEmbeddedDescriptor) {
  google::protobuf::FileDescriptorProto proto;
  appliance_protocol::sensor::common::SensorID::descriptor()->file()->CopyTo(&proto);
  EXPECT_EQ(static_cast<int>(proto.ByteSizeLong()),
            descriptor_table_appliance_5fprotocol_2fsensor_2fcommon_2eproto.size);
}

}  // namespace
}  // namespace wire_cases
