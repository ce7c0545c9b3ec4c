// Encodings of the intelligence pipeline's proto3 records: values written
// only when not zero, open enums, packed lists read in either form, the
// union's one member, the string-keyed maps, Any and Struct payloads, and
// unknown fields kept. Flow records and attribute lists are checked in both
// generations, which share one wire format.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Each full type name below is one string literal built by concatenation: a package macro followed
// by a quoted message name joins with nothing in between. So CORE "UuidMsg" reaches the test as
// INTEL, then core.v1., then UuidMsg. The trailing dot in every prefix is therefore needed, or the
// package and message names would run together. Because CORE, NTA and V1 all expand INTEL first,
// changing this one literal moves every row in every table.
#define INTEL "appliance_protocol.qoz_vesk.tavrel.qoz.intelligence."
// Core types sit one package below INTEL, and this macro nests INTEL rather than repeating the
// prefix. Rows under it show that a held sub-message is written even when all its fields are zero.
// In ComputeHeldZeroUuidWritten, compute_id is field 3, length-delimited, so its tag is (3 << 3) |
// 2 = 0x1a. A zero length 00 follows, because both UUID halves are zero and neither is written.
#define CORE INTEL "core.v1."
// Detector-side value types, maps, events and alerts use this prefix, and each such row covers one
// generation only. Trace of FlowDstPort: dst_port is field 3 varint, so the tag is 0x18. 443 =
// 0x1bb splits into its low seven bits 0x3b, written with the continuation bit as bb, and the
// remaining 0x03, giving 18 bb 03.
#define NTA INTEL "nta.v1."
// This is the versioned generation. FlowRecordMsg, L7AttributeMsg and PubSubMsg rows that must
// hold in both generations pair INTEL with V1 through the BOTH macros, so the two full names
// differ only by this package suffix. TopicMsg, BrokerMsg and PubSubNotificationMsg rows use V1
// alone, while ProcessHashMsg rows use INTEL alone.
#define V1 INTEL "pubsub.v1."

