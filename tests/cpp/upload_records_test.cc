// Encodings, required fields down the record tree, explicit and implied
// defaults, closed enums, unknown fields and the submission oneof for the
// records that carry a sensor's data: status records, user actions, the queue
// envelopes, the upload batch and the upstream submission queue.
#include <gtest/gtest.h>

#include "appliance_protocol/sensor/zqshed.pb.h"
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Each macro is either a full message name or a package prefix ending in a dot. HEARTBEAT and
// UPLOAD already name one message and are used alone; the others take a bare message name by
// literal concatenation.
#define HEARTBEAT "appliance_protocol.sensor.heartbeat.Heartbeat"
// PerfStats appears on its own and also as field 15 (tag 7a) of both the upload batch and
// MQSensorMessage. Its required paths therefore also show up as perf_stats.timespan and
// perf_stats.stats[i].value.
#define PERF "appliance_protocol.sensor.perfstats."
// STATS is also pasted inside COUNTER, so a message passed there must be a bare name from this
// package.
#define STATS "appliance_protocol.sensor.sensorstats."
// UserAction keeps one body per action kind side by side rather than in a oneof. A body unrelated
// to the type tag is therefore accepted (UserActionApplianceWithWhitelistBody), and both bodies
// survive a merge.
#define ACTION "appliance_protocol.sensor.useraction."
// The envelopes fall into two groups below. One group puts a sensor identity in field 1 (tag 0a).
// The other puts user_id there as a varint (08 07 or 08 01).
#define QUEUE "appliance_protocol.sensor.queuemessage."
// The batch is also carried inside the submission, as sensorupload of each sensoruploads entry.
// Its required paths reappear under rumo_submission.sensoruploads[i].sensorupload.
#define UPLOAD "appliance_protocol.sensor.upload.SensorUpload"
// The same package is aliased as shed for the two hand-written tests at the end, which drive its
// generated classes directly.
#define SHED "appliance_protocol.sensor.zqshed."

// A complete sensor identity as field 1: 10 bytes.
#define SID_TEXT "sensor_id { access_key: 'a' sensor_key: 'b' }"
// access_key 'a' (0a 01 61) and sensor_key 'b' (12 01 62) are the two fields SensorID requires.
// The outer 0a 06 frames them as field 1 with a 6-byte body. Every sensor-keyed row below that
// sets the identity opens with these bytes.
#define SID_HEX "0a 06 0a 01 61 12 01 62"
// A complete application, tool 1 version 0.0.0, and its body (8 bytes).
#define APP_TEXT "{ tool: 1 tool_version_major: 0 tool_version_minor: 0 tool_version_build: 0 }"
// Tool 1 is 08 01. The three version numbers are set to 0 and, being set, are still written as 10
// 00, 18 00 and 20 00. All four fields are required, as UploadApplicationWithoutBuild shows when
// the build is dropped.
#define APP_BODY_HEX "08 01 10 00 18 00 20 00"
// The header of the batch and of the envelopes that carry application as 3.
#define HEADER_TEXT SID_TEXT " application " APP_TEXT
// Here the application is field 3 (tag 1a) with its 8-byte body. MQSensorStats numbers application
// 2, so that row writes 12 08 and cannot use this macro. The MQAlert, MQPcap and MQAnalyzedIDSURL
// rows build their start from SID_TEXT alone.
#define HEADER_HEX SID_HEX " 1a 08 " APP_BODY_HEX
// The submission's application, tool 1 version 2.3.4, as field 1.
#define SHED_APP_TEXT "application { tool: 1 tool_version_major: 2 tool_version_minor: 3 tool_version_build: 4 }"
// In the submission the application is field 1 (tag 0a). After tool 08 01, versions 2, 3 and 4
// give 10 02 18 03 20 04, so each number can be told apart in a merged or re-encoded result.
#define SHED_APP_HEX "0a 08 08 01 10 02 18 03 20 04"
// A crash dump, as the submission's member 4.
#define CRASH_TEXT "crashdump_submission { id { uuid: 'u' } timestamp: 't' filename: 'f' dump_content: 'd' }"
// Member 4 is length-delimited (tag 22) with 0e, that is 14, body bytes. The id sub-message 0a 03
// around uuid 0a 01 75 takes 5 bytes. Timestamp 't', filename 'f' and dump_content 'd', as fields
// 2 to 4, take 3 bytes each. These four fields are exactly the ones CrashdumpEmpty reports
// missing.
#define CRASH_HEX "22 0e 0a 03 0a 01 75 12 01 74 1a 01 66 22 01 64"

// A complete TCP connection between two hosts at 1.2.3.4: 26 (0x1a) bytes.
#define HOST_TEXT "{ ip_address { type: V4 address: '\\001\\002\\003\\004' } }"
// The same Host as in the shared-records file, written with single-quoted text. Macros are local
// to each translation unit, so the two definitions do not clash.
#define HOST_HEX "0a 08 08 04 12 04 01 02 03 04"
// Transport, src_host and dst_host are exactly the connection's required fields, and each host
// here is complete. The connection therefore passes its check wherever it is nested.
#define CONN_TEXT "{ transport_protocol: TCP src_host " HOST_TEXT " dst_host " HOST_TEXT " }"
// TCP is 08 06, then src_host as field 2 (12 0a) and dst_host as field 4 (22 0a), each around a
// 10-byte Host. That gives 2 + 12 + 12 = 26, the 1a length every embedding of this connection
// uses.
#define CONN_HEX "08 06 12 0a " HOST_HEX " 22 0a " HOST_HEX

// An analyst's decision with all fifteen required fields, around its
// event_operation (field 8).
#define DECISION_HEAD_TEXT                                                                        \
  "analyst_event_decision_id: 1 detector_id: 3 decision_id: 4 decision_threat_id: 5 " \
  "decision_last_modified: 6 event_id: 7"
// Fields 1 and 3 to 7 in number order. Entry (field 2, tag 12) is left out, which is why
// DecisionComplete spells its own bytes with 12 01 65 between 08 01 and 18 03.
// decision_last_modified is fixed32 (tag 35, 06 00 00 00). The head is 15 bytes, so with 40 01
// appended it gives the 11 (17) length in UserActionIncompleteDecisionBody.
#define DECISION_HEAD_HEX "08 01 18 03 20 04 28 05 35 06 00 00 00 38 07"
// The tail covers fields 9 to 16. event_network takes CONN_TEXT, so the nested connection passes
// its own required check too.
#define DECISION_TAIL_TEXT                                                                    \
  "event_start_time: 9 event_network " CONN_TEXT " event_threat_id: 11 event_source_id: 12 " \
  "event_confidence: 13 event_severity: 14 event_impact: 15 event_type_id: 300"
// event_start_time is fixed32 field 9 (4d), and event_network is field 10 (52) framed 1a around
// CONN_HEX. Fields 11 to 15 are one-byte varints with tags 58 to 78. event_type_id is field 16,
// whose tag needs two bytes (80 01). Its value 300 = 2·128 + 44 is written ac 02: the low group
// 0x2c gains the continuation bit to become 0xac, and 2 follows.
#define DECISION_TAIL_HEX \
  "4d 09 00 00 00 52 1a " CONN_HEX " 58 0b 60 0c 68 0d 70 0e 78 0f 80 01 ac 02"
