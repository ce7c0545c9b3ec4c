// The length of every schema file's serialized descriptor, as registered.
// A mismatch means the schema file says something other than intended.
#include "wire_cases.h"

#include "appliance_protocol/sensor/common.pb.h"

namespace wire_cases {
namespace {

// Prefix of the intelligence schema paths, joined to each path tail by string-literal
// concatenation: INTEL "nta/v1/nta.proto" becomes one literal holding the full path. It stays
// defined to the end of this file and holds a slash-separated path, unlike the dotted package
// prefix of the same name in the options test, which is in its own translation unit.
#define INTEL "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/"

// One case per schema file: a short name, the path under which the file is registered, and the
// expected byte length of its serialized descriptor. Only the files listed here get a length
// check. A schema change that keeps its meaning but alters the descriptor, such as a field added
// or renamed to a name of another length, still changes the length and fails its case, so update a
// number only once the change is confirmed as intended.
const LengthCase kLengths[] = {
    {"net", "appliance_protocol/zqprotobuf/net.proto", 227},
    {"integration", "appliance_protocol/zqprotobuf/integration.proto", 173},
    {"ioc", "appliance_protocol/zqprotobuf/ioc.proto", 203},
    {"endpoint", "appliance_protocol/zqprotobuf/endpoint.proto", 6933},
    {"endpoint_upload", "appliance_protocol/zqprotobuf/endpoint_upload.proto", 2062},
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
    {"prefilter", "appliance_protocol/zqprotobuf/prefilter.proto", 1440},
    {"zqurld", "appliance_protocol/zqprotobuf/zqurld.proto", 983},
    {"zqurl_fetcher", "appliance_protocol/zqprotobuf/zqurl_fetcher.proto", 1261},
    {"jsd", "appliance_protocol/zqprotobuf/jsd.proto", 655},
    {"postprocessing", "appliance_protocol/zqprotobuf/postprocessing.proto", 1988},
    {"analysis_history", "appliance_protocol/zqprotobuf/analysis_history.proto", 283},
    {"register_completion_request", "appliance_protocol/zqprotobuf/register_completion_request.proto", 257},
    {"intel", "appliance_protocol/zqprotobuf/intel.proto", 3540},
    {"tic", "appliance_protocol/zqprotobuf/tic.proto", 1175},
    {"network_ioc_feed", "appliance_protocol/sensor/network_ioc_feed.proto", 1431},
    {"notification", "appliance_protocol/sensor/notification.proto", 3612},
    {"notificationproxy", "appliance_protocol/zqprotobuf/notificationproxy.proto", 2351},
    {"siem", "appliance_protocol/sensor/siem.proto", 581},
    {"appliance_update", "appliance_protocol/zqprotobuf/update.proto", 2404},
    {"monitoring", "appliance_protocol/zqprotobuf/monitoring.proto", 2269},
    {"sensor_update", "appliance_protocol/sensor/update.proto", 1465},
    {"frontend_command", "appliance_protocol/zqprotobuf/frontend_command.proto", 362},
    {"audit_log", "appliance_protocol/zqprotobuf/audit_log.proto", 662},
    {"zqanta", "appliance_protocol/zqprotobuf/zqanta.proto", 2706},
    {"breach", "appliance_protocol/zqprotobuf/breach.proto", 1291},
    {"zqanta_service", "appliance_protocol/zqprotobuf/zqanta_service.proto", 1933},
    {"detection_entity", "appliance_protocol/zqprotobuf/detection_entity.proto", 513},
    {"heartbeat", "appliance_protocol/sensor/heartbeat.proto", 135},
    {"perfstats", "appliance_protocol/sensor/perfstats.proto", 333},
    {"sensorstats", "appliance_protocol/sensor/sensorstats.proto", 1607},
    {"useraction", "appliance_protocol/sensor/useraction.proto", 1248},
    {"queuemessage", "appliance_protocol/sensor/queuemessage.proto", 4859},
    {"upload", "appliance_protocol/sensor/upload.proto", 2672},
    {"core_field_options", "appliance_protocol/qoz/proto_oh/tavrel/qoz/core_field_options.proto", 891},
    {"ids_event", "appliance_protocol/qoz/proto_oh/tavrel/qoz/context/ids/ids_event.proto", 2721},
    {"ids_pcap", "appliance_protocol/qoz/proto_oh/tavrel/qoz/context/ids/ids_pcap.proto", 791},
    {"cloud_connector", "appliance_protocol/qoz/proto_oh/tavrel/qoz/ndr/cloud_connector.proto", 4588},
    {"vesk_flows", "appliance_protocol/qoz/proto_oh/tavrel/qoz/vesk/vesk_flows.proto", 4796},
    {"intelligence_pubsub", INTEL "intelligence_pubsub.proto", 2927},
    {"intelligence_core_types", INTEL "core/v1/core_types.proto", 2119},
    {"nta", INTEL "nta/v1/nta.proto", 3222},
    {"nta_core_types", INTEL "nta/v1/nta_core_types.proto", 1473},
};

// Runs every parameterized test of SchemaLengthTest once per element of kLengths. CaseName() gives
// each instance its name, and AllFiles prefixes every instance name, so each file's case appears
// as a test of its own.
INSTANTIATE_TEST_SUITE_P(AllFiles, SchemaLengthTest, ::testing::ValuesIn(kLengths), CaseName());

// The measure above is the one the code generator embeds in the library.
TEST(SchemaLength, MeasureMatchesEmbeddedDescriptor) {
  google::protobuf::FileDescriptorProto proto;
  // Rebuilds common.proto's descriptor as a FileDescriptorProto from the generated pool. The file
  // is reached through a message it declares, and SensorID serves only as that entry point.
  appliance_protocol::sensor::common::SensorID::descriptor()->file()->CopyTo(&proto);
  // Compares the re-serialized size with the size field of the descriptor table the code generator
  // emitted for common.proto. ByteSizeLong returns size_t, hence the cast. Equality shows that,
  // for this file, copying a registered descriptor back to a proto and measuring it gives the same
  // byte count as the embedded bytes.
  EXPECT_EQ(static_cast<int>(proto.ByteSizeLong()),
            descriptor_table_appliance_5fprotocol_2fsensor_2fcommon_2eproto.size);
}

}  // namespace
}  // namespace wire_cases