// One row per generation for the records that share their wire format.
#define BOTH(name, type, text, hex) \
  {#name "Unversioned", INTEL type, text, hex, ""}, {#name "V1", V1 type, text, hex, ""}
// As in BOTH, #name stringizes a bare identifier and the suffix literal is joined to it. For
// example, BOTH_DECODE(L7EmptyRun, ...) yields the rows L7EmptyRunUnversioned and L7EmptyRunV1.
// The input hex, parses flag, expected text and expected output are passed unchanged to both rows,
// so a nullptr output stays nullptr in each. The closing empty string fills the last DecodeCase
// member, just as the hand-written rows do.
#define BOTH_DECODE(name, type, input, parses, known, output) \
  {#name "Unversioned", INTEL type, input, parses, known, output, ""}, \
  {#name "V1", V1 type, input, parses, known, output, ""}
// MergeCase rows have five members with no trailing empty string, so this macro does not append
// one, unlike BOTH and BOTH_DECODE. The target, source and expected text go verbatim into both
// rows. Every field named in that text must therefore parse under the same name in both
// generations' FlowRecordMsg.
#define BOTH_MERGE(name, type, into, from, expected) \
  {#name "Unversioned", INTEL type, into, from, expected}, {#name "V1", V1 type, into, from, expected}

// These are the eight bytes of an IEEE 754 double as written for fixed64 and packed double fields,
// least significant byte first. The exponent bits of 1.0 therefore land in the last two bytes as
// f0 3f. A packed run of n doubles is 8n bytes long, so ListNumberPacked has length 08 and
// two-element runs have length 10.
#define ONE_DOUBLE "00 00 00 00 00 00 f0 3f"   // 1.0
// The layout is the same as ONE_DOUBLE. 2.0 raises the exponent by one, which turns the last two
// bytes into 00 40. EvidenceTwoValuesInOneEntryMerge puts it after ONE_DOUBLE to show that merged
// list elements keep the order in which they were read.
#define TWO_DOUBLE "00 00 00 00 00 00 00 40"   // 2.0
// Negative int32 and enum values are sign-extended to 64 bits before varint encoding, so -1
// carries 64 one bits. Nine ff bytes give 63 of them, seven each with the continuation bit set,
// and the final 01 gives the last. The same bytes are uint64 18446744073709551615 in
// FlowRecordLargestEndTime. Read into the uint32 app_id list in L7MinusOneByList, only the low 32
// bits survive, giving 4294967295, which re-encodes in five bytes as ff ff ff ff 0f.
#define MINUS_ONE "ff ff ff ff ff ff ff ff ff 01"  // -1 as a ten-byte varint

// Each row gives a test name, a full type name, the message in text format, the expected
// serialization as spaced hex, and a trailing empty string. The bytes follow proto3 implicit
// presence. Scalars that are zero, false or empty are omitted. A set sub-message is written even
// when empty, as its tag and then 00. Repeated elements are written even when zero or empty.
// Fields come out in field-number order, whatever order the text uses. For example, UuidLeftOnly
// has left as field 1 fixed64, so its tag is 09, and 258 = 0x0102 is written low byte first as 02
// 01 plus six zero bytes.
const EncodeCase kEncode[] = {
    // Core types: zero values are not written, held sub-messages always are.
    {"UuidLeftOnly", CORE "UuidMsg", "left: 258", "09 02 01 00 00 00 00 00 00", ""},
    {"UuidBothHalves", CORE "UuidMsg", "left: 1 right: 2",
     "09 01 00 00 00 00 00 00 00 11 02 00 00 00 00 00 00 00", ""},
    {"UuidZeroHalvesNotWritten", CORE "UuidMsg", "left: 0 right: 0", "", ""},
    {"ComputeHeldZeroUuidWritten", CORE "ComputeMsg", "compute_id { left: 0 right: 0 }", "1a 00", ""},
    {"IpAddressV4", CORE "IpAddressMsg", "address_family: ADDRESS_FAMILY_TYPE_V4 ipv4: 0xC0A80001",
     "08 01 10 81 80 a0 85 0c", ""},
    {"IpAddressV6", CORE "IpAddressMsg",
     "address_family: ADDRESS_FAMILY_TYPE_V6 ipv6: '\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0'",
     "08 02 1a 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", ""},
    {"IpAddressNegativeFamilyTenBytes", CORE "IpAddressMsg", "address_family: -1", "08 " MINUS_ONE, ""},
    {"IpAddressZerosNotWritten", CORE "IpAddressMsg",
     "address_family: ADDRESS_FAMILY_TYPE_INVALID ipv4: 0 ipv6: ''", "", ""},
    {"ComputeAllFields", CORE "ComputeMsg",
     "compute_type: COMPUTE_TYPE_IP ip_address { address_family: ADDRESS_FAMILY_TYPE_V4 ipv4: 0x0A000001 } "
     "compute_id { left: 1 right: 2 } fqdn { fqdn: 'h' } site_id { right: 7 } ip_mask: IP_MASK_TYPE_PRIVATE",
     "08 02 12 07 08 01 10 81 80 80 50 1a 12 09 01 00 00 00 00 00 00 00 11 02 00 00 00 00 00 00 00 "
     "22 03 0a 01 68 2a 09 11 07 00 00 00 00 00 00 00 30 02",
     ""},
    {"ComputeEmptyHeldAddress", CORE "ComputeMsg", "compute_type: COMPUTE_TYPE_VM ip_address {}", "08 01 12 00", ""},
    {"ComputeUndeclaredMask", CORE "ComputeMsg", "ip_mask: 3", "30 03", ""},
    {"ComputeZerosNotWritten", CORE "ComputeMsg", "compute_type: COMPUTE_TYPE_INVALID ip_mask: 0", "", ""},
    {"TypedStructEmptyHeldValue", CORE "TypedStruct", "type_url: 'x' value {}", "0a 01 78 12 00", ""},
    {"TypedStructOneNumber", CORE "TypedStruct",
     "value { fields { key: 'a' value { number_value: 1 } } }",
     "12 10 0a 0e 0a 01 61 12 09 11 " ONE_DOUBLE, ""},
    {"TypedStructNestedList", CORE "TypedStruct",
     "value { fields { key: 'l' value { list_value { values { bool_value: true } values { null_value: "
     "NULL_VALUE } } } } }",
     "12 11 0a 0f 0a 01 6c 12 0a 32 08 0a 02 20 01 0a 02 08 00", ""},
    {"Fqdn", CORE "FqdnMsg", "fqdn: 'a.b'", "0a 03 61 2e 62", ""},
    {"ApplicationProtocol", CORE "ApplicationProtocolMsg", "protocol: 'dns'", "0a 03 64 6e 73", ""},

    // NTA value types.
    {"FlowDstPort", NTA "Flow", "dst_port: 443", "18 bb 03", ""},
    {"FlowNegativeSrcPort", NTA "Flow", "src_port: -1", "20 " MINUS_ONE, ""},
    {"FlowAddressAndProtocol", NTA "Flow", "src_ip: '10.0.0.1' protocol: PROTOCOL_TYPE_UDP",
     "0a 08 31 30 2e 30 2e 30 2e 31 28 02", ""},
    {"FlowFieldsInNumberOrder", NTA "Flow",
     "protocol: PROTOCOL_TYPE_TCP src_port: 2 dst_port: 1 dst_ip: 'd' src_ip: 's'",
     "0a 01 73 12 01 64 18 01 20 02 28 01", ""},
    {"ConnectionFlagAndPackedVlans", NTA "Connection", "is_src_relevant_host: true vland_id: [1, 300]",
     "20 01 2a 03 01 ac 02", ""},
    {"ConnectionFalseFlagNotWritten", NTA "Connection", "is_src_relevant_host: false", "", ""},
    {"ConnectionEmptyInterfaceWritten", NTA "Connection", "interfaces: ['', 'eth0']",
     "32 00 32 04 65 74 68 30", ""},
    {"ConnectionEmptyHeldFlow", NTA "Connection", "flow {} dst_compute: 'c'", "0a 00 1a 01 63", ""},
    {"ListNumberPacked", NTA "ListNumber", "list_number_value: 1", "0a 08 " ONE_DOUBLE, ""},
    {"ListNumberZeroElementWritten", NTA "ListNumber", "list_number_value: [0, 2]",
     "0a 10 00 00 00 00 00 00 00 00 " TWO_DOUBLE, ""},
    {"ListBooleanPacked", NTA "ListBoolean", "list_boolean_value: [true, false, true]", "0a 03 01 00 01", ""},
    {"ListFlowEmptyElement", NTA "ListFlow", "list_flow_value {}", "0a 00", ""},
    {"ListStringEmptyElement", NTA "ListString", "list_string_value: ['', 'a']", "0a 00 0a 01 61", ""},
    {"UnionEmptyJsonWritten", NTA "UnionValue", "json_value: ''", "22 00", ""},
    {"UnionEmptyListWritten", NTA "UnionValue", "list_number_value {}", "0a 00", ""},
    {"UnionStringList", NTA "UnionValue", "list_string_value { list_string_value: 'a' }", "12 03 0a 01 61", ""},
    {"UnionBoolList", NTA "UnionValue", "list_bool_value { list_boolean_value: false }", "1a 03 0a 01 00", ""},
    {"UnionFlowList", NTA "UnionValue", "list_flow_value { list_flow_value { dst_port: 1 } }",
     "2a 04 0a 02 18 01", ""},
    {"UnionNothingHeld", NTA "UnionValue", "", "", ""},

    // NTA maps and messages.
    {"MergePlanOneEntry", NTA "MergePlan",
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_SET_UNION }", "12 05 0a 01 61 10 03", ""},
    {"MergePlanDedupKeyFirst", NTA "MergePlan",
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_SET_UNION } dedup_key: 'x'",
     "0a 01 78 12 05 0a 01 61 10 03", ""},
    {"MergePlanDefaultEntryWritten", NTA "MergePlan",
     "metadata_key_merge_operation { key: '' value: MERGE_POLICY_INVALID }", "12 04 0a 00 10 00", ""},
    {"MergePlanNegativePolicy", NTA "MergePlan", "metadata_key_merge_operation { key: 'a' value: -1 }",
     "12 0e 0a 01 61 10 " MINUS_ONE, ""},
    {"EvidenceJsonValue", NTA "EventMetadata", "kv_store { key: 'k' value { json_value: '{}' } }",
     "0a 09 0a 01 6b 12 04 22 02 7b 7d", ""},
    {"EvidenceEmptyValueWritten", NTA "EventMetadata", "kv_store { key: 'k' value {} }",
     "0a 05 0a 01 6b 12 00", ""},
    {"ScoreBoth", NTA "Score", "confidence: 80 severity: 3", "08 50 10 03", ""},
    {"ScoreZerosNotWritten", NTA "Score", "confidence: 0 severity: 0", "", ""},
    {"ScoreNegative", NTA "Score", "severity: -1", "10 " MINUS_ONE, ""},
    {"EventSilent", NTA "Event", "silent: true", "50 01", ""},
    {"EventAttackerAndClient", NTA "Event", "is_attacker: true is_client: true", "70 01 78 01", ""},
    {"EventStartTime", NTA "Event", "detection_start_time_epoch_milli: 1000", "18 e8 07", ""},
    {"EventEmptyDataFlowTwoByteTag", NTA "Event", "data_flows {}", "82 01 00", ""},
    {"EventEmptyHeldMetadata", NTA "Event", "event_metadata {}", "32 00", ""},
    {"EventFalseFlagsNotWritten", NTA "Event", "silent: false is_attacker: false version: ''", "", ""},
    {"EventAllFieldsInNumberOrder", NTA "Event",
     "data_flows { start_time: 1 } is_client: true is_attacker: true affected_compute { ip_mask: "
     "IP_MASK_TYPE_PUBLIC } org_id: 'o' site_ids: ['s', ''] silent: true mitre_technique: 'T' "
     "mitre_tactic: 't' merge_plan { dedup_key: 'd' } event_metadata { kv_store { key: 'k' value {} } } "
     "score { severity: 1 } detection_end_time_epoch_milli: 2 detection_start_time_epoch_milli: 1 "
     "detector_name: 'n' version: 'v'",
     "0a 01 76 12 01 6e 18 01 20 02 2a 02 10 01 32 07 0a 05 0a 01 6b 12 00 3a 03 0a 01 64 42 01 74 "
     "4a 01 54 50 01 5a 01 73 5a 00 62 01 6f 6a 02 30 01 70 01 78 01 82 01 02 30 01",
     ""},
    {"AlertActionAndOccurrence", NTA "NtaAlert", "action: DETECTOR_ACTION_BLOCK occurrence: 1", "10 02 30 01", ""},
    {"AlertEmptyHeldConnection", NTA "NtaAlert", "primary_connection {}", "42 00", ""},
    {"AlertAllFieldsInNumberOrder", NTA "NtaAlert",
     "data_flows {} is_client: true is_attacker: true affected_compute {} impact: 9 mitre_technique: 'T' "
     "mitre_tactic: 't' evidence {} primary_connection { is_src_relevant_host: true } score { confidence: 1 } "
     "occurrence: 3 end_time: 5 start_time: 4 detector_name: 'n' action: DETECTOR_ACTION_LOG event_id: 'e'",
     "0a 01 65 10 01 1a 01 6e 20 04 28 05 30 03 3a 02 08 01 42 02 20 01 4a 00 52 01 74 5a 01 54 "
     "60 09 6a 00 70 01 78 01 82 01 00",
     ""},
    {"DataFlowPackedLists", NTA "DataFlow",
     "transport_protocols: [PROTOCOL_TYPE_TCP, PROTOCOL_TYPE_UDP] server_ports: [53, 443]",
     "1a 02 01 02 2a 03 35 bb 03", ""},
    {"DataFlowNegativeProtocolTenBytes", NTA "DataFlow", "transport_protocols: [-1, 7]",
     "1a 0b " MINUS_ONE " 07", ""},
    {"DataFlowComputesAndTimes", NTA "DataFlow",
     "end_time: 2 start_time: 1 application_protocols: ['', 'h'] dst_compute {} src_compute { compute_type: "
     "COMPUTE_TYPE_VM }",
     "0a 02 08 01 12 00 22 00 22 01 68 30 01 38 02", ""},

    // Flow records: the same bytes in both generations.
    BOTH(FlowRecordEmpty, "FlowRecordMsg", "start_time: 0 protocol: PROTOCOL_TYPE_INVALID default_rule_hit: false", ""),
    BOTH(FlowRecordStartTime, "FlowRecordMsg", "start_time: 1", "08 01"),
    BOTH(FlowRecordDstPort, "FlowRecordMsg", "dst_port: 443", "b0 01 bb 03"),
    BOTH(FlowRecordDefaultRuleHit, "FlowRecordMsg", "default_rule_hit: true", "c0 01 01"),
    BOTH(FlowRecordSrcInfoPresent, "FlowRecordMsg", "src_info_present: true", "18 01"),
    BOTH(FlowRecordProtocol, "FlowRecordMsg", "protocol: PROTOCOL_TYPE_TCP", "60 01"),
    BOTH(FlowRecordDstFlowAction, "FlowRecordMsg", "dst_flow_action: FLOW_ACTION_TYPE_BLOCKED", "f0 01 02"),
    BOTH(FlowRecordDstComputeId, "FlowRecordMsg", "dst_compute_id: 'vm-1'", "82 01 04 76 6d 2d 31"),
    BOTH(FlowRecordEmptyGroupWritten, "FlowRecordMsg", "src_group_ids: ['g1', '']", "3a 02 67 31 3a 00"),
    BOTH(FlowRecordNegativeComputeType, "FlowRecordMsg", "src_compute_type: -1", "30 " MINUS_ONE),
    BOTH(FlowRecordLargestEndTime, "FlowRecordMsg", "end_time: 18446744073709551615", "10 " MINUS_ONE),
    BOTH(FlowRecordEmptyAttribute, "FlowRecordMsg", "attributes {}", "fa 01 00"),
    BOTH(FlowRecordAttributeTypeUrl, "FlowRecordMsg", "attributes { type_url: 'x/y.Z' }",
         "fa 01 07 0a 05 78 2f 79 2e 5a"),
    BOTH(FlowRecordAllFieldsInNumberOrder, "FlowRecordMsg",
         "attributes { value: 'v' } dst_flow_action: FLOW_ACTION_TYPE_UNPROTECTED src_flow_action: "
         "FLOW_ACTION_TYPE_ALLOWED dst_l7_rule_hit: true src_l7_rule_hit: true dst_default_rule_hit: true "
         "src_default_rule_hit: true default_rule_hit: true dst_ip_type: IP_TYPE_BCAST dst_port: 1 "
         "dst_rule_ids: 'r' dst_vif_ids: 'v' dst_ip_addresses: 'i' dst_group_ids: 'g' "
         "dst_compute_type: COMPUTE_TYPE_PHYSICAL_SERVER dst_compute_id: 'd' record_type: RECORD_TYPE_DROP "
         "alg_type: ALG_TYPE_TFTP alg_flow_type: ALG_FLOW_TYPE_DATA protocol: PROTOCOL_TYPE_SCTP "
         "address_family: ADDRESS_FAMILY_TYPE_V6 src_rule_ids: 'R' src_vif_ids: 'V' src_ip_addresses: 'I' "
         "src_group_ids: 'G' src_compute_type: COMPUTE_TYPE_VM src_compute_id: 's' dst_info_present: true "
         "src_info_present: true end_time: 2 start_time: 1",
         "08 01 10 02 18 01 20 01 2a 01 73 30 01 3a 01 47 42 01 49 4a 01 56 52 01 52 58 02 60 05 68 02 "
         "70 05 78 03 82 01 01 64 88 01 03 92 01 01 67 9a 01 01 69 a2 01 01 76 aa 01 01 72 b0 01 01 "
         "b8 01 03 c0 01 01 c8 01 01 d0 01 01 d8 01 01 e0 01 01 e8 01 01 f0 01 03 fa 01 03 12 01 76"),

    // Attribute lists, in both generations.
    BOTH(L7AppIds, "L7AttributeMsg", "app_id: [1, 300]", "0a 03 01 ac 02"),
    BOTH(L7ZeroAppIdWritten, "L7AttributeMsg", "app_id: 0", "0a 01 00"),
    BOTH(L7NegativeMethod, "L7AttributeMsg", "http_method: -1", "1a 0a " MINUS_ONE),
    BOTH(L7MethodsMixedSigns, "L7AttributeMsg", "http_method: [1, -2]",
         "1a 0b 01 fe ff ff ff ff ff ff ff ff 01"),
    BOTH(L7OneFqdn, "L7AttributeMsg", "fqdn: 'a.b'", "12 03 61 2e 62"),
    BOTH(L7AppIdAndMethod, "L7AttributeMsg", "app_id: 300 http_method: -1", "0a 02 ac 02 1a 0a " MINUS_ONE),
    BOTH(L7TlsVersion, "L7AttributeMsg", "tls_version: 771", "2a 02 83 06"),
    BOTH(L7AllListsInNumberOrder, "L7AttributeMsg",
         "cifs_version: 5 tls_version: 4 tls_cipher: 3 http_method: 2 fqdn: ['f', ''] app_id: 1",
         "0a 01 01 12 01 66 12 00 1a 01 02 22 01 03 2a 01 04 32 01 05"),

    // Batches.
    {"ProcessHash", INTEL "ProcessHashMsg", "process_hash: 'ab'", "0a 02 61 62", ""},
    {"BatchOfOneProcessHash", INTEL "PubSubMsg", "process_hash_msg { process_hash: 'ab' }", "12 04 0a 02 61 62",
     ""},
    BOTH(BatchOfOneEmptyRecord, "PubSubMsg", "flow_record {}", "0a 00"),
    BOTH(BatchOfOneRecord, "PubSubMsg", "flow_record { dst_port: 443 }", "0a 04 b0 01 bb 03"),
    {"BatchRecordsBeforeHashes", INTEL "PubSubMsg", "process_hash_msg {} flow_record {} flow_record { end_time: 1 }",
     "0a 00 0a 02 10 01 12 00", ""},

    // Topics, brokers and notices.
    {"TopicMessageTypes", V1 "TopicMsg", "message_types: [MESSAGE_TYPE_FLOW_L4, MESSAGE_TYPE_NTA_ALERT]",
     "12 02 01 05", ""},
    {"TopicWithBroker", V1 "TopicMsg",
     "topic_id: 't' message_types: [1, 5] broker { broker_type: BROKER_TYPE_KAFKA }",
     "0a 01 74 12 02 01 05 1a 02 18 01", ""},
    {"TopicUndeclaredMessageType", V1 "TopicMsg", "message_types: 7", "12 01 07", ""},
    {"TopicNegativeMessageType", V1 "TopicMsg", "message_types: [-1]", "12 0a " MINUS_ONE, ""},
    {"TopicEmptyHeldBroker", V1 "TopicMsg", "broker { broker_type: BROKER_TYPE_INVALID }", "1a 00", ""},
    {"BrokerEmptyEndpointWritten", V1 "BrokerMsg", "topic: 'a' endpoints: ['h:1', '']",
     "0a 01 61 12 03 68 3a 31 12 00", ""},
    {"NoticeAllFields", V1 "PubSubNotificationMsg",
     "id: 'n1' subscriber: 's' publisher: 'p' topic { topic_id: 't' message_types: MESSAGE_TYPE_FLOW_L4 } "
     "auto_start: true notification: NOTIFICATION_TYPE_CREATED",
     "0a 02 6e 31 12 01 73 1a 01 70 22 06 0a 01 74 12 01 01 28 01 30 01", ""},
    {"NoticeAutoStart", V1 "PubSubNotificationMsg", "auto_start: true", "28 01", ""},
    {"NoticeError", V1 "PubSubNotificationMsg", "notification: NOTIFICATION_TYPE_ERROR", "30 05", ""},
    {"NoticeNegativeNotification", V1 "PubSubNotificationMsg", "notification: -1", "30 " MINUS_ONE, ""},
    {"NoticeEmptyHeldTopic", V1 "PubSubNotificationMsg", "topic {}", "22 00", ""},
};

// Every kEncode row becomes one EncodeTest case, and CaseName() fills gtest's
// parameter-name-generator slot. The generated names must be unique within this instantiation, so
// paired rows rely on their Unversioned and V1 suffixes to stay distinct. A name may repeat across
// tables, as ComputeUndeclaredMask does in kDecode, because each table is instantiated against a
// different fixture. Tags follow (field << 3) | wire type. Event's data_flows is field 16,
// length-delimited, giving 130, which needs two varint bytes, 82 01. FlowRecordMsg's attributes is
// field 31, giving 250, written fa 01.
INSTANTIATE_TEST_SUITE_P(IntelligenceRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each row gives a name, a type, the input hex, whether parsing should succeed, the expected known
// fields as text, the expected re-serialization (nullptr in many rows), and a trailing empty
// string. The rows fix several reader rules. A sub-message seen twice merges field by field, and a
// later scalar replaces an earlier one. A field arriving with a wire type other than its declared
// one is kept as unknown and written after the known fields. Packed and unpacked repeated scalars
// are both accepted and re-encoded packed. Trace of ComputeUuidTwiceMerges: the first compute_id
// sets left to 1, and the second sets right to 2 and then left to 3, so left ends at 3.
const DecodeCase kDecode[] = {
    // Core types: sub-messages met twice merge; other wire types stay unknown.
    {"ComputeAddressTwiceMerges", CORE "ComputeMsg", "12 02 08 01 12 02 10 05", true,
     "ip_address { address_family: ADDRESS_FAMILY_TYPE_V4 ipv4: 5 }", "12 04 08 01 10 05", ""},
    {"ComputeUuidTwiceMerges", CORE "ComputeMsg",
     "1a 09 09 01 00 00 00 00 00 00 00 1a 12 11 02 00 00 00 00 00 00 00 09 03 00 00 00 00 00 00 00", true,
     "compute_id { left: 3 right: 2 }", "1a 12 09 03 00 00 00 00 00 00 00 11 02 00 00 00 00 00 00 00", ""},
    {"ComputeHeldZeroUuid", CORE "ComputeMsg", "1a 00", true, "compute_id {}", nullptr, ""},
    {"ComputeUndeclaredMask", CORE "ComputeMsg", "30 03", true, "ip_mask: 3", nullptr, ""},
    {"IpAddressOtherWireTypeUnknown", CORE "IpAddressMsg", "08 02 0a 00", true,
     "address_family: ADDRESS_FAMILY_TYPE_V6", nullptr, ""},
    // The platform exchange's address (ipv4 as field 1, ipv6 as field 2 bytes)
    // does not carry over: the address becomes a family number, ipv6 unknown.
    {"IpAddressOfOtherSchemaDoesNotCarryOver", CORE "IpAddressMsg", "08 81 80 a0 85 0c 12 01 00", true,
     "address_family: -1062731775", "08 81 80 a0 85 fc ff ff ff ff 01 12 01 00", ""},
    {"IpAddressLaterValueWins", CORE "IpAddressMsg", "10 05 10 06 1a 01 01 1a 00", true, "ipv4: 6", "10 06", ""},
    {"FqdnUnknownFieldWrittenLast", CORE "FqdnMsg", "48 2a 0a 01 61", true, "fqdn: 'a'", "0a 01 61 48 2a", ""},
    {"UuidUnknownGroupKept", CORE "UuidMsg", "0b 08 01 0c 09 01 00 00 00 00 00 00 00", true, "left: 1",
     "09 01 00 00 00 00 00 00 00 0b 08 01 0c", ""},
    {"TypedStructMalformedValue", CORE "TypedStruct", "12 02 0a 05", false, "", nullptr, ""},
    {"TypedStructValueInStruct", CORE "TypedStruct", "12 0b 0a 09 0a 01 62 12 04 1a 02 68 69", true,
     "value { fields { key: 'b' value { string_value: 'hi' } } }", nullptr, ""},

    // NTA value types: open enums, packed and unpacked input, the union.
    {"FlowUndeclaredProtocol", NTA "Flow", "28 09", true, "protocol: 9", nullptr, ""},
    {"FlowTenByteMinusOnePort", NTA "Flow", "20 " MINUS_ONE, true, "src_port: -1", nullptr, ""},
    {"FlowPortLow32BitsKept", NTA "Flow", "18 ff ff ff ff 1f", true, "dst_port: -1", "18 " MINUS_ONE, ""},
    {"ConnectionUnpackedVlans", NTA "Connection", "28 05 28 07", true, "vland_id: [5, 7]", "2a 02 05 07", ""},
    {"ConnectionMixedVlans", NTA "Connection", "28 05 2a 02 07 08", true, "vland_id: [5, 7, 8]",
     "2a 03 05 07 08", ""},
    {"ConnectionEmptyRunAppendsNothing", NTA "Connection", "2a 00 28 01", true, "vland_id: 1", "2a 01 01", ""},
    {"ConnectionFlagAnyNonZero", NTA "Connection", "20 80 01", true, "is_src_relevant_host: true", "20 01", ""},
    {"ConnectionFlowTwiceMerges", NTA "Connection", "0a 02 18 01 0a 02 20 02", true,
     "flow { dst_port: 1 src_port: 2 }", "0a 04 18 01 20 02", ""},
    {"ListNumberUnpackedRewrittenPacked", NTA "ListNumber", "09 " ONE_DOUBLE, true, "list_number_value: 1",
     "0a 08 " ONE_DOUBLE, ""},
    {"ListNumberRunNotMultipleOfEight", NTA "ListNumber", "0a 07 00 00 00 00 00 00 f0", false, "", nullptr, ""},
    {"ListNumberRunBeyondInput", NTA "ListNumber", "0a 10 " ONE_DOUBLE, false, "", nullptr, ""},
    {"ListBooleanUnpackedAnyNonZero", NTA "ListBoolean", "08 02", true, "list_boolean_value: true", "0a 01 01",
     ""},
    {"ListBooleanMixed", NTA "ListBoolean", "08 01 0a 02 01 00", true, "list_boolean_value: [true, true, false]",
     "0a 03 01 01 00", ""},
    {"UnionLaterMemberWins", NTA "UnionValue", "22 01 61 0a 00", true, "list_number_value {}", "0a 00", ""},
    {"UnionSameMemberMerges", NTA "UnionValue", "0a 0a 0a 08 " ONE_DOUBLE " 0a 0a 0a 08 " ONE_DOUBLE, true,
     "list_number_value { list_number_value: [1, 1] }", "0a 12 0a 10 " ONE_DOUBLE " " ONE_DOUBLE, ""},
    {"UnionSecondJsonReplaces", NTA "UnionValue", "22 01 61 22 01 62", true, "json_value: 'b'", "22 01 62", ""},
    {"UnionBadListBody", NTA "UnionValue", "0a 02 0a 01", false, "", nullptr, ""},

    // NTA maps: entries in any layout, the last entry for a key wins.
    {"MapUndeclaredPolicyKept", NTA "MergePlan", "12 05 0a 01 61 10 07", true,
     "metadata_key_merge_operation { key: 'a' value: 7 }", nullptr, ""},
    {"MapDuplicateKeyLastWins", NTA "MergePlan", "12 05 0a 01 61 10 03 12 05 0a 01 61 10 01", true,
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_OVERRIDE_EXISTING }", "12 05 0a 01 61 10 01",
     ""},
    {"MapValueBeforeKey", NTA "MergePlan", "12 05 10 03 0a 01 61", true,
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_SET_UNION }", "12 05 0a 01 61 10 03", ""},
    {"MapMissingKeyIsEmpty", NTA "MergePlan", "12 02 10 03", true,
     "metadata_key_merge_operation { key: '' value: MERGE_POLICY_SET_UNION }", "12 04 0a 00 10 03", ""},
    {"MapMissingValueIsZero", NTA "MergePlan", "12 03 0a 01 61", true,
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_INVALID }", "12 05 0a 01 61 10 00", ""},
    {"MapEntryExtraFieldDropped", NTA "MergePlan", "12 07 0a 01 61 10 03 18 05", true,
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_SET_UNION }", "12 05 0a 01 61 10 03", ""},
    {"MapEntryKeyTwiceLastWins", NTA "MergePlan", "12 08 0a 01 61 10 03 0a 01 62", true,
     "metadata_key_merge_operation { key: 'b' value: MERGE_POLICY_SET_UNION }", "12 05 0a 01 62 10 03", ""},
    {"MapNegativePolicyTenBytes", NTA "MergePlan", "12 0e 0a 01 61 10 " MINUS_ONE, true,
     "metadata_key_merge_operation { key: 'a' value: -1 }", nullptr, ""},
    {"MapEntryCutInsideValue", NTA "MergePlan", "12 04 0a 01 61 10", false, "", nullptr, ""},
    {"MapEntryBeyondInput", NTA "MergePlan", "12 06 0a 01 61 10 03", false, "", nullptr, ""},
    {"EvidenceTwoValuesInOneEntryMerge", NTA "EventMetadata",
     "0a 1f 0a 01 6b 12 0c 0a 0a 0a 08 " ONE_DOUBLE " 12 0c 0a 0a 0a 08 " TWO_DOUBLE, true,
     "kv_store { key: 'k' value { list_number_value { list_number_value: [1, 2] } } }",
     "0a 19 0a 01 6b 12 14 0a 12 0a 10 " ONE_DOUBLE " " TWO_DOUBLE, ""},
    {"EvidenceSecondEntryReplaces", NTA "EventMetadata",
     "0a 11 0a 01 6b 12 0c 0a 0a 0a 08 " ONE_DOUBLE " 0a 11 0a 01 6b 12 0c 0a 0a 0a 08 " TWO_DOUBLE, true,
     "kv_store { key: 'k' value { list_number_value { list_number_value: 2 } } }",
     "0a 11 0a 01 6b 12 0c 0a 0a 0a 08 " TWO_DOUBLE, ""},
    {"EvidenceMissingValueHoldsNothing", NTA "EventMetadata", "0a 03 0a 01 6b", true,
     "kv_store { key: 'k' value {} }", "0a 05 0a 01 6b 12 00", ""},
    {"EvidenceBadValueFails", NTA "EventMetadata", "0a 07 0a 01 6b 12 02 0a 05", false, "", nullptr, ""},

    // NTA events and alerts.
    {"EventFieldSixteenOtherWireTypeUnknown", NTA "Event", "80 01 05 50 01", true, "silent: true",
     "50 01 80 01 05", ""},
    {"EventDataFlowsAppend", NTA "Event", "82 01 02 30 01 82 01 00", true, "data_flows { start_time: 1 } data_flows {}",
     nullptr, ""},
    {"AlertUndeclaredAction", NTA "NtaAlert", "10 09", true, "action: 9", nullptr, ""},
    {"AlertBadNestedConnection", NTA "NtaAlert", "42 03 2a 01 80", false, "", nullptr, ""},
    {"DataFlowUnpackedProtocols", NTA "DataFlow", "18 01 18 02", true,
     "transport_protocols: [PROTOCOL_TYPE_TCP, PROTOCOL_TYPE_UDP]", "1a 02 01 02", ""},
    {"DataFlowMixedPorts", NTA "DataFlow", "28 35 2a 02 bb 03", true, "server_ports: [53, 443]",
     "2a 03 35 bb 03", ""},
    {"DataFlowUndeclaredProtocol", NTA "DataFlow", "1a 01 07", true, "transport_protocols: 7", nullptr, ""},

    // Flow records and attribute lists, in both generations.
    BOTH_DECODE(FlowRecordUndeclaredProtocol, "FlowRecordMsg", "60 09", true, "protocol: 9", nullptr),
    BOTH_DECODE(FlowRecordFlagAnyNonZero, "FlowRecordMsg", "18 02", true, "src_info_present: true", "18 01"),
    BOTH_DECODE(FlowRecordOtherWireTypeUnknown, "FlowRecordMsg", "0a 00", true, "", nullptr),
    BOTH_DECODE(FlowRecordTwoByteTagsAndUnknownLast, "FlowRecordMsg", "f8 07 01 b0 01 bb 03 e8 01 02", true,
                "dst_port: 443 src_flow_action: FLOW_ACTION_TYPE_BLOCKED", "b0 01 bb 03 e8 01 02 f8 07 01"),
    BOTH_DECODE(FlowRecordBadAttribute, "FlowRecordMsg", "fa 01 02 0a 05", false, "", nullptr),
    BOTH_DECODE(FlowRecordAttributesAppend, "FlowRecordMsg", "fa 01 03 12 01 76 fa 01 00", true,
                "attributes { value: 'v' } attributes {}", nullptr),
    BOTH_DECODE(L7UnpackedAppIds, "L7AttributeMsg", "08 01 08 02", true, "app_id: [1, 2]", "0a 02 01 02"),
    BOTH_DECODE(L7UnpackedThenPacked, "L7AttributeMsg", "08 01 0a 01 02", true, "app_id: [1, 2]", "0a 02 01 02"),
    BOTH_DECODE(L7PackedThenUnpacked, "L7AttributeMsg", "0a 02 01 02 08 03", true, "app_id: [1, 2, 3]",
                "0a 03 01 02 03"),
    BOTH_DECODE(L7MethodUnpackedThenPacked, "L7AttributeMsg", "18 05 1a 01 07", true, "http_method: [5, 7]",
                "1a 02 05 07"),
    BOTH_DECODE(L7RunCutOff, "L7AttributeMsg", "0a 02 01", false, "", nullptr),
    BOTH_DECODE(L7RunEndsInsideVarint, "L7AttributeMsg", "0a 01 80", false, "", nullptr),
    BOTH_DECODE(L7EmptyRun, "L7AttributeMsg", "0a 00", true, "", ""),
    BOTH_DECODE(L7MinusOneByList, "L7AttributeMsg", "0a 0a " MINUS_ONE " 1a 0a " MINUS_ONE, true,
                "app_id: 4294967295 http_method: -1", "0a 05 ff ff ff ff 0f 1a 0a " MINUS_ONE),
    BOTH_DECODE(L7AllListsUnpacked, "L7AttributeMsg", "30 05 28 04 20 03 18 02 08 01", true,
                "app_id: 1 http_method: 2 tls_cipher: 3 tls_version: 4 cifs_version: 5",
                "0a 01 01 1a 01 02 22 01 03 2a 01 04 32 01 05"),

    // Batches of the two generations read each other's records; the versioned
    // batch keeps the unversioned one's process hashes as an unknown field.
    BOTH_DECODE(BatchOfOneRecord, "PubSubMsg", "0a 04 b0 01 bb 03", true, "flow_record { dst_port: 443 }", nullptr),
    {"BatchProcessHashUnknownToV1", V1 "PubSubMsg", "12 04 0a 02 61 62", true, "", nullptr, ""},
    {"BatchHashBeforeRecordV1", V1 "PubSubMsg", "12 00 0a 00", true, "flow_record {}", "0a 00 12 00", ""},
    {"BatchHashBeforeRecord", INTEL "PubSubMsg", "12 00 0a 00", true, "flow_record {} process_hash_msg {}",
     "0a 00 12 00", ""},
    BOTH_DECODE(BatchBadRecord, "PubSubMsg", "0a 02 08 80", false, "", nullptr),

    // Topics, brokers and notices.
    {"TopicUnpackedTypes", V1 "TopicMsg", "10 01 10 05", true, "message_types: [1, 5]", "12 02 01 05", ""},
    {"TopicMixedTypes", V1 "TopicMsg", "10 01 12 01 05", true, "message_types: [1, 5]", "12 02 01 05", ""},
    {"TopicUndeclaredType", V1 "TopicMsg", "12 01 07", true, "message_types: 7", nullptr, ""},
    {"TopicBrokerTwiceMerges", V1 "TopicMsg", "1a 02 18 01 1a 03 0a 01 62", true,
     "broker { topic: 'b' broker_type: BROKER_TYPE_KAFKA }", "1a 05 0a 01 62 18 01", ""},
    {"BrokerUndeclaredType", V1 "BrokerMsg", "18 02", true, "broker_type: 2", nullptr, ""},
    {"NoticeAutoStartAnyNonZero", V1 "PubSubNotificationMsg", "28 02", true, "auto_start: true", "28 01", ""},
    {"NoticeUndeclaredNotification", V1 "PubSubNotificationMsg", "30 07", true, "notification: 7", nullptr, ""},
    {"NoticeTopicTwiceMerges", V1 "PubSubNotificationMsg", "22 03 0a 01 74 22 02 10 02", true,
     "topic { topic_id: 't' message_types: MESSAGE_TYPE_FLOW_L7 }", "22 06 0a 01 74 12 01 02", ""},
};

// Rows whose parses flag is false carry empty known text and a nullptr output. Each such input has
// a length or varint that does not fit the bytes around it. In ListNumberRunNotMultipleOfEight, a
// 7-byte packed double run cannot hold whole 8-byte elements. In MapEntryBeyondInput, the entry
// claims 06 bytes while only 5 follow. In FlowPortLow32BitsKept, ff ff ff ff 1f is a varint of 33
// one bits. The int32 field keeps the low 32, which read as -1, and that value re-encodes
// sign-extended in ten bytes.
INSTANTIATE_TEST_SUITE_P(IntelligenceRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Each row gives a name, a type, the target text, the source text, and the expected text after
// merging the source into the target. A source scalar overwrites only when it is non-zero, true or
// non-empty, and sub-messages merge recursively. Repeated fields append the source's elements
// after the target's, keeping duplicates. An enum number with no declared name, such as ip_mask 9
// or protocol 9, is copied like any other non-zero value. In ConnectionFlagNeverReset, vland_id
// [1] plus [1, 2] gives [1, 1, 2], while the false flag and the empty src_compute leave true and
// 'a' in place.
const MergeCase kMerges[] = {
    // Zero, false and empty never overwrite; lists append.
    {"ComputeZerosKeepTarget", CORE "ComputeMsg", "compute_type: COMPUTE_TYPE_VM ip_mask: IP_MASK_TYPE_PUBLIC",
     "compute_type: COMPUTE_TYPE_INVALID", "compute_type: COMPUTE_TYPE_VM ip_mask: IP_MASK_TYPE_PUBLIC"},
    {"ComputeSubMessagesMerge", CORE "ComputeMsg", "compute_id { left: 1 } fqdn { fqdn: 'a' }",
     "compute_id { right: 2 } site_id {} fqdn { fqdn: '' }",
     "compute_id { left: 1 right: 2 } site_id {} fqdn { fqdn: 'a' }"},
    {"ComputeUndeclaredEnumCopied", CORE "ComputeMsg", "ip_mask: 1", "ip_mask: 9", "ip_mask: 9"},
    {"ConnectionFlagNeverReset", NTA "Connection", "is_src_relevant_host: true vland_id: 1 src_compute: 'a'",
     "is_src_relevant_host: false vland_id: [1, 2] src_compute: '' dst_compute: 'b' flow { dst_port: 3 }",
     "is_src_relevant_host: true vland_id: [1, 1, 2] src_compute: 'a' dst_compute: 'b' flow { dst_port: 3 }"},
    {"UnionEmptyJsonReplacesFlowList", NTA "UnionValue", "list_flow_value { list_flow_value {} }",
     "json_value: ''", "json_value: ''"},
    {"UnionSameListAppends", NTA "UnionValue", "list_bool_value { list_boolean_value: true }",
     "list_bool_value { list_boolean_value: [false, true] }",
     "list_bool_value { list_boolean_value: [true, false, true] }"},
    {"UnionEmptySourceChangesNothing", NTA "UnionValue", "json_value: 'a'", "", "json_value: 'a'"},
    {"EventFlagsAndStrings", NTA "Event", "silent: true detector_name: 'n' site_ids: 's' score { confidence: 1 }",
     "silent: false detector_name: '' site_ids: 's' score { severity: 2 } is_client: true",
     "silent: true detector_name: 'n' site_ids: ['s', 's'] score { confidence: 1 severity: 2 } is_client: true"},
    BOTH_MERGE(FlowRecordFlagNeverReset, "FlowRecordMsg",
               "default_rule_hit: true src_compute_id: 's' protocol: PROTOCOL_TYPE_UDP attributes { type_url: 'a' }",
               "default_rule_hit: false src_compute_id: '' protocol: 9 attributes {} dst_port: 1",
               "default_rule_hit: true src_compute_id: 's' protocol: 9 attributes { type_url: 'a' } attributes {} "
               "dst_port: 1"),
    {"TopicTypesAppendDuplicates", V1 "TopicMsg", "message_types: 1 broker { topic: 'a' }",
     "message_types: 1 broker { broker_type: BROKER_TYPE_KAFKA }",
     "message_types: [1, 1] broker { topic: 'a' broker_type: BROKER_TYPE_KAFKA }"},
    {"NoticeTopicMergedFlagKept", V1 "PubSubNotificationMsg", "auto_start: true id: 'i' topic { topic_id: 't' }",
     "auto_start: false notification: NOTIFICATION_TYPE_STOPPED topic { message_types: 2 }",
     "auto_start: true id: 'i' notification: NOTIFICATION_TYPE_STOPPED topic { topic_id: 't' message_types: 2 }"},
};

// The union rows show that a oneof member has presence even at its zero value. A source holding
// json_value '' replaces a target's held flow list, while a source holding no member leaves
// json_value 'a' untouched. The same list member on both sides appends rather than replaces.
// NoticeTopicMergedFlagKept combines these rules: auto_start stays true, notification takes the
// source's non-zero value, and topic merges field by field.
INSTANTIATE_TEST_SUITE_P(IntelligenceRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

// Proto3 fields have no explicit defaults: enums read their zero value.
const DefaultCase kDefaults[] = {
    {"ComputeMask", CORE "ComputeMsg", "ip_mask", "IP_MASK_TYPE_INVALID", false},
    {"FlowProtocol", NTA "Flow", "protocol", "PROTOCOL_TYPE_INVALID", false},
    {"AlertAction", NTA "NtaAlert", "action", "DETECTOR_ACTION_INVALID", false},
    {"FlowRecordTypeUnversioned", INTEL "FlowRecordMsg", "record_type", "RECORD_TYPE_INVALID", false},
    {"FlowRecordTypeV1", V1 "FlowRecordMsg", "record_type", "RECORD_TYPE_INVALID", false},
    {"BrokerType", V1 "BrokerMsg", "broker_type", "BROKER_TYPE_INVALID", false},
    {"Notification", V1 "PubSubNotificationMsg", "notification", "NOTIFICATION_TYPE_INVALID", false},
    {"ScoreConfidence", NTA "Score", "confidence", "0", false},
    {"UnionJson", NTA "UnionValue", "json_value", "\"\"", false},
};

// Each kDefaults row names a type, a field and the expected default in text form, followed by a
// final member that is false in every row. Enum fields expect the name of their zero constant,
// since proto3 fields have no declared defaults. The numeric field expects 0. The string field
// expects a quoted empty string, written with escaped quotes inside the C++ literal. The
// record_type default is checked in both generations by two explicit rows,
// FlowRecordTypeUnversioned and FlowRecordTypeV1, because no BOTH macro is used in this table.
INSTANTIATE_TEST_SUITE_P(IntelligenceRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

}  // namespace
}  // namespace wire_cases