// Field number 8 places event_operation between event_id (7) and event_start_time (9), so the text
// and the bytes agree in order.
#define DECISION_TEXT DECISION_HEAD_TEXT " event_operation: BLOCK " DECISION_TAIL_TEXT
// BLOCK is 40 02 (field 8, value 2) and LOG is 40 01, as in UserActionIncompleteDecisionBody.
// Value 0 is undeclared, so DecisionOperationZero moves it to the unknown fields and reports
// event_operation missing.
#define DECISION_HEX DECISION_HEAD_HEX " 40 02 " DECISION_TAIL_HEX

// An analysed URL with its three required fields: 33 (0x21) bytes.
#define ANALYZED_URL_TEXT "{ timestamp: 1 connection " CONN_TEXT " url: 'x' }"
// Timestamp 1 as a varint (08 01), the connection as field 2 (12 1a plus 26 bytes) and url 'x' as
// field 3 (1a 01 78) add up to 2 + 28 + 3 = 33 = 0x21. That is the length behind 22 21 in
// MQAnalyzedIDSURL and 1a 21 in the oxhelm URL submission.
#define ANALYZED_URL_HEX "08 01 12 1a " CONN_HEX " 1a 01 78"

// Rows follow the shared file's layout. Required paths descend through set sub-messages and list
// indices, such as ids_alerts[0].timespan, but an absent sub-message is not checked:
// SensorMessageHeaderOnly reports nothing although heartbeat and every list are absent. utc_offset
// is zigzag-encoded: -1 becomes 1, 3600 becomes 7200 = 0x1c20 written a0 38, and -2147483648
// becomes 4294967295 written ff ff ff ff 0f. SensorMessageSameBytesAsHeartbeatEnvelope shows the
// two envelopes share the numbers used there.
const EncodeCase kEncode[] = {
    // Heartbeat: the explicit zero default of utc_offset is written once set.
    {"HeartbeatNegativeOffset", HEARTBEAT, "timestamp: 1 utc_offset: -1", "0d 01 00 00 00 10 01", ""},
    {"HeartbeatOffsetOneHour", HEARTBEAT, "timestamp: 1 utc_offset: 3600", "0d 01 00 00 00 10 a0 38", ""},
    {"HeartbeatOffsetMostNegative", HEARTBEAT, "timestamp: 1 utc_offset: -2147483648",
     "0d 01 00 00 00 10 ff ff ff ff 0f", ""},
    {"HeartbeatOffsetZeroSetIsWritten", HEARTBEAT, "timestamp: 1 utc_offset: 0", "0d 01 00 00 00 10 00", ""},
    {"HeartbeatOffsetUnsetIsAbsent", HEARTBEAT, "timestamp: 1", "0d 01 00 00 00", ""},
    {"HeartbeatWithoutTimestamp", HEARTBEAT, "utc_offset: 1", "10 02", "timestamp"},

    // Performance statistics.
    {"PerfStatWithoutValue", PERF "PerfStat", "type: 't' object: 'o' property: 'p'", "0a 01 74 12 01 6f 1a 01 70",
     "value"},
    {"PerfStatComplete", PERF "PerfStat", "value: '' property: '' object: '' type: ''", "0a 00 12 00 1a 00 22 00",
     ""},
    {"PerfStatsEntryWithoutValue", PERF "PerfStats",
     "timespan { timestamp_start: 1 } stats { type: '' object: '' property: '' }",
     "0a 05 0d 01 00 00 00 12 06 0a 00 12 00 1a 00", "stats[0].value"},
    {"PerfStatsWithoutTimespan", PERF "PerfStats", "stats { type: '' object: '' property: '' value: '' }",
     "12 08 0a 00 12 00 1a 00 22 00", "timespan"},
    {"PerfStatsTimespanWithoutStart", PERF "PerfStats", "timespan { timestamp_end: 2 }", "0a 05 15 02 00 00 00",
     "timespan.timestamp_start"},

    // Sensor statistics: counters have no required field; the tree does.
    {"SensorStatsAllInNumberOrder", STATS "SensorStats",
     "network_topology { use_autodetect: true num_clients: 0 } alerts_stats { num_test_dynip: 9 } "
     "queue_stats { dropped_netflows: 7 } dns_cache_stats { unsupported_requests: 3 } "
     "interface_stats { interface_name: 'eth0' } timespan { timestamp_start: 1 timestamp_end: 2 }",
     "0a 0a 0d 01 00 00 00 15 02 00 00 00 12 06 0a 04 65 74 68 30 1a 02 18 03 22 02 38 07 "
     "2a 02 48 09 32 04 10 00 18 01",
     ""},
    {"SensorStatsWithoutTimespan", STATS "SensorStats", "queue_stats { dropped_alerts: 1 }", "22 02 10 01",
     "timespan"},
    {"SensorStatsInterfaceWithoutName", STATS "SensorStats",
     "timespan { timestamp_start: 1 } interface_stats { capture_stats { total_packets: 4294967295 } }",
     "0a 05 0d 01 00 00 00 12 08 12 06 08 ff ff ff ff 0f", "interface_stats[0].interface_name"},
    {"SensorStatsRangeWithoutEnd", STATS "SensorStats",
     "timespan { timestamp_start: 1 } network_topology { network_range { start_address { type: V4 address: '' } } }",
     "0a 05 0d 01 00 00 00 32 08 0a 06 0a 04 08 04 12 00", "network_topology.network_range[0].end_address"},
    {"CaptureStatsEmpty", STATS "CaptureStats", "", "", ""},
    {"CaptureStatsLargestCounter", STATS "CaptureStats", "lib_num_dropped_by_interface: 4294967295",
     "30 ff ff ff ff 0f", ""},
    {"QueueStatsZeroSetIsWritten", STATS "QueueStats", "dropped_other: 0 dropped_heartbeats: 0", "08 00 30 00",
     ""},
    {"AlertsStatsLastCounter", STATS "AlertsStats", "num_test_dynip: 1 num_block_ip: 2", "08 02 48 01", ""},
    {"TopologyEmpty", STATS "NetworkTopology", "", "", ""},
    {"InterfaceStatsEmpty", STATS "InterfaceStats", "capture_stats {}", "12 00", "interface_name"},

    // User actions: bodies are independent of the type tag.
    {"UserActionNew", ACTION "UserAction", "", "", "user_action_type"},
    {"UserActionTypeOnly", ACTION "UserAction", "user_action_type: SRC_WHITELIST_ACTION", "08 01", ""},
    {"UserActionApplianceWithWhitelistBody", ACTION "UserAction",
     "user_action_type: APPLIANCE_ACTION src_whitelist_action {}", "08 03 12 00", ""},
    {"UserActionApplianceEncoding", ACTION "UserAction",
     "user_action_type: APPLIANCE_ACTION appliance_action { appliance_uuid: 'b' action_uuid: 'a' }",
     "08 03 22 06 0a 01 61 12 01 62", ""},
    {"UserActionIncompleteDecisionBody", ACTION "UserAction",
     "user_action_type: APPLIANCE_ACTION analyst_event_decision { " DECISION_HEAD_TEXT " event_operation: LOG }",
     "08 03 1a 11 " DECISION_HEAD_HEX " 40 01",
     "analyst_event_decision.event_start_time, analyst_event_decision.event_network, "
     "analyst_event_decision.event_threat_id, analyst_event_decision.event_source_id, "
     "analyst_event_decision.event_confidence, analyst_event_decision.event_severity, "
     "analyst_event_decision.event_impact, analyst_event_decision.event_type_id"},
    {"UserActionApplianceWithoutAppliance", ACTION "UserAction",
     "user_action_type: APPLIANCE_ACTION appliance_action { action_uuid: 'a' }", "08 03 22 03 0a 01 61",
     "appliance_action.appliance_uuid"},
    {"DecisionComplete", ACTION "AnalystEventDecision", DECISION_TEXT " entry: 'e'",
     "08 01 12 01 65 18 03 20 04 28 05 35 06 00 00 00 38 07 40 02 " DECISION_TAIL_HEX, ""},
    {"DecisionWithoutDstHost", ACTION "AnalystEventDecision",
     DECISION_HEAD_TEXT " event_operation: BLOCK event_start_time: 9 event_network { transport_protocol: TCP "
     "src_host " HOST_TEXT " } event_threat_id: 11 event_source_id: 12 event_confidence: 13 event_severity: 14 "
     "event_impact: 15 event_type_id: 300",
     DECISION_HEAD_HEX " 40 02 4d 09 00 00 00 52 0e 08 06 12 0a " HOST_HEX
     " 58 0b 60 0c 68 0d 70 0e 78 0f 80 01 ac 02",
     "event_network.dst_host"},
    {"DecisionOnlyEntry", ACTION "AnalystEventDecision", "entry: ''", "12 00",
     "analyst_event_decision_id, detector_id, decision_id, decision_threat_id, decision_last_modified, "
     "event_id, event_operation, event_start_time, event_network, event_threat_id, event_source_id, "
     "event_confidence, event_severity, event_impact, event_type_id"},
    // Declared as 2 then 1: named in that order, written in number order.
    {"ApplianceActionEmpty", ACTION "ApplianceAction", "", "", "appliance_uuid, action_uuid"},
    {"SrcWhitelistEmpty", ACTION "SrcWhitelistAction", "", "", ""},

    // Sensor-keyed envelopes.
    {"SensorMessageHeaderOnly", QUEUE "MQSensorMessage", HEADER_TEXT, HEADER_HEX, ""},
    {"HeartbeatEnvelopeEncoding", QUEUE "MQHeartbeat", HEADER_TEXT " heartbeat { timestamp: 1 }",
     HEADER_HEX " 2a 05 0d 01 00 00 00", ""},
    {"HeartbeatEnvelopeWithTime", QUEUE "MQHeartbeat",
     HEADER_TEXT " heartbeat { timestamp: 1 } utc_timestamp: 0x12345678",
     HEADER_HEX " 25 78 56 34 12 2a 05 0d 01 00 00 00", ""},
    {"SensorMessageSameBytesAsHeartbeatEnvelope", QUEUE "MQSensorMessage",
     HEADER_TEXT " heartbeat { timestamp: 1 } utc_timestamp: 0x12345678",
     HEADER_HEX " 25 78 56 34 12 2a 05 0d 01 00 00 00", ""},
    {"HeartbeatEnvelopeWithoutHeartbeat", QUEUE "MQHeartbeat", HEADER_TEXT, HEADER_HEX, "heartbeat"},
    {"SensorMessageHeartbeatWithoutTimestamp", QUEUE "MQSensorMessage", HEADER_TEXT " heartbeat { utc_offset: 0 }",
     HEADER_HEX " 2a 02 10 00", "heartbeat.timestamp"},
    {"SensorMessageIdsAlertWithoutTimespan", QUEUE "MQSensorMessage", HEADER_TEXT " ids_alerts { rule: 'r' }",
     HEADER_HEX " 5a 03 1a 01 72", "ids_alerts[0].timespan"},
    {"SensorMessageKindsInNumberOrder", QUEUE "MQSensorMessage",
     "cloud_asset { timestamp: 1 cloud_service_provider: '' asset_type: '' bson: '' } "
     "perf_stats { timespan { timestamp_start: 1 } } ids_event {} bad_dns { traffic: '' } pcap { traffic: '' } "
     "utc_timestamp: 2 host { hostname: 'h' } " HEADER_TEXT,
     SID_HEX " 12 03 0a 01 68 1a 08 " APP_BODY_HEX " 25 02 00 00 00 42 02 1a 00 4a 02 12 00 "
     "7a 07 0a 05 0d 01 00 00 00 a2 01 00 aa 01 08 08 01 12 00 1a 00 22 00",
     "ids_event[0].timestamp, ids_event[0].connection, ids_event[0].event_type, ids_event[0].bson"},
    {"SensorMessageNoHeader", QUEUE "MQSensorMessage", "host {}", "12 00", "sensor_id, application"},
    {"SensorStatsEnvelopeApplicationIsTwo", QUEUE "MQSensorStats", SID_TEXT " application " APP_TEXT " stats {}",
     SID_HEX " 12 08 " APP_BODY_HEX " 22 00", "stats.timespan"},
    {"AlertEnvelopeWithoutAlert", QUEUE "MQAlert", SID_TEXT " utc_timestamp: 1", SID_HEX " 1d 01 00 00 00",
     "application, alert"},
    {"PcapEnvelopeEncoding", QUEUE "MQPcap", SID_TEXT " log_pcap_id: 2 pcap { traffic: '' }",
     SID_HEX " 1a 02 1a 00 25 02 00 00 00", ""},
    {"AnalyzedUrlEnvelopeWithoutTool", QUEUE "MQAnalyzedIDSURL", SID_TEXT " analyzed_ids_url " ANALYZED_URL_TEXT,
     SID_HEX " 22 21 " ANALYZED_URL_HEX, ""},
    {"AnalyzedUrlEnvelopeToolWithoutVersion", QUEUE "MQAnalyzedIDSURL",
     SID_TEXT " analyzed_ids_url " ANALYZED_URL_TEXT " integration_tool { vendor_name: 'v' tool_name: 't' }",
     SID_HEX " 12 06 0a 01 76 12 01 74 22 21 " ANALYZED_URL_HEX, "integration_tool.tool_version"},
    {"DnsCollectionEmpty", QUEUE "MQPassiveDnsEntryCollection", SID_TEXT, SID_HEX, ""},
    {"DnsCollectionElementWithoutSensor", QUEUE "MQPassiveDnsEntryCollection",
     SID_TEXT " passive_dns_entries { passive_dns {} }", SID_HEX " 1a 02 1a 00",
     "passive_dns_entries[0].sensor_id"},
    {"DnsCollectionElementWithoutEntry", QUEUE "MQPassiveDnsEntryCollection",
     SID_TEXT " passive_dns_entries { " SID_TEXT " }", SID_HEX " 1a 08 " SID_HEX,
     "passive_dns_entries[0].passive_dns"},
    {"DnsSerializedCollectionEncoding", QUEUE "MQPassiveDnsSerializedEntryCollection",
     SID_TEXT " serialized_passive_dns_entries: '' serialized_passive_dns_entries: 'xy'",
     SID_HEX " 1a 00 1a 02 78 79", ""},
    {"FlowSerializedCollectionNotParsed", QUEUE "MQNetflowSerializedEntryCollection",
     "serialized_netflow_entries: '\\377'", "1a 01 ff", "sensor_id"},

    // Customer-keyed references.
    {"SiemEventEncoding", QUEUE "MQSIEMEvent", "user_id: 7 event_id: 5", "08 07 15 05 00 00 00", ""},
    {"SiemEventIndividual", QUEUE "MQSIEMEvent", "user_id: 7 event_id: 5 type: INDIVIDUAL",
     "08 07 15 05 00 00 00 20 04", ""},
    {"SiemEventWithoutEvent", QUEUE "MQSIEMEvent", "user_id: 7 event_start_time: 1", "08 07 1d 01 00 00 00",
     "event_id"},
    {"EventEncoding", QUEUE "MQEvent", "user_id: 7 event_id: 5 type: MAIL_URL is_client: true threat_id: 9",
     "08 07 15 05 00 00 00 38 03 50 01 58 09", ""},
    {"EventAllFieldsInNumberOrder", QUEUE "MQEvent",
     "threat_id: 0 is_client: false utc_timestamp_processed: 9 utc_timestamp: 8 type: MAIL_ATTACHMENT "
     "sensor_key_id: 6 access_key_id: 5 event_start_time: 4 source_id: 3 event_id: 2 user_id: 1",
     "08 01 15 02 00 00 00 1d 03 00 00 00 25 04 00 00 00 28 05 30 06 38 02 45 08 00 00 00 "
     "4d 09 00 00 00 50 00 58 00",
     ""},
    {"UserActionEnvelopeEncoding", QUEUE "MQUserAction",
     "user_id: 7 utc_timestamp: 1 user_action { user_action_type: SRC_WHITELIST_ACTION }",
     "08 07 25 01 00 00 00 2a 02 08 01", ""},
    {"UserActionEnvelopeWithoutTime", QUEUE "MQUserAction",
     "user_id: 7 user_action { user_action_type: SRC_WHITELIST_ACTION }", "08 07 2a 02 08 01", "utc_timestamp"},
    {"UserActionEnvelopeWithoutAction", QUEUE "MQUserAction", "user_id: 7 utc_timestamp: 1 sensor_key_id: 3",
     "08 07 18 03 25 01 00 00 00", "user_action"},
    {"UserActionEnvelopeDecisionIncomplete", QUEUE "MQUserAction",
     "user_id: 7 utc_timestamp: 1 user_action { user_action_type: ANALYST_EVENT_DECISION "
     "analyst_event_decision { analyst_event_decision_id: 1 } }",
     "08 07 25 01 00 00 00 2a 06 08 02 1a 02 08 01",
     "user_action.analyst_event_decision.detector_id, user_action.analyst_event_decision.decision_id, "
     "user_action.analyst_event_decision.decision_threat_id, "
     "user_action.analyst_event_decision.decision_last_modified, user_action.analyst_event_decision.event_id, "
     "user_action.analyst_event_decision.event_operation, user_action.analyst_event_decision.event_start_time, "
     "user_action.analyst_event_decision.event_network, user_action.analyst_event_decision.event_threat_id, "
     "user_action.analyst_event_decision.event_source_id, user_action.analyst_event_decision.event_confidence, "
     "user_action.analyst_event_decision.event_severity, user_action.analyst_event_decision.event_impact, "
     "user_action.analyst_event_decision.event_type_id"},
    {"MailMessageEncoding", QUEUE "MQMailMessage", "user_id: 1 mail_message_id: 300 timestamp: 1",
     "08 01 10 ac 02 1d 01 00 00 00", ""},
    {"MailMessageEmpty", QUEUE "MQMailMessage", "", "", "user_id, mail_message_id, timestamp"},
    {"MailMessageWithoutTimestamp", QUEUE "MQMailMessage", "user_id: 1 mail_message_id: 0", "08 01 10 00",
     "timestamp"},

    // Upload batch: the header, then every record's own requirements.
    {"UploadEmpty", UPLOAD, "", "", "sensor_id, application"},
    {"UploadHeaderOnly", UPLOAD, HEADER_TEXT, HEADER_HEX, ""},
    {"UploadOnlyHeartbeat", UPLOAD, "heartbeats { timestamp: 1 }", "22 05 0d 01 00 00 00",
     "sensor_id, application"},
    {"UploadHostAddressWithoutAddress", UPLOAD, HEADER_TEXT " host { internal_address { type: V4 } }",
     SID_HEX " 12 04 12 02 08 04 1a 08 " APP_BODY_HEX, "host.internal_address.address"},
    {"UploadHeartbeatWithoutTimestamp", UPLOAD, HEADER_TEXT " heartbeats { utc_offset: 1 }",
     HEADER_HEX " 22 02 10 02", "heartbeats[0].timestamp"},
    {"UploadPerfStatWithoutValue", UPLOAD,
     HEADER_TEXT " perf_stats { timespan { timestamp_start: 1 } stats { type: '' object: '' property: '' } }",
     HEADER_HEX " 7a 0f 0a 05 0d 01 00 00 00 12 06 0a 00 12 00 1a 00", "perf_stats.stats[0].value"},
    {"UploadApplicationWithoutBuild", UPLOAD,
     SID_TEXT " application { tool: 1 tool_version_major: 0 tool_version_minor: 0 }",
     SID_HEX " 1a 06 08 01 10 00 18 00", "application.tool_version_build"},
    // One empty element in every list: each list's own check is reached.
    {"UploadEveryListChecked", UPLOAD,
     "monitored_host {} cloud_asset {} ids_event {} ids_krb {} ids_smb {} ids_tls {} host_identifiers {} "
     "netflows {} analyzed_ids_urls {} client_ids {} perf_stats {} mail_attachments {} mail_urls {} "
     "ids_downloads {} ids_alerts {} ids_urls {} passive_dns {} bad_dns {} pcaps {} stats {} alerts {} "
     "heartbeats {} host {} " HEADER_TEXT,
     SID_HEX " 12 00 1a 08 " APP_BODY_HEX " 22 00 2a 00 32 00 3a 00 42 00 4a 00 52 00 5a 00 62 00 6a 00 72 00 "
     "7a 00 82 01 00 8a 01 00 92 01 00 9a 01 00 a2 01 00 aa 01 00 b2 01 00 ba 01 00 c2 01 00 ca 01 00",
     "heartbeats[0].timestamp, alerts[0].type, alerts[0].action, alerts[0].timespan, alerts[0].connection, "
     "stats[0].timespan, pcaps[0].traffic, bad_dns[0].traffic, ids_urls[0].timespan, ids_urls[0].request, "
     "ids_alerts[0].timespan, ids_downloads[0].timestamp, ids_downloads[0].hash_type, ids_downloads[0].hash, "
     "mail_urls[0].message, mail_attachments[0].message, perf_stats.timespan, client_ids[0].user_agent, "
     "client_ids[0].client, analyzed_ids_urls[0].timestamp, analyzed_ids_urls[0].connection, "
     "analyzed_ids_urls[0].url, netflows[0].connection, netflows[0].tos, netflows[0].timespan, "
     "host_identifiers[0].hostname, host_identifiers[0].operation_type, host_identifiers[0].ip_address, "
     "host_identifiers[0].timespan, ids_tls[0].timestamp, ids_tls[0].connection, ids_smb[0].timestamp, "
     "ids_smb[0].connection, ids_krb[0].timestamp, ids_krb[0].connection, ids_event[0].timestamp, "
     "ids_event[0].connection, ids_event[0].event_type, ids_event[0].bson, cloud_asset[0].timestamp, "
     "cloud_asset[0].cloud_service_provider, cloud_asset[0].asset_type, cloud_asset[0].bson, "
     "monitored_host[0].ip, monitored_host[0].source, monitored_host[0].first_seen, "
     "monitored_host[0].last_seen"},

    // Upstream submissions.
    {"SubmissionNoMember", SHED "ZQShedSubmission", SHED_APP_TEXT, SHED_APP_HEX, ""},
    {"SubmissionEmptyRumoWritten", SHED "ZQShedSubmission", SHED_APP_TEXT " rumo_submission {}",
     SHED_APP_HEX " 12 00", ""},
    {"SubmissionCrashdumpEncoding", SHED "ZQShedSubmission", SHED_APP_TEXT " " CRASH_TEXT,
     SHED_APP_HEX " " CRASH_HEX, ""},
    {"SubmissionWithoutApplication", SHED "ZQShedSubmission", "oxhelm_submission {}", "1a 00", "application"},
    {"SubmissionApplicationWithoutBuild", SHED "ZQShedSubmission",
     "application { tool: 1 tool_version_major: 2 tool_version_minor: 3 }", "0a 06 08 01 10 02 18 03",
     "application.tool_version_build"},
    {"SubmissionCrashdumpWithoutTimestamp", SHED "ZQShedSubmission",
     SHED_APP_TEXT " crashdump_submission { id { uuid: 'u' } filename: 'f' dump_content: '' }",
     SHED_APP_HEX " 22 0a 0a 03 0a 01 75 1a 01 66 22 00", "crashdump_submission.timestamp"},
    {"SubmissionCarriesUploadBatch", SHED "ZQShedSubmission",
     SHED_APP_TEXT " rumo_submission { sensoruploads { id { uuid: 'u' } sensorupload { " HEADER_TEXT
     " heartbeats { timestamp: 1 } } } }",
     SHED_APP_HEX " 12 22 0a 20 0a 03 0a 01 75 12 19 " HEADER_HEX " 22 05 0d 01 00 00 00", ""},
    {"SubmissionUploadBatchWithoutApplication", SHED "ZQShedSubmission",
     SHED_APP_TEXT " rumo_submission { sensoruploads { id { uuid: 'u' } sensorupload { " SID_TEXT " } } }",
     SHED_APP_HEX " 12 11 0a 0f 0a 03 0a 01 75 12 08 " SID_HEX,
     "rumo_submission.sensoruploads[0].sensorupload.application"},
    {"SubmissionUploadHeartbeatWithoutTimestamp", SHED "ZQShedSubmission",
     SHED_APP_TEXT " rumo_submission { sensoruploads { id { uuid: 'u' } sensorupload { " HEADER_TEXT
     " heartbeats {} } } }",
     SHED_APP_HEX " 12 1d 0a 1b 0a 03 0a 01 75 12 14 " HEADER_HEX " 22 00",
     "rumo_submission.sensoruploads[0].sensorupload.heartbeats[0].timestamp"},
    {"SubmissionSessionBatchWithoutKey", SHED "ZQShedSubmission",
     SHED_APP_TEXT " rumo_submission { sessionevents { id { uuid: 'u' } sessionevents {} } }",
     SHED_APP_HEX " 12 09 12 07 0a 03 0a 01 75 12 00", "rumo_submission.sessionevents[0].sessionevents.key"},
    {"SubmissionFileDownloadIncomplete", SHED "ZQShedSubmission",
     SHED_APP_TEXT " oxhelm_submission { files { id { uuid: 'u' } file_content: '' ids_download { timestamp: 1 } } }",
     SHED_APP_HEX " 1a 0d 0a 0b 0a 03 0a 01 75 12 00 1a 02 08 01",
     "oxhelm_submission.files[0].ids_download.hash_type, oxhelm_submission.files[0].ids_download.hash"},
    {"SubmissionUrlIdWithoutUuid", SHED "ZQShedSubmission", SHED_APP_TEXT " oxhelm_submission { urls { id {} url: '' } }",
     SHED_APP_HEX " 1a 06 12 04 0a 00 12 00", "oxhelm_submission.urls[0].id.uuid"},
    {"RumoEmpty", SHED "ZQShedRumoSubmission", "", "", ""},
    {"OxhelmEmpty", SHED "ZQShedOxhelmSubmission", "", "", ""},
    {"CrashdumpEmpty", SHED "ZQShedCrashdumpSubmission", "", "", "id, timestamp, filename, dump_content"},
    {"FileScoreMinusOne", SHED "ZQShedOxhelmFileSubmission", "id { uuid: '' } file_content: '' full_report_score: -1",
     "0a 02 0a 00 12 00 b0 01 01", ""},
    {"FileScoreMostNegative", SHED "ZQShedOxhelmFileSubmission", "full_report_score: -2147483648",
     "b0 01 ff ff ff ff 0f", "id, file_content"},
    {"FileAllScalarsInNumberOrder", SHED "ZQShedOxhelmFileSubmission",
     "full_report_score: 64 delete_after_analysis: true password: 'w' protocol: 'p' is_download: true "
     "client_port: 443 client_ip: 'c' server_port: 443 server_ip: 's' download_request: 'r' "
     "download_referer: 'f' download_agent: 'a' download_path: '/' download_host: 'h' sha256_hash: '3' "
     "sha1_hash: '2' md5_hash: '1' filename: 'n' file_content: 'x' id { uuid: 'u' }",
     "0a 03 0a 01 75 12 01 78 2a 01 6e 32 01 31 3a 01 32 42 01 33 4a 01 68 52 01 2f 5a 01 61 62 01 66 "
     "6a 01 72 72 01 73 7d bb 01 00 00 82 01 01 63 8d 01 bb 01 00 00 90 01 01 9a 01 01 70 a2 01 01 77 "
     "a8 01 01 b0 01 80 01",
     ""},
    {"FileAnalyzedUrlChecked", SHED "ZQShedOxhelmFileSubmission",
     "id { uuid: '' } file_content: '' analyzed_ids_url { url: '' }", "0a 02 0a 00 12 00 22 02 1a 00",
     "analyzed_ids_url.timestamp, analyzed_ids_url.connection"},
    {"UrlScoreMinusOne", SHED "ZQShedOxhelmUrlSubmission", "id { uuid: '' } url: '' full_report_score: -1",
     "0a 02 0a 00 12 00 30 01", ""},
    {"UrlAllFieldsInNumberOrder", SHED "ZQShedOxhelmUrlSubmission",
     "full_report_score: 1 user_agent: 'a' referer: 'r' analyzed_ids_url " ANALYZED_URL_TEXT " url: 'x' id { uuid: 'u' }",
     "0a 03 0a 01 75 12 01 78 1a 21 " ANALYZED_URL_HEX " 22 01 72 2a 01 61 30 02", ""},
    {"UrlWithoutUrl", SHED "ZQShedOxhelmUrlSubmission", "id { uuid: 'u' }", "0a 03 0a 01 75", "url"},
};

