// Encodings, closed enums, packed and unpacked number lists, the file
// event oneof, unknown and free field numbers, defaults and merges of the
// virtualisation platform's records: core value types, IDS events and
// captures, cloud-connector file events and host flow records. Nothing in
// these records is required, so every case expects an initialised record.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Each prefix ends in a dot, so string-literal concatenation such as CORE "UuidMsg" builds a full
// message name at compile time; without the dot the package and the message would run together
// into one wrong name. CORE covers the core value types: UUIDs, addresses and subnets, versions,
// tenant context, RPC status, Timestamp and VoidMsg. The other three prefixes repeat its text and
// add further package levels, so their records sit below it.
#define CORE "appliance_protocol.qoz.tavrel.qoz."
// Prefix for the IDS records: EventInfo, EventMetadataMsg, the EventInfoMsg batch, PcapMsg and the
// PcapInfoMsg batch. It is the only prefix that adds two levels below CORE. Fields from 16 up take
// two-byte tags; vm_uuid is field 16 and holds text, so its tag is (16 << 3) | 2 = 130, written 82
// 01.
#define IDS "appliance_protocol.qoz.tavrel.qoz.context.ids."
// Prefix for the cloud-connector file records: file descriptions, detection info, flow endpoints,
// HTTP requests, the FileEventMsg oneof, its batch and the two queue wrappers. FlowInfoMsg's
// event_end_time is field 16, so its varint tag is 16 << 3 = 128, written in two bytes as 80 01.
#define NDR "appliance_protocol.qoz.tavrel.qoz.ndr."
// Prefix for the host flow records: FlowRecordMsg with its attribute, anomaly, termination and DNS
// parts, and the FlowRecordVeskMsg batch. FlowRecordMsg runs past field 40; original_source_port
// is field 37, so its varint tag is 37 << 3 = 296 = 0x128, written a8 02, and its packed form with
// wire type 2 is 298, written aa 02.
#define VESK "appliance_protocol.qoz.tavrel.qoz.vesk."

// The varint of -1 (ten bytes).
#define MINUS_ONE "ff ff ff ff ff ff ff ff ff 01"
// A UuidMsg holding only left = 1 (9 bytes) or only right = 1.
#define LEFT_ONE "09 01 00 00 00 00 00 00 00"
// Tag 11 is (2 << 3) | 1, field 2 with wire type 1 (fixed 64-bit), and tag 09 in LEFT_ONE is field
// 1 with the same wire type. The eight bytes that follow are little-endian, so 1 puts 01 first and
// UuidLeftOnly's 258 = 0x0102 gives 02 01. A half therefore always takes nine bytes with its tag,
// even for 1. This is why every use of either macro inside a parent follows a length byte of 09,
// as in "12 09 " RIGHT_ONE. UuidHalfAsVarintUnknown shows that a half sent as a varint (08 01) is
// not read into left.
#define RIGHT_ONE "11 01 00 00 00 00 00 00 00"
// A transfer event whose file has sha256 'x' and whose verdict is MALICIOUS (9 bytes).
#define TRANSFER_TEXT "{ file { sha256_hash: 'x' } detection_info { verdict: MALICIOUS } }"
// Byte by byte: 0a 03 opens field 1 (file) with three bytes, and 1a 01 78 is FileMsg's field 3
// (sha256_hash) holding 'x'. Then 12 02 opens field 2 (detection_info), and 10 02 is its field 2
// (verdict) with value 2, MALICIOUS. The file comes first because fields are written in number
// order. OneofTransferEvent and QueueTransferEvent hard-code the outer length 09 before
// TRANSFER_HEX. Any edit that changes its nine-byte length must therefore update those prefixes as
// well.
#define TRANSFER_HEX "0a 03 1a 01 78 12 02 10 02"