// Each kEncode array sits in an unnamed namespace, so the two arrays of the same name have
// internal linkage and do not collide at link time. The UploadRecords prefix keeps the generated
// test names apart.
INSTANTIATE_TEST_SUITE_P(UploadRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Same layout as the shared decode rows. A field whose wire type differs from its declaration is
// kept as unknown rather than failing the parse. HeartbeatTimestampAsVarint sends fixed32 field 1
// as varint 08 01, so timestamp stays unset and 08 01 is written after utc_offset. In
// SensorMessageBatchHeartbeatIsUnknown, the batch's field 4 is a length-delimited heartbeat list
// while the envelope's field 4 is a fixed32 timestamp, so 22 05 … lands among the unknown fields.
const DecodeCase kDecode[] = {
    // Status records.
    {"HeartbeatTimestampAsVarint", HEARTBEAT, "08 01 10 00", true, "utc_offset: 0", "10 00 08 01", "timestamp"},
    {"HeartbeatPlainVarintOffsetIsZigzag", HEARTBEAT, "0d 00 00 00 00 10 01", true,
     "timestamp: 0 utc_offset: -1", nullptr, ""},
    {"HeartbeatTruncatedTimestamp", HEARTBEAT, "0d 01 00 00", false, "", nullptr, ""},
    {"TopologyAutodetectAnyNonzero", STATS "NetworkTopology", "18 02", true, "use_autodetect: true", "18 01", ""},
    {"TopologyWideCounterKeepsLow32Bits", STATS "NetworkTopology", "10 85 80 80 80 10", true, "num_clients: 5",
     "10 05", ""},
    {"SensorStatsUnknownAfterKnown", STATS "SensorStats", "38 01 0a 05 0d 01 00 00 00", true,
     "timespan { timestamp_start: 1 }", "0a 05 0d 01 00 00 00 38 01", ""},
    {"SensorStatsRangeRunsPastTopology", STATS "SensorStats", "32 02 0a 05 0a", false, "", nullptr, ""},
    {"PerfStatsEntryEndGroup", PERF "PerfStats", "12 01 0c", false, "", nullptr, ""},

    // User actions: closed enums keep undeclared numbers as unknown fields.
    {"UserActionTypeFour", ACTION "UserAction", "08 04 12 00", true, "src_whitelist_action {}", "12 00 08 04",
     "user_action_type"},
    {"UserActionTypeFourAfterValidType", ACTION "UserAction", "08 02 08 04", true,
     "user_action_type: ANALYST_EVENT_DECISION", nullptr, ""},
    {"DecisionOperationZero", ACTION "AnalystEventDecision", DECISION_HEAD_HEX " 40 00 " DECISION_TAIL_HEX, true,
     DECISION_HEAD_TEXT " " DECISION_TAIL_TEXT, DECISION_HEAD_HEX " " DECISION_TAIL_HEX " 40 00",
     "event_operation"},
    {"DecisionNetworkHostPastLimit", ACTION "AnalystEventDecision", "52 02 12 05 0a", false, "", nullptr, ""},

    // Envelopes: a batch's field 4 is not the envelope's timestamp.
    {"SensorMessageBatchHeartbeatIsUnknown", QUEUE "MQSensorMessage",
     SID_HEX " 22 05 0d 01 00 00 00 1a 08 " APP_BODY_HEX, true, HEADER_TEXT,
     HEADER_HEX " 22 05 0d 01 00 00 00", ""},
    {"SensorMessageFieldAboveRangeKept", QUEUE "MQSensorMessage", "b2 01 01 78 " HEADER_HEX, true, HEADER_TEXT,
     HEADER_HEX " b2 01 01 78", ""},
    {"HeartbeatEnvelopeAsSensorMessage", QUEUE "MQSensorMessage", HEADER_HEX " 25 78 56 34 12 2a 05 0d 01 00 00 00",
     true, HEADER_TEXT " utc_timestamp: 0x12345678 heartbeat { timestamp: 1 }", nullptr, ""},
    {"SensorMessageSecondAlertMerges", QUEUE "MQSensorMessage", "32 02 40 01 32 02 30 02", true,
     "alert { detector_id: 1 occurrences: 2 }", "32 04 30 02 40 01",
     "sensor_id, application, alert.type, alert.action, alert.timespan, alert.connection"},
    {"SerializedEntriesEmptyFirst", QUEUE "MQPassiveDnsSerializedEntryCollection", SID_HEX " 1a 00 1a 02 78 79",
     true, SID_TEXT " serialized_passive_dns_entries: ['', 'xy']", nullptr, ""},
    {"PcapTruncatedLogId", QUEUE "MQPcap", "25 02 00", false, "", nullptr, ""},
    {"HeartbeatEnvelopeNestedPastLimit", QUEUE "MQHeartbeat", "2a 05 0d 01 00", false, "", nullptr, ""},

    // Customer-keyed references.
    {"SiemEventTypeOne", QUEUE "MQSIEMEvent", "08 07 15 05 00 00 00 20 01", true, "user_id: 7 event_id: 5", nullptr,
     ""},
    {"SiemEventTypeZero", QUEUE "MQSIEMEvent", "20 00 08 07 15 05 00 00 00", true, "user_id: 7 event_id: 5",
     "08 07 15 05 00 00 00 20 00", ""},
    {"SiemEventAsEvent", QUEUE "MQEvent", "08 07 15 05 00 00 00 1d 09 00 00 00 20 03", true,
     "user_id: 7 event_id: 5 source_id: 9", nullptr, ""},
    {"EventTypeFiveKeepsEarlierType", QUEUE "MQEvent", "08 07 15 05 00 00 00 38 03 38 05", true,
     "user_id: 7 event_id: 5 type: MAIL_URL", nullptr, ""},
    {"MailMessageWideIdKeepsLow32Bits", QUEUE "MQMailMessage", "10 85 80 80 80 10", true, "mail_message_id: 5",
     "10 05", "user_id, timestamp"},
    {"UserActionEnvelopeBodyPastLimit", QUEUE "MQUserAction", "2a 04 08 01", false, "", nullptr, ""},

    // Upload batch.
    {"UploadEmptyHeartbeat", UPLOAD, "22 00", true, "heartbeats {}", nullptr,
     "sensor_id, application, heartbeats[0].timestamp"},
    {"UploadHeartbeatsAsVarint", UPLOAD, "20 01", true, "", nullptr, "sensor_id, application"},
    {"UploadFieldTwentySixWrittenLast", UPLOAD, "d2 01 01 78 " HEADER_HEX, true, HEADER_TEXT,
     HEADER_HEX " d2 01 01 78", ""},
    {"UploadSensorIdTwice", UPLOAD, SID_HEX " 0a 05 12 01 63 18 07 1a 08 " APP_BODY_HEX, true,
     "sensor_id { access_key: 'a' sensor_key: 'c' access_key_id: 7 } application " APP_TEXT,
     "0a 08 0a 01 61 12 01 63 18 07 1a 08 " APP_BODY_HEX, ""},
    {"UploadPerfStatsBetweenMailAndClients", UPLOAD, "82 01 00 7a 00 72 00", true,
     "mail_attachments {} perf_stats {} client_ids {}", "72 00 7a 00 82 01 00",
     "sensor_id, application, mail_attachments[0].message, perf_stats.timespan, client_ids[0].user_agent, "
     "client_ids[0].client"},
    {"UploadHeartbeatTruncated", UPLOAD, "22 05 0d 01", false, "", nullptr, ""},
    {"UploadHeartbeatEndGroup", UPLOAD, "22 01 0c", false, "", nullptr, ""},
    {"UploadSensorIdPastLimit", UPLOAD, "0a 02 0a 05 61", false, "", nullptr, ""},

    // Submissions: the last oneof member on the wire wins; one member merges.
    {"SubmissionRumoThenCrashdump", SHED "ZQShedSubmission",
     SHED_APP_HEX " 12 07 0a 05 0a 03 0a 01 75 " CRASH_HEX, true, SHED_APP_TEXT " " CRASH_TEXT,
     SHED_APP_HEX " " CRASH_HEX, ""},
    {"SubmissionCrashdumpThenEmptyRumo", SHED "ZQShedSubmission", CRASH_HEX " 12 00 " SHED_APP_HEX, true,
     SHED_APP_TEXT " rumo_submission {}", SHED_APP_HEX " 12 00", ""},
    {"SubmissionTwoRumoMembersMerge", SHED "ZQShedSubmission",
     SHED_APP_HEX " 12 07 0a 05 0a 03 0a 01 75 12 07 0a 05 0a 03 0a 01 76", true,
     SHED_APP_TEXT " rumo_submission { sensoruploads { id { uuid: 'u' } } sensoruploads { id { uuid: 'v' } } }",
     SHED_APP_HEX " 12 0e 0a 05 0a 03 0a 01 75 0a 05 0a 03 0a 01 76",
     "rumo_submission.sensoruploads[0].sensorupload, rumo_submission.sensoruploads[1].sensorupload"},
    {"SubmissionTwoCrashdumpsMerge", SHED "ZQShedSubmission",
     "22 0a 0a 03 0a 01 75 12 01 74 1a 00 22 06 1a 01 66 22 01 64 " SHED_APP_HEX, true,
     SHED_APP_TEXT " " CRASH_TEXT, SHED_APP_HEX " " CRASH_HEX, ""},
    {"SubmissionMemberAsVarintIsUnknown", SHED "ZQShedSubmission", SHED_APP_HEX " 12 00 20 01", true,
     SHED_APP_TEXT " rumo_submission {}", nullptr, ""},
    {"SubmissionUploadBatchTruncated", SHED "ZQShedSubmission", "12 06 0a 04 12 02 22 05", false, "", nullptr,
     ""},
    {"SubmissionCrashdumpPastLimit", SHED "ZQShedSubmission", "22 04 0a 05 0a 03", false, "", nullptr, ""},
    {"FileScorePlainOneIsMinusOne", SHED "ZQShedOxhelmFileSubmission", "b0 01 01", true, "full_report_score: -1",
     nullptr, "id, file_content"},
    {"FileUnknownFieldWrittenLast", SHED "ZQShedOxhelmFileSubmission", "b8 01 05 0a 02 0a 00 12 00", true,
     "id { uuid: '' } file_content: ''", "0a 02 0a 00 12 00 b8 01 05", ""},
    {"FileBoolAnyNonzero", SHED "ZQShedOxhelmFileSubmission", "90 01 05 a8 01 00", true,
     "is_download: true delete_after_analysis: false", "90 01 01 a8 01 00", "id, file_content"},
};

// A fault deep inside nested messages still fails the whole parse. SubmissionUploadBatchTruncated
// frames rumo, an upload entry, the batch and a heartbeat (12 06, 0a 04, 12 02, 22 05), and the
// innermost length runs past the bytes its enclosing message has left.
INSTANTIATE_TEST_SUITE_P(UploadRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// #message and #field stringize the arguments. COUNTER(QueueStats, dropped_netflows) expands to
// the name "QueueStats_dropped_netflows", the type STATS "QueueStats", the field
// "dropped_netflows", a default of 0 and the stated-default flag. Both arguments must be bare
// identifiers, since the message is also joined to the STATS prefix.
#define COUNTER(message, field) {#message "_" #field, STATS #message, #field, "0", true}

// Fields with a stated zero default sit beside fields whose zero is implied. Both kinds read 0 or
// false when unset, so only the final flag tells them apart. A stated default does not stop output
// once the field is set: HeartbeatOffsetZeroSetIsWritten writes 10 00.
const DefaultCase kDefaults[] = {
    // Explicit zero defaults and the implied ones beside them.
    {"HeartbeatUtcOffset", HEARTBEAT, "utc_offset", "0", true},
    {"HeartbeatTimestamp", HEARTBEAT, "timestamp", "0", false},
    COUNTER(DNSCacheStats, total_requests),
    COUNTER(QueueStats, dropped_netflows),
    COUNTER(AlertsStats, num_test_dynip),
    COUNTER(CaptureStats, lib_num_dropped_by_interface),
    COUNTER(NetworkTopology, num_clients),
    {"TopologyAutodetect", STATS "NetworkTopology", "use_autodetect", "false", false},
    {"InterfaceName", STATS "InterfaceStats", "interface_name", "\"\"", false},
    {"PerfStatValue", PERF "PerfStat", "value", "\"\"", false},
    // Enum fields read their enum's first declared value, none has an explicit default.
    {"UserActionType", ACTION "UserAction", "user_action_type", "SRC_WHITELIST_ACTION", false},
    {"DecisionOperation", ACTION "AnalystEventDecision", "event_operation", "LOG", false},
    {"SiemEventType", QUEUE "MQSIEMEvent", "type", "MAIL_ATTACHMENT", false},
    {"EventType", QUEUE "MQEvent", "type", "MAIL_ATTACHMENT", false},
    {"EventIsClient", QUEUE "MQEvent", "is_client", "false", false},
    {"PcapLogId", QUEUE "MQPcap", "log_pcap_id", "0", false},
    {"SensorMessageUtcTimestamp", QUEUE "MQSensorMessage", "utc_timestamp", "0", false},
    {"FileScore", SHED "ZQShedOxhelmFileSubmission", "full_report_score", "0", false},
    {"FileServerPort", SHED "ZQShedOxhelmFileSubmission", "server_port", "0", false},
};

// String defaults are given as the quoted text "" so that the expected value is an empty quoted
// string rather than no text at all.
INSTANTIATE_TEST_SUITE_P(UploadRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Each row gives the name, the type, the destination text, the source text and the expected text
// after the source is merged in. Set source scalars overwrite, even with zero. Repeated fields
// append, and singular sub-messages merge field by field. For the submission oneof, the same
// member merges, a different member replaces the held one even when empty, and a source with no
// member leaves it in place.
const MergeCase kMerges[] = {
    {"HeartbeatOffsetZeroOverwrites", HEARTBEAT, "timestamp: 1 utc_offset: 60", "utc_offset: 0",
     "timestamp: 1 utc_offset: 0"},
    {"UserActionTypeFromSourceBodiesFromBoth", ACTION "UserAction",
     "user_action_type: SRC_WHITELIST_ACTION src_whitelist_action { src_ip_range_whitelist_uuid: 'w' }",
     "user_action_type: APPLIANCE_ACTION appliance_action { action_uuid: 'a' }",
     "user_action_type: APPLIANCE_ACTION src_whitelist_action { src_ip_range_whitelist_uuid: 'w' } "
     "appliance_action { action_uuid: 'a' }"},
    {"SensorMessageAlertsMergeListsAppend", QUEUE "MQSensorMessage",
     "alert { detector_id: 1 } ids_alerts { rule: 'a' } utc_timestamp: 3",
     "alert { occurrences: 2 } ids_alerts { rule: 'b' }",
     "alert { detector_id: 1 occurrences: 2 } ids_alerts { rule: 'a' } ids_alerts { rule: 'b' } utc_timestamp: 3"},
    {"UploadListsAppendPerfStatsMerge", UPLOAD,
     "heartbeats { timestamp: 1 } perf_stats { stats { type: 'a' } }",
     "heartbeats { timestamp: 2 } perf_stats { timespan { timestamp_start: 5 } stats { type: 'b' } }",
     "heartbeats { timestamp: 1 } heartbeats { timestamp: 2 } "
     "perf_stats { timespan { timestamp_start: 5 } stats { type: 'a' } stats { type: 'b' } }"},
    {"SubmissionSameMemberMerges", SHED "ZQShedSubmission",
     "rumo_submission { sensoruploads { id { uuid: 'a' } } }",
     "application { tool: 2 } rumo_submission { sessionevents { id { uuid: 'b' } } }",
     "application { tool: 2 } rumo_submission { sensoruploads { id { uuid: 'a' } } "
     "sessionevents { id { uuid: 'b' } } }"},
    {"SubmissionOtherMemberReplaces", SHED "ZQShedSubmission",
     "application { tool: 1 } rumo_submission { sensoruploads { id { uuid: 'a' } } }",
     "crashdump_submission { filename: 'f' }", "application { tool: 1 } crashdump_submission { filename: 'f' }"},
    {"SubmissionEmptyMemberReplaces", SHED "ZQShedSubmission", CRASH_TEXT, "oxhelm_submission {}",
     "oxhelm_submission {}"},
    {"SubmissionUnsetSourceKeepsMember", SHED "ZQShedSubmission",
     "application { tool: 1 } oxhelm_submission { urls { url: 'x' } }", "application { tool_version_build: 4 }",
     "application { tool: 1 tool_version_build: 4 } oxhelm_submission { urls { url: 'x' } }"},
};

// MergeTest instances, one per kMerges row, under the UploadRecords prefix.
INSTANTIATE_TEST_SUITE_P(UploadRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

namespace shed = appliance_protocol::sensor::zqshed;

// Clear deletes the held member; the application object is kept.
TEST(SubmissionOneof, ClearDeletesTheMemberAndKeepsTheApplication) {
  // A default-constructed submission holds no oneof member until the parse below fills it.
  shed::ZQShedSubmission submission;
  // FromHex turns the spaced hex text into bytes. The input is a complete application followed by
  // a complete crash dump, so ParseFromString, which also checks required fields, succeeds.
  ASSERT_TRUE(submission.ParseFromString(FromHex(SHED_APP_HEX " " CRASH_HEX)));
  // submission_case() reports the held member, here crashdump_submission, which travelled as field
  // 4.
  ASSERT_EQ(submission.submission_case(), shed::ZQShedSubmission::kCrashdumpSubmission);
  // The application's address is kept so the lines below can show that Clear empties this object
  // in place.
  const auto* application = &submission.application();

  // Clear resets the whole message: the oneof member is released, while the application object
  // stays allocated with its fields cleared.
  submission.Clear();
  // With the member gone, the case returns to SUBMISSION_NOT_SET.
  EXPECT_EQ(submission.submission_case(), shed::ZQShedSubmission::SUBMISSION_NOT_SET);
  EXPECT_FALSE(submission.has_crashdump_submission());
  // Reading an unset message member returns the shared default instance, so the check compares
  // addresses.
  EXPECT_EQ(&submission.crashdump_submission(), &shed::ZQShedCrashdumpSubmission::default_instance());
  // Presence is tracked apart from the allocation: the object still exists, yet has_application is
  // false.
  EXPECT_FALSE(submission.has_application());
  // Nothing is set, so even the partial serializer, which skips required checks, produces zero
  // bytes.
  EXPECT_EQ(submission.SerializePartialAsString(), "");
  // mutable_application returns the very object captured before Clear, so it was kept rather than
  // reallocated.
  EXPECT_EQ(submission.mutable_application(), application);
  // The kept object's own fields were cleared too, so tool no longer reads as set.
  EXPECT_FALSE(application->has_tool());
}

// The check looks only at the held member: replacing an incomplete crash dump
// by an empty oxhelm member makes the submission initialised.
TEST(SubmissionOneof, RequiredCheckFollowsTheHeldMember) {
  // A fresh submission, to show how the required check follows the held member.
  shed::ZQShedSubmission submission;
  // 22 00 is member 4 with an empty body, a crash dump missing all four required fields.
  // ParsePartialFromString skips the required check, so this parse succeeds where ParseFromString
  // would fail.
  ASSERT_TRUE(submission.ParsePartialFromString(FromHex(SHED_APP_HEX " 22 00")));
  // Each missing field is reported as a path under the held member's name, comma-separated, in the
  // crash dump's field order.
  EXPECT_EQ(submission.InitializationErrorString(),
            "crashdump_submission.id, crashdump_submission.timestamp, crashdump_submission.filename, "
            "crashdump_submission.dump_content");
  // Taking the mutable oxhelm member switches the oneof. The incomplete crash dump is dropped and
  // an empty oxhelm member is held, and that member needs nothing itself (OxhelmEmpty).
  submission.mutable_oxhelm_submission();
  // Only the held member is checked, so the submission now counts as initialised.
  EXPECT_TRUE(submission.IsInitialized());
  // Both sides pass through ToHex, so a mismatch prints as readable hex. The empty member still
  // appears as 1a 00 because a set sub-message is written even with no fields.
  EXPECT_EQ(ToHex(submission.SerializeAsString()), ToHex(FromHex(SHED_APP_HEX " 1a 00")));
  // clear_submission drops only the oneof member; the application stays set.
  submission.clear_submission();
  EXPECT_EQ(submission.submission_case(), shed::ZQShedSubmission::SUBMISSION_NOT_SET);
  // Only the application's ten bytes remain.
  EXPECT_EQ(ToHex(submission.SerializeAsString()), ToHex(FromHex(SHED_APP_HEX)));
}

}  // namespace
}  // namespace wire_cases