// Each case gives a name, a full message name, a text form and the hex its encoding should equal,
// then a final string that is empty in every entry. Fields come out in field-number order whatever
// the text order; EventEveryField lists them roughly in reverse. An explicitly set zero, false or
// empty value is still written, so 'ipv4: 0' gives 08 00. Repeated numbers get one tag per
// element, never a packed run. Negative values in these int fields take ten bytes. For example,
// 'ipv4: 300' is tag 08, then 300 = 2 × 128 + 44, giving 44 | 0x80 = ac followed by 02.
const EncodeCase kEncode[] = {
    // Core value types.
    {"UuidBothHalves", CORE "UuidMsg", "left: 1 right: 2",
     "09 01 00 00 00 00 00 00 00 11 02 00 00 00 00 00 00 00", ""},
    {"UuidLeftOnly", CORE "UuidMsg", "left: 258", "09 02 01 00 00 00 00 00 00", ""},
    {"UuidEmpty", CORE "UuidMsg", "", "", ""},
    {"IpAddressIpv4ZeroWritten", CORE "IpAddressMsg", "ipv4: 0", "08 00", ""},
    {"IpAddressIpv4", CORE "IpAddressMsg", "ipv4: 300", "08 ac 02", ""},
    {"IpAddressIpv6", CORE "IpAddressMsg",
     "ipv6: '\\000\\001\\002\\003\\004\\005\\006\\007\\010\\011\\012\\013\\014\\015\\016\\017'",
     "12 10 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f", ""},
    {"IpAddressBothFamilies", CORE "IpAddressMsg", "ipv6: '\\001' ipv4: 1", "08 01 12 01 01", ""},
    {"IpRangeEncoding", CORE "IpRangeMsg", "start { ipv4: 1 } end { ipv4: 2 }",
     "0a 02 08 01 12 02 08 02", ""},
    {"IpRangeEmptyStartWritten", CORE "IpRangeMsg", "start {}", "0a 00", ""},
    {"HostAddressEncoding", CORE "HostAddressMsg",
     "ip_addresses { ipv4: 1 } ip_addresses { ipv4: 2 } fqdn: 'h'", "0a 02 08 01 0a 02 08 02 12 01 68", ""},
    {"IpSubnetNeverPacked", CORE "IpSubnetAddressMsg", "ipv4: [1, 2] prefix_length: 24",
     "08 01 08 02 18 18", ""},
    {"IpSubnetEmptyIpv6Element", CORE "IpSubnetAddressMsg", "ipv6: ''", "12 00", ""},
    {"VipSubnetSameWireFormat", CORE "VipSubnetAddressMsg",
     "active_ipv4: [1, 2] active_ipv6: '' prefix_length: 24", "08 01 08 02 12 00 18 18", ""},
    {"IpPrefixEveryField", CORE "IpPrefixMsg", "prefix_length: 8 ipv6: '\\001' ipv4: 1",
     "08 01 12 01 01 18 08", ""},
    {"IpAddressWithPrefixEveryField", CORE "IpAddressWithPrefixMsg", "prefix_length: 8 ipv6: '\\001' ipv4: 1",
     "08 01 12 01 01 18 08", ""},
    {"MacAll48Bits", CORE "MacAddressMsg", "mac: 281474976710655", "08 ff ff ff ff ff ff 3f", ""},
    {"MacBit63", CORE "MacAddressMsg", "mac: 9223372036854775808", "08 80 80 80 80 80 80 80 80 80 01", ""},
    {"StringMsgFieldNamedString", CORE "StringMsg", "string: 'abc'", "0a 03 61 62 63", ""},
    {"FqdnSameBytesAsStringMsg", CORE "FqdnMsg", "fqdn: 'abc'", "0a 03 61 62 63", ""},
    {"ProductVersionEncoding", CORE "ProductVersionMsg",
     "major: 4 minor: 2 maintenance: 0 patch: 1 suffix: 'rc' build_number: 300",
     "08 04 10 02 18 00 20 01 2a 02 72 63 30 ac 02", ""},
    {"KeyValueEmptyValueWritten", CORE "KeyValuePairMsg", "key: 'k' value: ''", "0a 01 6b 12 00", ""},
    {"VlanRange", CORE "VlanRangeMsg", "start: 100 end: 200", "08 64 10 c8 01", ""},
    {"ProtocolVersion", CORE "ProtocolVersionMsg", "major: 1 minor: 2", "08 01 10 02", ""},
    {"TenantContext", CORE "TenantContextMsg", "org: 'o' proj: 'p' vpc: 'v'", "0a 01 6f 12 01 70 1a 01 76",
     ""},
    {"RpcStatusNotFound", CORE "RpcStatusMsg", "error_code: NOT_FOUND error_text: 'x'", "08 03 12 01 78", ""},
    {"RpcStatusSuccessSetWritten", CORE "RpcStatusMsg", "error_code: SUCCESS", "08 00", ""},
    {"AutoGenKeyNegative", CORE "AutoGenKeyMsg", "id: -1", "08 " MINUS_ONE, ""},
    {"TimestampNegativeSeconds", CORE "Timestamp", "seconds: -1", "08 " MINUS_ONE, ""},
    {"TimestampNegativeNanos", CORE "Timestamp", "nanos: -1", "10 " MINUS_ONE, ""},
    {"TimestampEncoding", CORE "Timestamp", "seconds: 1 nanos: 500", "08 01 10 f4 03", ""},
    {"TimestampNanosNotNormalised", CORE "Timestamp", "nanos: 2000000000", "10 80 a8 d6 b9 07", ""},
    {"VoidEmpty", CORE "VoidMsg", "", "", ""},

    // IDS events.
    {"EventSignatureId", IDS "EventInfo", "signature_id: 1", "08 01", ""},
    {"EventTimeIsVarint", IDS "EventInfo", "event_time: 1", "68 01", ""},
    {"EventSourcePort", IDS "EventInfo", "source_port: 443", "28 bb 03", ""},
    {"EventInbound", IDS "EventInfo", "flow_direction_inbound: true", "40 01", ""},
    {"EventSeverityAndRuleId", IDS "EventInfo", "severity: 3 rule_id: 1", "70 03 88 01 01", ""},
    {"EventActionAlertSetWritten", IDS "EventInfo", "effective_action: EFFECTIVE_ACTION_ALERT", "c8 01 00",
     ""},
    {"EventVmUuidText", IDS "EventInfo", "vm_uuid: 'a'", "82 01 01 61", ""},
    {"EventMetadata", IDS "EventInfo", "metadata { key: 'k' value: 'v' }", "ba 01 06 0a 01 6b 12 01 76", ""},
    {"EventMasks", IDS "EventInfo", "source_ip_mask: IP_MASK_PRIVATE dest_ip_mask: IP_MASK_PUBLIC",
     "e0 01 02 e8 01 01", ""},
    {"EventPcapId", IDS "EventInfo", "pcap_id { left: 1 }", "f2 01 09 " LEFT_ONE, ""},
    {"EventMetadataAtItsNumbersPlace", IDS "EventInfo",
     "profile_id: 'p' metadata { key: 'k' value: 'v' } signature_id: 1",
     "08 01 ba 01 06 0a 01 6b 12 01 76 c2 01 01 70", ""},
    {"EventEmptySourceAddressWritten", IDS "EventInfo", "source_ip_address {}", "1a 00", ""},
    {"EventEveryField", IDS "EventInfo",
     "pcap_id { left: 2 } dest_ip_mask: IP_MASK_PRIVATE source_ip_mask: IP_MASK_PUBLIC "
     "tenant_context { vpc: 'c' } logical_router_id { right: 1 } effective_action: EFFECTIVE_ACTION_REJECT "
     "profile_id: 'p' metadata { key: 'k' } bytes_toclient: 10 bytes_toserver: 9 lsp_uuid: 'l' "
     "vnic_index: 8 user_id: 'u' rule_id: 7 vm_uuid: 'v' count: 6 severity: 5 event_time: 4 "
     "event_direction: EVENT_DIRECTION_BOTH session_direction: SESSION_DIRECTION_LSP_AS_DESTINATION "
     "app_protocol: 'h' protocol: 't' flow_direction_inbound: false flow_dir_similar_to_attack: true "
     "destination_port: 3 source_port: 2 destination_ip_address { ipv6: '' } "
     "source_ip_address { ipv4: 1 } signature_name: 's' signature_id: 1",
     "08 01 12 01 73 1a 02 08 01 22 02 12 00 28 02 30 03 38 01 40 00 4a 01 74 52 01 68 58 02 60 03"
     " 68 04 70 05 78 06 82 01 01 76 88 01 07 92 01 01 75 98 01 08 a2 01 01 6c a8 01 09 b0 01 0a"
     " ba 01 03 0a 01 6b c2 01 01 70 c8 01 02 d2 01 09 " RIGHT_ONE " da 01 03 1a 01 63 e0 01 01"
     " e8 01 02 f2 01 09 09 02 00 00 00 00 00 00 00",
     ""},
    {"EventBatchEmptyEventWritten", IDS "EventInfoMsg", "event_info {}", "0a 00", ""},
    {"EventBatchSource", IDS "EventInfoMsg", "ids_data_source: IDS_DATA_SOURCE_EDGE_IDS", "30 02", ""},
    {"EventBatchEncoding", IDS "EventInfoMsg",
     "ids_data_source: IDS_DATA_SOURCE_DISTRIBUTED_IDS event_info { signature_id: 1 }", "0a 02 08 01 30 01",
     ""},
    {"EventBatchNodeHeader", IDS "EventInfoMsg", "node_hdr { node_uuid: 'n' seq: 7 }",
     "22 05 0a 01 6e 10 07", ""},
    {"EventBatchUuids", IDS "EventInfoMsg", "site_uuid { left: 1 } cluster_id {} tn_uuid { right: 1 }",
     "12 09 " RIGHT_ONE " 1a 00 2a 09 " LEFT_ONE, ""},
    {"EventMetadataEmptyKeyWritten", IDS "EventMetadataMsg", "key: ''", "0a 00", ""},

    // IDS captures.
    {"PcapNegativeSizeTenBytes", IDS "PcapMsg", "file_size: -1", "10 " MINUS_ONE, ""},
    {"PcapTimestamp", IDS "PcapMsg", "timestamp: 1", "20 01", ""},
    {"PcapSizeAndFile", IDS "PcapMsg", "file_size: 2 pcap_file: '\\001\\002'", "10 02 1a 02 01 02", ""},
    {"PcapEmptyFileWritten", IDS "PcapMsg", "pcap_file: ''", "1a 00", ""},
    {"PcapBinaryFileKept", IDS "PcapMsg", "pcap_file: '\\377\\000\\303('", "1a 04 ff 00 c3 28", ""},
    {"PcapId", IDS "PcapMsg", "pcap_id { left: 1 }", "0a 09 " LEFT_ONE, ""},
    {"PcapEveryField", IDS "PcapMsg",
     "tenant_context { org: 'o' } timestamp: 3 pcap_file: 'f' file_size: 1 pcap_id { right: 1 }",
     "0a 09 " RIGHT_ONE " 10 01 1a 01 66 20 03 2a 03 0a 01 6f", ""},
    {"PcapBatchOneCapture", IDS "PcapInfoMsg", "pcap_msg { pcap_id { left: 1 } }", "0a 0b 0a 09 " LEFT_ONE,
     ""},
    {"PcapBatchSource", IDS "PcapInfoMsg", "ids_data_source: IDS_DATA_SOURCE_STANDALONE_SENSOR", "18 03", ""},
    {"PcapBatchSite", IDS "PcapInfoMsg", "site_uuid { left: 1 }", "12 09 " LEFT_ONE, ""},

    // Cloud connector: descriptions.
    {"FileSize", NDR "FileMsg", "file_size: 300", "58 ac 02", ""},
    {"FileHashAndName", NDR "FileMsg", "md5_hash: 'abc' file_name: 'a.exe'",
     "0a 03 61 62 63 62 05 61 2e 65 78 65", ""},
    {"FileEmptyClassWritten", NDR "FileMsg", "quorvane_file_class: ''", "52 00", ""},
    {"FileEveryField", NDR "FileMsg",
     "file_name: 'n' file_size: 1 quorvane_file_class: 'c' sha256_hash: '3' sha1_hash: '2' md5_hash: '1'",
     "0a 01 31 12 01 32 1a 01 33 52 01 63 58 01 62 01 6e", ""},
    {"DetectionScoreAndVerdict", NDR "FileDetectionInfoMsg", "score: 90 verdict: MALICIOUS", "08 5a 10 02", ""},
    {"DetectionUpdateTime", NDR "FileDetectionInfoMsg", "update_timestamp: 1", "20 01", ""},
    {"DetectionInvalidSetWritten", NDR "FileDetectionInfoMsg", "verdict: INVALID", "10 00", ""},
    {"DetectionTaskText", NDR "FileDetectionInfoMsg", "analyst_task_uuid: 't'", "1a 01 74", ""},
    {"FlowEndTimeTwoByteTag", NDR "FlowInfoMsg", "event_end_time: 1", "80 01 01", ""},
    {"FlowStartAndEnd", NDR "FlowInfoMsg", "event_start_time: 1 event_end_time: 2", "78 01 80 01 02", ""},
    {"FlowNodeType", NDR "FlowInfoMsg", "transport_node_type: TRANSPORT_NODE_TYPE_HOST", "90 01 03", ""},
    {"FlowEmptyHttpRequest", NDR "FlowInfoMsg", "http_request {}", "a2 01 00", ""},
    {"FlowHttpGet", NDR "FlowInfoMsg", "http_request { method: HTTP_METHOD_GET }", "a2 01 02 10 01", ""},
    {"FlowPortAndUpload", NDR "FlowInfoMsg", "client_port: 443 is_file_upload: true", "28 bb 03 58 01", ""},
    {"FlowNodeUuid", NDR "FlowInfoMsg", "transport_node_uuid { left: 1 }", "8a 01 09 " LEFT_ONE, ""},
    {"FlowEmptyClientWritten", NDR "FlowInfoMsg", "client {}", "0a 00", ""},
    {"FlowEndsAndProtocol", NDR "FlowInfoMsg",
     "application_protocol: APPLICATION_PROTOCOL_SMB server_port: 2 server { fqdn: 's' } client { fqdn: 'c' }",
     "0a 03 12 01 63 12 03 12 01 73 30 02 60 04", ""},
    {"EndpointFqdnIsText", NDR "FlowEndpointMsg", "fqdn: 'h'", "12 01 68", ""},
    {"EndpointMask", NDR "FlowEndpointMsg", "ip_mask: IP_MASK_TYPE_PRIVATE", "28 02", ""},
    {"EndpointAddressAndUuids", NDR "FlowEndpointMsg", "site_id { left: 1 } vm_uuid {} ip_address { ipv4: 1 }",
     "0a 02 08 01 1a 00 22 09 " LEFT_ONE, ""},
    {"HttpDomain", NDR "HttpRequestMsg", "domain { fqdn: 'a.b' }", "0a 05 0a 03 61 2e 62", ""},
    {"HttpContentDisposition", NDR "HttpRequestMsg", "content_disposition_filename: 'x.pdf'",
     "72 05 78 2e 70 64 66", ""},
    {"HttpTextFields", NDR "HttpRequestMsg", "user_agent: 'u' referer: 'r' path: '/'",
     "1a 01 2f 2a 01 72 32 01 75", ""},

    // Cloud connector: events, the oneof, the batch and the queue wrappers.
    {"OneofEmptyVerdictUpdateWritten", NDR "FileEventMsg", "file_verdict_update_event {}", "12 00", ""},
    {"OneofEmptyEndpointEventWritten", NDR "FileEventMsg", "endpoint_file_event {}", "1a 00", ""},
    {"OneofTransferEvent", NDR "FileEventMsg", "file_transfer_event " TRANSFER_TEXT, "0a 09 " TRANSFER_HEX,
     ""},
    {"OneofNoMember", NDR "FileEventMsg", "", "", ""},
    {"BatchListsInNumberOrder", NDR "FileEventBatchMsg",
     "file_transfer_event {} file_verdict_update_event {} file_transfer_event {}", "0a 00 0a 00 12 00", ""},
    {"QueueTransferEmptyEvent", NDR "MqFileTransferEventMsg",
     "user_id: 1 access_key_id: 2 subkey_id: 3 file_transfer_event {}", "08 01 10 02 18 03 22 00", ""},
    {"QueueTransferEvent", NDR "MqFileTransferEventMsg", "user_id: 7 file_transfer_event " TRANSFER_TEXT,
     "08 07 22 09 " TRANSFER_HEX, ""},
    {"QueueTransferOnlyUser", NDR "MqFileTransferEventMsg", "user_id: 1", "08 01", ""},
    {"QueueTransferEmpty", NDR "MqFileTransferEventMsg", "", "", ""},
    {"QueueVerdictUpdate", NDR "MqFileVerdictUpdateEventMsg",
     "file_verdict_update_event { detection_info { verdict: BENIGN } }", "22 04 12 02 10 01", ""},
    {"QueueVerdictAccount", NDR "MqFileVerdictUpdateEventMsg", "subkey_id: 3 access_key_id: 0",
     "10 00 18 03", ""},
    {"EndpointEventFlags", NDR "EndpointFileEventMsg",
     "block: true action: ENDPOINT_FILE_ACTION_DETECTED "
     "detection_context: ENDPOINT_FILE_DETECTION_CONTEXT_FILE_CREATED",
     "18 01 20 02 28 01", ""},
    {"EndpointEventTimes", NDR "EndpointFileEventMsg", "event_start_time: 1 event_end_time: 2", "38 01 40 02",
     ""},
    {"EndpointEventEndpoint", NDR "EndpointFileEventMsg", "endpoint { ip_mask: IP_MASK_TYPE_PUBLIC }",
     "32 02 28 01", ""},
    {"EndpointEventFileAndDetection", NDR "EndpointFileEventMsg", "detection_info { score: 1 } file {}",
     "0a 00 12 02 08 01", ""},
    {"TransferBlockFalseWritten", NDR "FileTransferEventMsg", "block: false", "18 00", ""},
    {"TransferFlowNodeType", NDR "FileTransferEventMsg",
     "flow_info { transport_node_type: TRANSPORT_NODE_TYPE_GATEWAY }", "22 03 90 01 01", ""},
    {"VerdictUpdateEvent", NDR "FileVerdictUpdateEventMsg", "detection_info { verdict: ERROR } file {}",
     "0a 00 12 02 10 04", ""},

    // Host flow records.
    {"AttributeNumbersUnpacked", VESK "AttributeMsg", "type: ATTRIBUTE_TYPE_APP_ID enum_value: [5, 300]",
     "08 01 10 05 10 ac 02", ""},
    {"AttributeValueNotMatchingType", VESK "AttributeMsg", "type: ATTRIBUTE_TYPE_FQDN uint64_value: 7",
     "08 06 28 07", ""},
    {"AttributeStringsWithEmpty", VESK "AttributeMsg", "string_value: ['x', '']", "1a 01 78 1a 00", ""},
    {"AttributeUuid", VESK "AttributeMsg", "uuid_value { left: 1 }", "22 09 " LEFT_ONE, ""},
    {"AttributeNumberAndBytes", VESK "AttributeMsg", "uint64_value: 5 bytes_value: '\\001'", "28 05 32 01 01",
     ""},
    {"AttributeEveryField", VESK "AttributeMsg",
     "bytes_value: '' uint64_value: 0 uuid_value {} string_value: 's' enum_value: 1 "
     "type: ATTRIBUTE_TYPE_CONTEXT_PROFILE_ID",
     "08 09 10 01 1a 01 73 22 00 28 00 32 00", ""},
    {"FlowPortsUnpacked", VESK "FlowRecordMsg", "original_source_port: [1, 2]", "a8 02 01 a8 02 02", ""},
    {"FlowPortsAtTheirNumbersPlace", VESK "FlowRecordMsg",
     "source_ip_mask: IP_MASK_PUBLIC original_source_port: 7 jumpto_rule_id: 1", "a0 02 01 a8 02 07 b0 02 01",
     ""},
    {"FlowAnomalyAtItsNumbersPlace", VESK "FlowRecordMsg",
     "alg_flow_type: ALG_FLOW_CONTROL anomaly_stat { type: ANOMALY_TYPE_TCP_ZERO_WINDOW count: 2 } "
     "direction: SESSION_DIRECTION_VNIC_AS_SOURCE",
     "98 01 01 a2 01 04 08 04 10 02 a8 01 01", ""},
    {"FlowProtocolAndFamily", VESK "FlowRecordMsg", "protocol: PROTOCOL_TCP af: AF_V4", "60 01 68 01", ""},
    {"FlowInBytes", VESK "FlowRecordMsg", "in_bytes: 1", "80 01 01", ""},
    {"FlowRuleId64Bits", VESK "FlowRecordMsg", "rule_id: 4294967296", "90 01 80 80 80 80 10", ""},
    {"FlowDuration", VESK "FlowRecordMsg", "total_duration_secs: 60", "e0 01 3c", ""},
    {"FlowDestIpType", VESK "FlowRecordMsg", "dest_ip_type: IP_MCAST", "80 02 02", ""},
    {"FlowTimes", VESK "FlowRecordMsg", "start_time: 1 end_time: 2", "50 01 58 02", ""},
    {"FlowEmptyEdgeUuidWritten", VESK "FlowRecordMsg", "edge_int_uuid {}", "d2 02 00", ""},
    {"FlowEveryField", VESK "FlowRecordMsg",
     "edge_int_uuid {} lr_uuid { right: 2 } dns_msg { txn_id: 1 } dest_ip_mask: IP_MASK_PUBLIC "
     "source_ip_mask: IP_MASK_PRIVATE original_source_port: 20 jumpto_rule_id: 19 "
     "original_src_ip_address { ipv4: 3 } l7_rule_hit: 18 lsp_uuid { left: 1 } dest_ip_type: IP_BCAST "
     "alg_type: ALG_TFTP attribute { type: ATTRIBUTE_TYPE_USER_SID } default_rule_hit: DEFAULT_RULE_L7 "
     "total_duration_secs: 17 drop_count: 16 allow_count: 15 out_total_retransmission_packet_count: 14 "
     "in_total_retransmission_packet_count: 13 termination_stat { count: 2 } total_avg_latency: 12 "
     "alg_flow_type: ALG_FLOW_DATA anomaly_stat { count: 1 } "
     "direction: SESSION_DIRECTION_VNIC_AS_DESTINATION rule_id: 11 out_bytes: 10 in_bytes: 9 "
     "out_packets: 8 in_packets: 7 af: AF_V6 protocol: PROTOCOL_SCTP end_time: 6 start_time: 5 "
     "vif_uuid: 'f' peer_vm_uuid: 'p' dest_port: 4 source_port: 3 dest_ip_address { ipv4: 2 } "
     "source_ip_address { ipv4: 1 } vnic_index: 1 vm_uuid: 'v' rec_type: RECORD_TYPE_DROP",
     "08 03 12 01 76 18 01 22 02 08 01 2a 02 08 02 30 03 38 04 42 01 70 4a 01 66 50 05 58 06 60 05"
     " 68 02 70 07 78 08 80 01 09 88 01 0a 90 01 0b 98 01 02 a2 01 02 10 01 a8 01 02 b0 01 0c"
     " ba 01 02 10 02 c0 01 0d c8 01 0e d0 01 0f d8 01 10 e0 01 11 e8 01 02 f2 01 02 08 07 f8 01 05"
     " 80 02 03 8a 02 09 " LEFT_ONE " 90 02 12 9a 02 02 08 03 a0 02 13 a8 02 14 b0 02 02 b8 02 01"
     " c2 02 02 10 01 ca 02 09 11 02 00 00 00 00 00 00 00 d2 02 00",
     ""},
    {"TerminationStat", VESK "TerminationStatMsg", "type: TERM_REASON_RST count: 1", "08 02 10 01", ""},
    {"AnomalyStat", VESK "AnomalyStatMsg", "type: ANOMALY_TYPE_TCP_ZERO_WINDOW count: 2", "08 04 10 02", ""},
    {"DnsExchange", VESK "DnsMsg", "fqdn: 'a' txn_id: 1 rr_type: 28 r_code: 3", "0a 01 61 10 01 18 1c 20 03",
     ""},
    {"HostBatchNodeType", VESK "FlowRecordVeskMsg", "node_type: NT_HVX", "18 01", ""},
    {"HostBatchEncoding", VESK "FlowRecordVeskMsg",
     "node_type: NT_RZN_IPFIX record { rec_type: RECORD_TYPE_ACTIVE } host_id: 'h'",
     "0a 01 68 12 02 08 01 18 06", ""},
    {"HostBatchSite", VESK "FlowRecordVeskMsg", "site_id { right: 1 }", "22 09 " RIGHT_ONE, ""},
};

// ValuesIn makes one test per element of kEncode, and CaseName() supplies each test's name. gtest
// refuses parameter names that repeat or contain anything but letters, digits and underscores, so
// a new case needs a fresh, plain name. All four suites here can share the PlatformRecords prefix
// because gtest names each instantiation by its prefix and fixture together.
INSTANTIATE_TEST_SUITE_P(PlatformRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each case gives a name, a full message name, the input hex, whether parsing should succeed, the
// expected text, then a second hex string or nullptr, and a final empty string. Every non-null
// second hex differs from the input and shows the bytes written back: known fields in number
// order, then unknown ones. So 08 07 12 01 78 becomes 12 01 78 08 07. Closed enums keep undeclared
// values, -1 included, as unknown bytes rather than in the field. A wrong wire type is kept the
// same way, as tag 0d (field 1, wire type 5) shows for ipv4. Two-byte tags decode too: f8 01 is
// 120 + 128 = 248, which is field 31, varint.
const DecodeCase kDecode[] = {
    // Core value types: number lists in either form, closed enum, no UTF-8 check.
    {"Ipv6AnyLength", CORE "IpAddressMsg", "12 01 ff", true, "ipv6: '\\377'", nullptr, ""},
    {"Ipv4LowBitsOfLongVarint", CORE "IpAddressMsg", "08 ff ff ff ff ff ff ff ff ff 01", true,
     "ipv4: 4294967295", "08 ff ff ff ff 0f", ""},
    {"Ipv4WrongWireTypeUnknown", CORE "IpAddressMsg", "0d 01 00 00 00 08 01", true, "ipv4: 1",
     "08 01 0d 01 00 00 00", ""},
    {"SubnetPackedReadWrittenUnpacked", CORE "IpSubnetAddressMsg", "0a 02 01 02 18 18", true,
     "ipv4: [1, 2] prefix_length: 24", "08 01 08 02 18 18", ""},
    {"SubnetMixedFormsInWireOrder", CORE "IpSubnetAddressMsg", "08 01 0a 01 02 08 03", true, "ipv4: [1, 2, 3]",
     "08 01 08 02 08 03", ""},
    {"VipSubnetPacked", CORE "VipSubnetAddressMsg", "0a 03 01 ac 02", true, "active_ipv4: [1, 300]",
     "08 01 08 ac 02", ""},
    {"SubnetPackedRunPastInput", CORE "IpSubnetAddressMsg", "0a 03 01 02", false, "", nullptr, ""},
    {"SubnetPackedRunEndsInVarint", CORE "IpSubnetAddressMsg", "0a 01 80", false, "", nullptr, ""},
    {"FqdnNotUtf8", CORE "FqdnMsg", "0a 01 ff", true, "fqdn: '\\377'", nullptr, ""},
    {"RpcStatusUndeclaredCodeKeptUnknown", CORE "RpcStatusMsg", "08 07 12 01 78", true, "error_text: 'x'",
     "12 01 78 08 07", ""},
    {"RpcStatusNegativeCodeKeptUnknown", CORE "RpcStatusMsg", "08 " MINUS_ONE, true, "", nullptr, ""},
    {"RpcStatusUndeclaredKeepsEarlierCode", CORE "RpcStatusMsg", "08 02 08 04", true,
     "error_code: INTERNAL_ERROR", nullptr, ""},
    {"VoidKeepsEverything", CORE "VoidMsg", "08 01", true, "", nullptr, ""},
    {"RangeStartTwiceMerged", CORE "IpRangeMsg", "0a 02 08 01 0a 02 12 00", true,
     "start { ipv4: 1 ipv6: '' }", "0a 04 08 01 12 00", ""},
    {"UuidTruncatedHalf", CORE "UuidMsg", "09 01 00", false, "", nullptr, ""},
    {"UuidHalfAsVarintUnknown", CORE "UuidMsg", "08 01", true, "", nullptr, ""},

    // IDS events and captures.
    {"EventInboundAnyNonZero", IDS "EventInfo", "40 02", true, "flow_direction_inbound: true", "40 01", ""},
    {"EventActionAlertPresent", IDS "EventInfo", "c8 01 00", true, "effective_action: EFFECTIVE_ACTION_ALERT",
     nullptr, ""},
    {"EventActionUndeclaredKeptUnknown", IDS "EventInfo", "c8 01 07", true, "", nullptr, ""},
    {"EventMaskMinusOneKeptUnknown", IDS "EventInfo", "e8 01 " MINUS_ONE, true, "", nullptr, ""},
    {"EventUnknownWrittenLast", IDS "EventInfo", "c8 01 07 08 01", true, "signature_id: 1", "08 01 c8 01 07",
     ""},
    {"EventMetadataAsVarintUnknown", IDS "EventInfo", "b8 01 05", true, "", nullptr, ""},
    {"EventFieldAbove30Unknown", IDS "EventInfo", "f8 01 01 08 01", true, "signature_id: 1", "08 01 f8 01 01",
     ""},
    {"EventMetadataKeyEmptyPresent", IDS "EventMetadataMsg", "0a 00", true, "key: ''", nullptr, ""},
    {"EventBatchSourceUndeclared", IDS "EventInfoMsg", "30 04", true, "", nullptr, ""},
    {"EventBatchTruncatedEvent", IDS "EventInfoMsg", "0a 04 08 01", false, "", nullptr, ""},
    {"PcapNegativeSize", IDS "PcapMsg", "10 " MINUS_ONE, true, "file_size: -1", nullptr, ""},
    {"PcapSizeAsBytesUnknown", IDS "PcapMsg", "12 00", true, "", nullptr, ""},
    {"PcapBatchSourceUndeclared", IDS "PcapInfoMsg", "18 04", true, "", nullptr, ""},
    {"PcapFileTruncated", IDS "PcapMsg", "1a 05 01 02", false, "", nullptr, ""},
    {"PcapEndGroupTagFails", IDS "PcapMsg", "0c", false, "", nullptr, ""},

    // Cloud connector: closed enums, free numbers, repeated singular fields.
    {"FileClassEmptyPresent", NDR "FileMsg", "52 00", true, "quorvane_file_class: ''", nullptr, ""},
    {"FileSizeWrongWireTypeUnknown", NDR "FileMsg", "5a 01 00", true, "", nullptr, ""},
    {"FileFreeNumberUnknown", NDR "FileMsg", "22 01 78 0a 00", true, "md5_hash: ''", "0a 00 22 01 78", ""},
    {"VerdictUndeclaredKeptUnknown", NDR "FileDetectionInfoMsg", "10 07", true, "", nullptr, ""},
    {"VerdictMinusOneKeptUnknown", NDR "FileDetectionInfoMsg", "10 " MINUS_ONE, true, "", nullptr, ""},
    {"MethodUndeclaredKeptUnknown", NDR "HttpRequestMsg", "10 09", true, "", nullptr, ""},
    {"NodeTypeUndeclaredKeptUnknown", NDR "FlowInfoMsg", "90 01 04", true, "", nullptr, ""},
    {"MaskUndeclaredKeptUnknown", NDR "FlowEndpointMsg", "28 03", true, "", nullptr, ""},
    {"UploadAnyNonZero", NDR "FlowInfoMsg", "58 02", true, "is_file_upload: true", "58 01", ""},
    {"PortAbove16BitsAccepted", NDR "FlowInfoMsg", "30 80 80 04", true, "server_port: 65536", nullptr, ""},
    {"HttpFreeNumberWrittenLast", NDR "HttpRequestMsg", "22 00 1a 01 2f", true, "path: '/'", "1a 01 2f 22 00",
     ""},
    {"FlowFreeNumberWrittenLast", NDR "FlowInfoMsg", "98 01 05 28 01", true, "client_port: 1",
     "28 01 98 01 05", ""},
    {"FlowClientTwiceMerged", NDR "FlowInfoMsg", "0a 02 28 01 0a 03 12 01 68", true,
     "client { fqdn: 'h' ip_mask: IP_MASK_TYPE_PUBLIC }", "0a 05 12 01 68 28 01", ""},
    {"FlowPortTwiceLastKept", NDR "FlowInfoMsg", "28 01 28 02", true, "client_port: 2", "28 02", ""},
    {"EndpointActionUndeclared", NDR "EndpointFileEventMsg", "20 03", true, "", nullptr, ""},
    {"EndpointContextUndeclared", NDR "EndpointFileEventMsg", "28 02", true, "", nullptr, ""},

    // The oneof: the last member on the wire wins, the same member merges.
    {"OneofLastMemberWins", NDR "FileEventMsg", "0a 00 12 00", true, "file_verdict_update_event {}", "12 00",
     ""},
    {"OneofLastOfThreeWins", NDR "FileEventMsg", "12 00 1a 02 20 01 0a 02 18 01", true,
     "file_transfer_event { block: true }", "0a 02 18 01", ""},
    {"OneofSameMemberMerged", NDR "FileEventMsg", "0a 02 18 01 0a 00", true,
     "file_transfer_event { block: true }", "0a 02 18 01", ""},
    {"OneofSameMemberFieldsMerged", NDR "FileEventMsg", "1a 02 20 01 1a 02 18 00", true,
     "endpoint_file_event { block: false action: ENDPOINT_FILE_ACTION_DELETED }", "1a 04 18 00 20 01", ""},
    {"OneofMemberAsVarintUnknown", NDR "FileEventMsg", "08 01", true, "", nullptr, ""},
    {"OneofUnknownDoesNotTouchMember", NDR "FileEventMsg", "12 00 08 01", true, "file_verdict_update_event {}",
     nullptr, ""},
    {"OneofTruncatedMember", NDR "FileEventMsg", "0a 05 18 01", false, "", nullptr, ""},
    {"BatchInterleavedKeepsOrderPerList", NDR "FileEventBatchMsg", "12 00 0a 02 18 01 12 02 0a 00 0a 00", true,
     "file_transfer_event { block: true } file_transfer_event {} "
     "file_verdict_update_event {} file_verdict_update_event { file {} }",
     "0a 02 18 01 0a 00 12 00 12 02 0a 00", ""},
    {"BatchEndpointEventUnknown", NDR "FileEventBatchMsg", "1a 00", true, "", nullptr, ""},
    {"QueueEventTwiceMerged", NDR "MqFileTransferEventMsg", "22 02 18 01 22 02 0a 00 08 05", true,
     "user_id: 5 file_transfer_event { file {} block: true }", "08 05 22 04 0a 00 18 01", ""},

    // Host flow records: packed and unpacked number lists, closed enums.
    {"AttributePackedReadWrittenUnpacked", VESK "AttributeMsg", "12 03 05 ac 02", true, "enum_value: [5, 300]",
     "10 05 10 ac 02", ""},
    {"AttributeMixedForms", VESK "AttributeMsg", "10 05 12 01 07 10 09", true, "enum_value: [5, 7, 9]",
     "10 05 10 07 10 09", ""},
    {"AttributeEmptyPackedRun", VESK "AttributeMsg", "12 00 10 01", true, "enum_value: 1", "10 01", ""},
    {"AttributePackedRunPastInput", VESK "AttributeMsg", "12 02 05", false, "", nullptr, ""},
    {"AttributePackedRunEndsInVarint", VESK "AttributeMsg", "12 01 80", false, "", nullptr, ""},
    {"AttributeTypeUndeclared", VESK "AttributeMsg", "08 0a", true, "", nullptr, ""},
    {"FlowPortsPacked", VESK "FlowRecordMsg", "aa 02 02 01 02", true, "original_source_port: [1, 2]",
     "a8 02 01 a8 02 02", ""},
    {"FlowPortsMixed", VESK "FlowRecordMsg", "a8 02 03 aa 02 02 01 02", true, "original_source_port: [3, 1, 2]",
     "a8 02 03 a8 02 01 a8 02 02", ""},
    {"FlowMaskUndeclared", VESK "FlowRecordMsg", "b8 02 03", true, "", nullptr, ""},
    {"FlowFieldAbove42Unknown", VESK "FlowRecordMsg", "d8 02 01 08 01", true, "rec_type: RECORD_TYPE_ACTIVE",
     "08 01 d8 02 01", ""},
    {"AnomalyTypeUndeclared", VESK "AnomalyStatMsg", "08 09", true, "", nullptr, ""},
    {"TerminationTypeUndeclared", VESK "TerminationStatMsg", "08 05 10 01", true, "count: 1", "10 01 08 05",
     ""},
    {"HostBatchNodeTypeUndeclared", VESK "FlowRecordVeskMsg", "18 07", true, "", nullptr, ""},
    {"HostBatchTruncatedRecord", VESK "FlowRecordVeskMsg", "12 03 08 01", false, "", nullptr, ""},
};

// In the decode cases, a repeated number field accepts a packed run, unpacked elements, or both
// mixed, appending in wire order: 08 01 0a 01 02 08 03 yields [1, 2, 3]. An empty run (12 00) adds
// nothing. The whole parse fails on a packed run that passes the input or ends inside a varint, on
// a truncated sub-record, and on an end-group tag (0c is field 1, wire type 4). A bool reads any
// non-zero value as true and is written back as 01. ipv4 keeps the low 32 bits of a ten-byte
// varint, so all ones becomes 4294967295, written back as ff ff ff ff 0f.
INSTANTIATE_TEST_SUITE_P(PlatformRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Each case names a message, a field and the text its unset value should print as, then false in
// every entry. Each default here is an enum's zero, a bool's false or a number's zero, so the
// value read cannot tell unset from explicitly set. EventActionAlertSetWritten still writes an
// explicit ALERT as c8 01 00, and DetectionInvalidSetWritten writes INVALID as 10 00. Presence,
// not value, decides what is written. After EventActionUndeclaredKeptUnknown the field still reads
// ALERT, with 07 kept only as unknown bytes.
const DefaultCase kDefaults[] = {
    // Every enum starts at 0, so unset enum fields read 0; EffectiveAction's 0 is ALERT.
    {"RpcErrorCode", CORE "RpcStatusMsg", "error_code", "SUCCESS", false},
    {"EventEffectiveAction", IDS "EventInfo", "effective_action", "EFFECTIVE_ACTION_ALERT", false},
    {"EventSessionDirection", IDS "EventInfo", "session_direction", "SESSION_DIRECTION_INVALID", false},
    {"EventEventDirection", IDS "EventInfo", "event_direction", "EVENT_DIRECTION_INVALID", false},
    {"EventSourceMask", IDS "EventInfo", "source_ip_mask", "IP_MASK_INVALID", false},
    {"EventDestMask", IDS "EventInfo", "dest_ip_mask", "IP_MASK_INVALID", false},
    {"EventBatchSource", IDS "EventInfoMsg", "ids_data_source", "IDS_DATA_SOURCE_INVALID", false},
    {"PcapBatchSource", IDS "PcapInfoMsg", "ids_data_source", "IDS_DATA_SOURCE_INVALID", false},
    {"PcapFileSize", IDS "PcapMsg", "file_size", "0", false},
    {"FileVerdict", NDR "FileDetectionInfoMsg", "verdict", "INVALID", false},
    {"EndpointMask", NDR "FlowEndpointMsg", "ip_mask", "IP_MASK_TYPE_INVALID", false},
    {"HttpMethod", NDR "HttpRequestMsg", "method", "HTTP_METHOD_INVALID", false},
    {"FlowApplicationProtocol", NDR "FlowInfoMsg", "application_protocol", "APPLICATION_PROTOCOL_INVALID", false},
    {"FlowNodeType", NDR "FlowInfoMsg", "transport_node_type", "TRANSPORT_NODE_TYPE_INVALID", false},
    {"FlowUpload", NDR "FlowInfoMsg", "is_file_upload", "false", false},
    {"EndpointAction", NDR "EndpointFileEventMsg", "action", "ENDPOINT_FILE_ACTION_INVALID", false},
    {"EndpointContext", NDR "EndpointFileEventMsg", "detection_context",
     "ENDPOINT_FILE_DETECTION_CONTEXT_INVALID", false},
    {"QueueUser", NDR "MqFileTransferEventMsg", "user_id", "0", false},
    {"AttributeType", VESK "AttributeMsg", "type", "ATTRIBUTE_TYPE_INVALID", false},
    {"AnomalyType", VESK "AnomalyStatMsg", "type", "ANOMALY_TYPE_INVALID", false},
    {"TerminationType", VESK "TerminationStatMsg", "type", "TERM_REASON_INVALID", false},
    {"RecordType", VESK "FlowRecordMsg", "rec_type", "RECORD_TYPE_INVALID", false},
    {"RecordDirection", VESK "FlowRecordMsg", "direction", "SESSION_DIRECTION_INVALID", false},
    {"RecordAlgType", VESK "FlowRecordMsg", "alg_type", "ALG_INVALID", false},
    {"RecordAlgFlowType", VESK "FlowRecordMsg", "alg_flow_type", "ALG_FLOW_INVALID", false},
    {"RecordFamily", VESK "FlowRecordMsg", "af", "AF_INVALID", false},
    {"RecordProtocol", VESK "FlowRecordMsg", "protocol", "PROTOCOL_INVALID", false},
    {"RecordDefaultRule", VESK "FlowRecordMsg", "default_rule_hit", "DEFAULT_RULE_INVALID", false},
    {"RecordDestIpType", VESK "FlowRecordMsg", "dest_ip_type", "IP_INVALID", false},
    {"RecordSourceMask", VESK "FlowRecordMsg", "source_ip_mask", "IP_MASK_INVALID", false},
    {"HostBatchNodeType", VESK "FlowRecordVeskMsg", "node_type", "NT_INVALID", false},
};

// Instantiates the default cases under the same PlatformRecords prefix, here with the DefaultTest
// fixture. The enum values behind these defaults appear in the other tables. RpcErrorCode's
// SUCCESS is 0, encoded as 08 00 when set. RpcStatusNotFound writes NOT_FOUND as 3, and
// RpcStatusUndeclaredKeepsEarlierCode reads 2 as INTERNAL_ERROR while it keeps the undeclared 4
// apart.
INSTANTIATE_TEST_SUITE_P(PlatformRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// MergeFrom appends lists, overwrites what the source sets (zero included),
// merges sub-records, and follows the source's oneof member.
const MergeCase kMerges[] = {
    {"SubnetListAppends", CORE "IpSubnetAddressMsg", "ipv4: [1, 2] prefix_length: 24", "ipv4: 3 ipv6: ''",
     "ipv4: [1, 2, 3] ipv6: '' prefix_length: 24"},
    {"SubnetPrefixZeroOverwrites", CORE "IpSubnetAddressMsg", "ipv4: [1, 2] prefix_length: 24",
     "prefix_length: 0", "ipv4: [1, 2] prefix_length: 0"},
    {"RangeEndsMerge", CORE "IpRangeMsg", "start { ipv4: 1 }", "start { ipv6: '' } end { ipv4: 2 }",
     "start { ipv4: 1 ipv6: '' } end { ipv4: 2 }"},
    {"HostAddressesAppend", CORE "HostAddressMsg", "ip_addresses { ipv4: 1 } fqdn: 'a'",
     "ip_addresses { ipv4: 2 }", "ip_addresses { ipv4: 1 } ip_addresses { ipv4: 2 } fqdn: 'a'"},
    {"EventMetadataAppendsActionOverwrites", IDS "EventInfo",
     "metadata { key: 'b' } effective_action: EFFECTIVE_ACTION_DROP",
     "metadata { key: 'a' } effective_action: EFFECTIVE_ACTION_ALERT",
     "metadata { key: 'b' } metadata { key: 'a' } effective_action: EFFECTIVE_ACTION_ALERT"},
    {"EventActionKeptWhenSourceUnset", IDS "EventInfo", "effective_action: EFFECTIVE_ACTION_DROP",
     "metadata { key: 'a' }", "metadata { key: 'a' } effective_action: EFFECTIVE_ACTION_DROP"},
    {"EventBatchEventsAppend", IDS "EventInfoMsg", "event_info { signature_id: 1 } node_hdr { seq: 1 }",
     "event_info { signature_id: 2 } node_hdr { node_uuid: 'n' }",
     "event_info { signature_id: 1 } event_info { signature_id: 2 } node_hdr { node_uuid: 'n' seq: 1 }"},
    {"PcapBatchCapturesAppend", IDS "PcapInfoMsg", "pcap_msg { timestamp: 1 } pcap_msg { timestamp: 2 }",
     "pcap_msg { timestamp: 3 }", "pcap_msg { timestamp: 1 } pcap_msg { timestamp: 2 } pcap_msg { timestamp: 3 }"},
    {"PcapTenantCreated", IDS "PcapMsg", "file_size: 1", "tenant_context { org: 'o' }",
     "file_size: 1 tenant_context { org: 'o' }"},
    {"FlowServerMerges", NDR "FlowInfoMsg", "server { ip_mask: IP_MASK_TYPE_PUBLIC }", "server { fqdn: 's' }",
     "server { fqdn: 's' ip_mask: IP_MASK_TYPE_PUBLIC }"},
    {"DetectionScoreKept", NDR "FileDetectionInfoMsg", "score: 5", "verdict: BENIGN",
     "score: 5 verdict: BENIGN"},
    {"OneofOtherMemberReplaces", NDR "FileEventMsg", "file_transfer_event { block: true }",
     "endpoint_file_event { action: ENDPOINT_FILE_ACTION_DELETED }",
     "endpoint_file_event { action: ENDPOINT_FILE_ACTION_DELETED }"},
    {"OneofSameMemberMerges", NDR "FileEventMsg", "file_transfer_event { block: true }",
     "file_transfer_event { file { file_size: 1 } }", "file_transfer_event { file { file_size: 1 } block: true }"},
    {"OneofEmptySourceChangesNothing", NDR "FileEventMsg", "file_transfer_event { block: true }", "",
     "file_transfer_event { block: true }"},
    {"OneofIntoEmpty", NDR "FileEventMsg", "", "file_verdict_update_event { file {} }",
     "file_verdict_update_event { file {} }"},
    {"BatchListsAppend", NDR "FileEventBatchMsg",
     "file_transfer_event { block: true } file_verdict_update_event { file {} }",
     "file_transfer_event { block: false } file_verdict_update_event {}",
     "file_transfer_event { block: true } file_transfer_event { block: false } "
     "file_verdict_update_event { file {} } file_verdict_update_event {}"},
    {"QueueEventMerges", NDR "MqFileTransferEventMsg", "user_id: 1 file_transfer_event { block: true }",
     "user_id: 2 file_transfer_event { file {} }", "user_id: 2 file_transfer_event { file {} block: true }"},
    {"FlowPortsAppendInvalidProtocolOverwrites", VESK "FlowRecordMsg",
     "original_source_port: [1, 2] protocol: PROTOCOL_UDP", "original_source_port: 3 protocol: PROTOCOL_INVALID",
     "original_source_port: [1, 2, 3] protocol: PROTOCOL_INVALID"},
    {"AttributeListsAppend", VESK "AttributeMsg", "enum_value: 1 string_value: 'a' uuid_value { left: 1 }",
     "enum_value: 2 string_value: 'b' uuid_value { left: 2 } type: ATTRIBUTE_TYPE_FQDN",
     "type: ATTRIBUTE_TYPE_FQDN enum_value: [1, 2] string_value: ['a', 'b'] "
     "uuid_value { left: 1 } uuid_value { left: 2 }"},
    {"HostBatchRecordsAppend", VESK "FlowRecordVeskMsg", "record { vnic_index: 1 } site_id { left: 1 }",
     "record { vnic_index: 2 } site_id { right: 1 }",
     "record { vnic_index: 1 } record { vnic_index: 2 } site_id { left: 1 right: 1 }"},
};

// Each merge case gives the destination text, then the source text merged into it, then the
// expected result. EventActionKeptWhenSourceUnset fixes that order, since only the destination's
// DROP survives. Switching to another oneof member discards the old member whole, so block: true
// vanishes in OneofOtherMemberReplaces. Decoding follows the same rule: in OneofLastOfThreeWins
// only the final 0a member remains, and two copies of one member merge field by field. Sub-records
// merge likewise, so site_id { left: 1 } merged with site_id { right: 1 } keeps both halves. A
// repeated singular scalar on the wire keeps its last value.
INSTANTIATE_TEST_SUITE_P(PlatformRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

}  // namespace
}  // namespace wire_cases
