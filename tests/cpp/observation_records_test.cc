// Encodings, required fields, defaults, closed enums, oneofs and malformed
// input for the observation records: passive DNS (both forms), flows, client
// ids, cloud assets, mail analysis and mail URL lists, host identifiers,
// monitored hosts (both forms) and session events.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Prefix of the passive DNS message names, joined to a message name by literal concatenation, so
// the trailing dot must stay. Rows under it cover two parallel forms: the current one and the one
// whose names end in V17. The tables show the two forms differing in which fields are required and
// which defaults are declared. The decode rows show each form reading the other's bytes, with
// field numbers it does not know kept as unknown fields after the known ones.
#define PDNS "appliance_protocol.sensor.passivedns."
// Prefix for the flow record, its per-packet entries, and the tree node and tree model. The first
// four counters go out as fixed32 under keys 55, 5d, 65 and 6d, and the rest as varints. A counter
// sent with the wrong wire type therefore lands among unknown fields, not in the counter. The
// signature list is read packed or unpacked, merged in wire order, and written unpacked as a0 01
// pairs. An empty packed block adds nothing, and a bool of 2 reads true and is rewritten as 01.
#define FLOW "appliance_protocol.sensor.netflow."
// Prefix for the mail analysis record and the sub-records it nests: attachments, URLs, status
// history, delivery attempts, quarantine log and local detections. Each enum in these records is
// closed. A number outside its set leaves the field unset and is kept as an unknown pair written
// after the known fields. The MIME path is read packed or unpacked but always written unpacked, so
// 32 02 01 02 comes back as 30 01 30 02. A five-byte ff ff ff ff 0f reads as -1 and is rewritten
// in ten bytes.
#define MAIL "appliance_protocol.sensor.mailattachments."
// Prefix for the host identifier event, its DHCP detail record, and a queue wrapper that holds
// three varint ids, a fixed32 time under key 25 and a list of events under key 2a. The DHCP detail
// is a oneof member under key 3a, so setting it empty still emits the two bytes 3a 00. Two DHCP
// records in one input merge, the first giving the MAC and the second the server address. A varint
// sent under the fixed32 time's number stays unknown and leaves that time missing.
#define HOSTID "appliance_protocol.sensor.hostidentifier."
// Prefix for session events, which live under the zqprotobuf package rather than the sensor one.
// The generic event's oneof has two members, key 42 (field 8) and key 4a (field 9). When both
// arrive, the later member wins: 42 then 4a keeps only 4a. The same member seen twice merges: a
// later empty record keeps the earlier user_sid, while a later sid replaces it. session_type under
// key 38 is set independently of which member is present.
#define SESSION "appliance_protocol.zqprotobuf.session_tracker."
// Complete name, not a prefix, of the sensor form of a monitored host. The address record is under
// field 1, the source string under 2, and first and last seen as fixed32 under 3 and 4. The
// missing-field lists show all four are required. An empty source still counts as present and is
// written as 12 00.
#define SENSOR_HOST "appliance_protocol.sensor.monitored_host.MonitoredHost"
// Complete name of the queue form, which puts three varint ids and a fixed32 time under fields 1
// to 4 and moves the host fields to 5 to 8. Only field 4 has the same wire type in both forms, so
// parsing one form's bytes as the other keeps just that value. Sensor last_seen 2 reads as
// utc_timestamp 2, queue utc_timestamp 4 reads as last_seen 4, and every other field becomes
// unknown.
#define QUEUE_HOST "appliance_protocol.zqprotobuf.monitored_host.MQMonitoredHost"
// Complete name of the client id record: a user agent string under field 1 and an address record
// under field 2, both reported missing when absent, then host under 3 and signed hits under 4.
// Negative hits are written as a ten-byte varint. Two address records in one input merge into one,
// combining type, bytes and the anonymized flag.
#define CLIENT_ID "appliance_protocol.sensor.clientid.ClientID"
// Complete name of the cloud asset record: a varint timestamp under field 1, then provider, asset
// type and bson strings under fields 2 to 4. The rows show timestamp and bson reported missing
// when absent, and an empty bson still counts as present. Sending the timestamp as fixed32 under
// key 0d leaves it missing and keeps those five bytes as an unknown field written after the
// strings.
#define CLOUD_ASSET "appliance_protocol.sensor.cloudasset.CloudAsset"
// Complete name of the mail URL list: a required message record under field 1, whose own
// message_id is also required, and a repeated string under field 2. Empty and duplicate entries
// are kept in order. Two message records in one input merge, giving message_id from one and
// subject from the other. A varint under the URL field number stays unknown.
#define MAIL_URLS "appliance_protocol.sensor.mailurls.MailURLs"

// The IPv4 address 1.2.3.4 (sensor and backend address records alike), 8 bytes.
#define IP_TEXT "{ type: V4 address: '\\001\\002\\003\\004' }"
// Key 08 is field 1 as a varint carrying 4, the number V4 encodes to; V6 gives 06 in other rows.
// Key 12 is field 2, length-delimited with length 4. The doubled backslashes in IP_TEXT reach the
// text parser as octal escapes, giving the four bytes 01 02 03 04 seen here. The two macros must
// change together, or every row pairing them stops matching.
#define IP_HEX "08 04 12 04 01 02 03 04"
// A Host holding that address, 10 bytes.
#define HOST_TEXT "{ ip_address " IP_TEXT " }"
// Key 0a wraps IP_HEX as field 1 of the host record, and the length byte 08 equals IP_HEX's eight
// bytes. If IP_HEX grows, this length must follow, or the flow and delivery rows built on HOST_HEX
// will read a truncated or overrunning address. Each flow connection nests two of these ten-byte
// hosts.
#define HOST_HEX "0a 08 " IP_HEX

// The smallest initialised flow: connection, tos and time span (36 bytes).
#define FLOW_TEXT                                                                          \
  "connection { transport_protocol: TCP src_host " HOST_TEXT " dst_host " HOST_TEXT " } " \
  "tos: 0 timespan { timestamp_start: 1 }"
// Connection under key 0a with length 1a, which is 26: two bytes of transport protocol (TCP as 06)
// plus two 12-byte hosts under keys 12 and 22 (fields 2 and 4). Then tos 0 under key 10, written
// even though it is zero. Last comes the time span under key 42 (field 8, length 5), holding
// timestamp_start 1 as little-endian fixed32 under key 0d. Rows append higher-numbered fields,
// such as 5d for field 11 or aa 02 for field 37, because the writer orders by number.
#define FLOW_HEX "0a 1a 08 06 12 0a " HOST_HEX " 22 0a " HOST_HEX " 10 00 42 05 0d 01 00 00 00"

// The smallest initialised host identifier event (22 bytes).
#define HOSTID_TEXT                                                                       \
  "hostname: 'h' operation_type: HOST_IDENTIFIER_OP_TYPE_ALIVE ip_address " IP_TEXT \
  " timespan { timestamp_start: 1 }"
// Hostname 'h' under key 0a, operation type 1 under key 10, the address under key 1a, and the time
// span under key 22 (field 4, length 5). That is 3 + 2 + 10 + 7 = 22 bytes, which is the 16 that
// wraps it inside the queue rows. Type under key 30 and the DHCP member under key 3a follow it in
// encode rows, matching field-number order.
#define HOSTID_HEX "0a 01 68 10 01 1a 08 " IP_HEX " 22 05 0d 01 00 00 00"
// The same bytes without the operation pair 10 01, 20 bytes in all. Operation type is required, so
// rows built on this expect operation_type reported missing. Decoded inputs carrying operation 0
// or 4 also reduce to these bytes, with the rejected pair moved to the end as an unknown field.
#define HOSTID_NO_OP_HEX "0a 01 68 1a 08 " IP_HEX " 22 05 0d 01 00 00 00"
// Text matching HOSTID_NO_OP_HEX. It is also the expected parse result when the operation number
// on the wire is outside the closed enum, since such a value never reaches the field.
#define HOSTID_NO_OP_TEXT "hostname: 'h' ip_address " IP_TEXT " timespan { timestamp_start: 1 }"

// The smallest initialised session event (25 bytes).
#define SESSION_TEXT \
  "username: 'u' operation_type: SessionAlive ip_address " IP_TEXT " start_timestamp: 1 end_timestamp: 2"
// Username 'u' under key 0a, operation 1 under 10, the address under 1a, and start and end times
// as fixed32 under 25 (field 4) and 2d (field 5). That is 3 + 2 + 10 + 5 + 5 = 25 bytes, which is
// the 19 used where a batch wraps one event under key 12. The queue record's 1e is this plus the
// three-byte key 'k' and the two-byte event header.
#define SESSION_HEX "0a 01 75 10 01 1a 08 " IP_HEX " 25 01 00 00 00 2d 02 00 00 00"
// Text of the session event without its required operation type. Decode rows expect it when
// operation 2 arrives, because that number is outside the closed enum and survives only as the
// unknown pair 10 02.
#define SESSION_NO_OP_TEXT \
  "username: 'u' ip_address " IP_TEXT " start_timestamp: 1 end_timestamp: 2"
// SESSION_HEX without 10 01, 23 bytes. When re-encoding, a rejected operation number is appended
// after these bytes rather than put back after the username.
#define SESSION_NO_OP_HEX "0a 01 75 1a 08 " IP_HEX " 25 01 00 00 00 2d 02 00 00 00"

// A monitored host in the sensor form and in the queue form.
#define SENSOR_HOST_HEX "0a 08 " IP_HEX " 12 03 69 64 73 1d 01 00 00 00 25 02 00 00 00"
// Ids 1, 2 and 3 as varints under keys 08, 10 and 18, and utc_timestamp 4 as fixed32 under 25.
// Then come the address under 2a (field 5), source 's' under 32 (field 6), and first and last seen
// 7 and 8 as fixed32 under 3d and 45 (fields 7 and 8). The text row lists these fields in reverse,
// so matching it shows the writer orders fields by number.
#define QUEUE_HOST_HEX \
  "08 01 10 02 18 03 25 04 00 00 00 2a 08 " IP_HEX " 32 01 73 3d 07 00 00 00 45 08 00 00 00"

// Each row gives a case name, the full message name, a text-format message, the bytes it must
// encode to in hex, and the field paths expected to be missing, comma-separated and empty when
// none. Paths name nested records with dots and repeated entries with bracketed indices, in the
// outer record's field-number order. A required field inside an absent sub-record is not listed.
// Set values equal to a default are still written, and negative int32 and enum values take ten
// bytes, as -1 becomes ff repeated nine times then 01.
const EncodeCase kEncode[] = {
    // Passive DNS entry, current form.
    {"DnsEntryEmpty", PDNS "PassiveDnsEntry", "", "", ""},
    {"DnsEntryErrorNoneWritten", PDNS "PassiveDnsEntry", "error: ERROR_NONE", "10 00", ""},
    {"DnsEntryAllFieldsInNumberOrder", PDNS "PassiveDnsEntry",
     "interface: 'eth0' timespan { timestamp_start: 1 } nameserver_addresses " IP_TEXT
     " requestors { count: 3 } answers { name: 'b' } error: ERROR_NAME questions { name: 'a' }",
     "0a 03 1a 01 61 10 03 1a 03 1a 01 62 22 02 10 03 2a 08 " IP_HEX
     " 32 05 0d 01 00 00 00 3a 04 65 74 68 30",
     ""},
    {"DnsEntrySecondQuestionWithoutName", PDNS "PassiveDnsEntry",
     "questions { name: 'a' } questions { dns_type: TYPE_NS }", "0a 03 1a 01 61 0a 02 08 02",
     "questions[1].name"},
    {"DnsEntryNameserverWithoutAddress", PDNS "PassiveDnsEntry", "nameserver_addresses { type: V4 }",
     "2a 02 08 04", "nameserver_addresses[0].address"},
    {"DnsEntryTimespanWithoutStart", PDNS "PassiveDnsEntry", "timespan { timestamp_end: 2 }",
     "32 05 15 02 00 00 00", "timespan.timestamp_start"},
    {"DnsEntryMissingInEveryList", PDNS "PassiveDnsEntry",
     "requestors { timespan {} } answers {} questions {}", "0a 00 1a 00 22 02 0a 00",
     "questions[0].name, answers[0].name, requestors[0].timespan.timestamp_start"},
    {"DnsEntryRequestorWithoutTimespan", PDNS "PassiveDnsEntry", "requestors { address " IP_TEXT " }",
     "22 0a 1a 08 " IP_HEX, ""},
    {"DnsQuestionOnlyName", PDNS "DnsQuestion", "name: 'a'", "1a 01 61", ""},
    {"DnsQuestionDefaultTypeSetIsWritten", PDNS "DnsQuestion", "dns_type: TYPE_A dns_class: CLASS_IN name: ''",
     "08 01 10 01 1a 00", ""},
    {"DnsQuestionTypeUriTwoBytes", PDNS "DnsQuestion", "dns_type: TYPE_URI name: ''", "08 80 02 1a 00", ""},
    {"DnsQuestionTypeTaThreeBytes", PDNS "DnsQuestion", "dns_type: TYPE_TA name: 'x'",
     "08 80 80 02 1a 01 78", ""},
    {"DnsQuestionTypeUnknownThreeBytes", PDNS "DnsQuestion", "dns_type: TYPE_UNKNOWN name: ''",
     "08 80 80 04 1a 00", ""},
    {"DnsQuestionWithoutName", PDNS "DnsQuestion", "dns_type: TYPE_MX", "08 0f", "name"},
    {"DnsAnswerAllFields", PDNS "DnsAnswer",
     "unknown_dns_type: -1 rdata: 'r' priority: 10 ttl: -5 alias: 'c' address { type: V6 address: '' } "
     "name: 'n' dns_class: CLASS_IN dns_type: TYPE_AAAA",
     "08 1c 10 01 1a 01 6e 22 04 08 06 12 00 2a 01 63 30 fb ff ff ff ff ff ff ff ff 01 38 0a "
     "42 01 72 48 ff ff ff ff ff ff ff ff ff 01",
     ""},
    {"DnsAnswerAddressChecked", PDNS "DnsAnswer", "name: '' address { address: '' }", "1a 00 22 02 12 00",
     "address.type"},
    {"DnsRequestorEmpty", PDNS "DnsRequestor", "", "", ""},
    {"DnsRequestorCountOneSetIsWritten", PDNS "DnsRequestor", "count: 1", "10 01", ""},
    {"DnsRequestorTimespanChecked", PDNS "DnsRequestor", "timespan { timestamp_end: 1 } count: 0",
     "0a 05 15 01 00 00 00 10 00", "timespan.timestamp_start"},

    // Passive DNS entry, V17 form.
    {"DnsQuestionV17Empty", PDNS "DnsQuestionV17", "", "", "dns_type, dns_class, name"},
    {"DnsQuestionV17OnlyName", PDNS "DnsQuestionV17", "name: 'a'", "1a 01 61", "dns_type, dns_class"},
    {"DnsQuestionV17Complete", PDNS "DnsQuestionV17", "name: 'ab' dns_class: CLASS_IN dns_type: TYPE_A",
     "08 01 10 01 1a 02 61 62", ""},
    {"DnsAnswerV17Missing", PDNS "DnsAnswerV17", "name: 'n' address { type: V4 } priority: -1",
     "1a 01 6e 22 02 08 04 38 ff ff ff ff ff ff ff ff ff 01", "dns_type, dns_class, address.address"},
    {"DnsRequestorV17CountZeroWritten", PDNS "DnsRequestorV17", "count: 0 timespan { timestamp_start: 0 }",
     "0a 05 0d 00 00 00 00 10 00", ""},
    {"DnsRequestorV17Empty", PDNS "DnsRequestorV17", "address " IP_TEXT, "1a 08 " IP_HEX,
     "timespan, count"},
    {"DnsEntryV17Empty", PDNS "PassiveDnsEntryV17", "", "", ""},
    {"DnsEntryV17EmptyRequestor", PDNS "PassiveDnsEntryV17", "requestors {}", "22 00",
     "requestors[0].timespan, requestors[0].count"},
    {"DnsEntryV17ErrorNoneWritten", PDNS "PassiveDnsEntryV17", "error: ERROR_NONE", "10 00", ""},
    {"DnsEntryV17QuestionChecked", PDNS "PassiveDnsEntryV17",
     "questions { dns_type: TYPE_A dns_class: CLASS_IN name: '' } questions { name: '' }",
     "0a 06 08 01 10 01 1a 00 0a 02 1a 00", "questions[1].dns_type, questions[1].dns_class"},

    // Flows.
    {"FlowMinimal", FLOW "NetFlow", FLOW_TEXT, FLOW_HEX, ""},
    {"FlowZeroCountersWritten", FLOW "NetFlow", FLOW_TEXT " syns_in: 0 packets_in: 0 eces_in: 0",
     FLOW_HEX " 5d 00 00 00 00 78 00 80 02 00", ""},
    {"FlowOnlyTos", FLOW "NetFlow", "tos: 7", "10 07", "connection, timespan"},
    {"FlowCountersInNumberOrder", FLOW "NetFlow",
     "cwrs_in: 34 cwrs_out: 33 eces_in: 32 eces_out: 31 urgs_in: 30 urgs_out: 29 acks_in: 28 "
     "acks_out: 27 pshs_in: 26 pshs_out: 25 rsts_in: 19 rsts_out: 18 fins_in: 17 fins_out: 16 "
     "syns_in: 15 syns_out: 14 bytes_in: 13 bytes_out: 12 packets_in: 11 packets_out: 10",
     "55 0a 00 00 00 5d 0b 00 00 00 65 0c 00 00 00 6d 0d 00 00 00 70 0e 78 0f 80 01 10 88 01 11 "
     "90 01 12 98 01 13 c8 01 19 d0 01 1a d8 01 1b e0 01 1c e8 01 1d f0 01 1e f8 01 1f 80 02 20 "
     "88 02 21 90 02 22",
     "connection, tos, timespan"},
    {"FlowLateFieldsInNumberOrder", FLOW "NetFlow",
     "producer_hostname: 'h' producer_address { type: V4 address: '' } "
     "packets { payload_bytes: 1 timestamp_offset: 2 is_to_server: true tcp_flags: 3 } mtu: 1500 "
     "is_batch_generated: true source: SOURCE_ZQCOLLECTOR_SFLOW app_layer_protocol: 'a' dns_name: 'd' "
     "label: 'l' payload_bytes_signature: 5 payload_bytes_signature: 300",
     "a0 01 05 a0 01 ac 02 aa 01 01 6c b2 01 01 64 ba 01 01 61 c0 01 06 98 02 01 a0 02 dc 0b "
     "aa 02 08 08 01 10 02 18 01 20 03 b2 02 04 08 04 12 00 ba 02 01 68",
     "connection, tos, timespan"},
    {"FlowPacketWithoutDirection", FLOW "NetFlow",
     FLOW_TEXT " packets { payload_bytes: 1 timestamp_offset: 2 }", FLOW_HEX " aa 02 04 08 01 10 02",
     "packets[0].is_to_server"},
    {"FlowSubRecordsChecked", FLOW "NetFlow",
     "connection { transport_protocol: TCP } tos: 1 timespan { timestamp_end: 1 }",
     "0a 02 08 06 10 01 42 05 15 01 00 00 00",
     "connection.src_host, connection.dst_host, timespan.timestamp_start"},
    {"FlowProducerAddressChecked", FLOW "NetFlow", FLOW_TEXT " producer_address { address: '' }",
     FLOW_HEX " b2 02 02 12 00", "producer_address.type"},
    {"FlowTreeNodeChildrenUnpacked", FLOW "NetFlowTreeNode",
     "id: 1 start: 2 len: 3 label: 4 children: 5 children: 6", "08 01 10 02 18 03 20 04 28 05 28 06", ""},
    {"FlowTreeNodeOnlyChildren", FLOW "NetFlowTreeNode", "children: 1", "28 01", "id, start, len, label"},
    {"FlowTreeModelEmpty", FLOW "NetFlowTreeModel", "", "", ""},
    {"FlowTreeModelNodeWithoutLabel", FLOW "NetFlowTreeModel", "nodes { id: 1 start: 0 len: 0 }",
     "0a 06 08 01 10 00 18 00", "nodes[0].label"},
    {"PacketInfoFalseWritten", FLOW "PacketInfo", "payload_bytes: 0 timestamp_offset: 0 is_to_server: false",
     "08 00 10 00 18 00", ""},

    // Client ids and cloud assets.
    {"ClientIdMinimal", CLIENT_ID, "user_agent: 'ua' client " IP_TEXT, "0a 02 75 61 12 08 " IP_HEX, ""},
    {"ClientIdClientWithoutAddress", CLIENT_ID, "user_agent: '' client { type: V6 }", "0a 00 12 02 08 06",
     "client.address"},
    {"ClientIdNegativeHits", CLIENT_ID, "hits: -1 host: 'h'", "1a 01 68 20 ff ff ff ff ff ff ff ff ff 01",
     "user_agent, client"},
    {"CloudAssetEmptyBsonWritten", CLOUD_ASSET,
     "bson: '' asset_type: 'vm' cloud_service_provider: 'aws' timestamp: 1",
     "08 01 12 03 61 77 73 1a 02 76 6d 22 00", ""},
    {"CloudAssetWithoutBson", CLOUD_ASSET, "timestamp: 300 cloud_service_provider: '' asset_type: ''",
     "08 ac 02 12 00 1a 00", "bson"},

    // Mail analysis record.
    {"MailOnlyMessage", MAIL "Mail", "message { message_id: 'm' }", "0a 03 0a 01 6d", ""},
    {"MailWithoutMessage", MAIL "Mail", "mail_uuid: ''", "3a 00", "message"},
    {"MailMessageWithoutId", MAIL "Mail", "message { subject: 's' } mail_uuid: 'u' action: MAIL_ACTION_BLOCK",
     "0a 03 2a 01 73 20 02 3a 01 75", "message.message_id"},
    {"MailAllFieldsInNumberOrder", MAIL "Mail",
     "local_detections { detector: 'd' } mail_uuid: 'u' mail_status { upload_timestamp: 1 upload_counter: 2 } "
     "integration_tool { vendor_name: 'v' tool_name: 't' tool_version: '1' } action: MAIL_ACTION_BLOCK "
     "urls { url: 'x' } attachments {} message { message_id: '' }",
     "0a 02 0a 00 12 00 1a 03 0a 01 78 20 02 2a 09 0a 01 76 12 01 74 1a 01 31 "
     "32 07 0d 01 00 00 00 10 02 3a 01 75 42 03 0a 01 64",
     ""},
    {"MailAttachmentWithoutFileInfo", MAIL "Mail", "message { message_id: 'm' } attachments { uuid: 'a' }",
     "0a 03 0a 01 6d 12 03 0a 01 61", ""},
    {"MailAttachmentFileInfoWithoutSha1", MAIL "Mail",
     "message { message_id: 'm' } attachments { file_info { md5_hash: '' } }",
     "0a 03 0a 01 6d 12 04 22 02 2a 00", "attachments[0].file_info.sha1_hash"},
    {"MailDeprecatedInfoFeatureWithoutValue", MAIL "Mail",
     "message { message_id: 'm' } attachments { deprecated_info { features { feature: 'f' } } }",
     "0a 03 0a 01 6d 12 07 12 05 1a 03 0a 01 66",
     "attachments[0].deprecated_info.features[0].value"},
    {"MailMissingDownTheTree", MAIL "Mail",
     "urls { uuid: 'u' } local_detections { action: MAIL_ACTION_BLOCK } integration_tool { vendor_name: 'v' } "
     "mail_status { upload_timestamp: 1 } message {}",
     "0a 00 1a 03 32 01 75 2a 03 0a 01 76 32 05 0d 01 00 00 00 42 02 10 02",
     "message.message_id, urls[0].url, integration_tool.tool_name, integration_tool.tool_version, "
     "mail_status.upload_counter, local_detections[0].detector"},
    {"MailStatusWithoutCounterInMail", MAIL "Mail", "message { message_id: '' } mail_status { upload_timestamp: 0 }",
     "0a 02 0a 00 32 05 0d 00 00 00 00", "mail_status.upload_counter"},
    {"MailAttachmentAllFieldsInNumberOrder", MAIL "MailAttachment",
     "time_uploaded: 2 encrypted_file_password_candidates: 'p' encrypted_file_password_candidates: '' "
     "encrypted_archive_password: 'w' action: MAIL_SAMPLE_ACTION_BLOCK mime_part_path: 1 mime_part_path: -1 "
     "attachment_filename: 'f' file_info { md5_hash: '' sha1_hash: '' } file: '' deprecated_info {} uuid: 'u'",
     "0a 01 75 12 00 1a 00 22 04 2a 00 32 00 2a 01 66 30 01 30 ff ff ff ff ff ff ff ff ff 01 38 04 "
     "42 01 77 4a 01 70 4a 00 55 02 00 00 00",
     ""},
    {"MailAttachmentEmptyFileWritten", MAIL "MailAttachment", "file: ''", "1a 00", ""},
    {"MailAttachmentInfoAllFields", MAIL "MailAttachmentInfo",
     "task_uuid: 't' hashes { type: MD5 value: '' } obsolete_hash: 'h' obsolete_hash_type: MD5 size: 9 "
     "features { feature: 'a' value: 'b' } filetype: 'y' filename: 'x'",
     "0a 01 78 12 01 79 1a 06 0a 01 61 12 01 62 20 09 28 02 32 01 68 3a 04 08 02 12 00 42 01 74", ""},
    {"MailAttachmentInfoHashWithoutValue", MAIL "MailAttachmentInfo", "hashes { type: SHA1 }", "3a 02 08 01",
     "hashes[0].value"},
    {"MailFeatureOnlyValue", MAIL "MailAttachmentInfoFeature", "value: 'v'", "12 01 76", "feature"},
    {"MailUrlWrittenInNumberOrder", MAIL "MailUrl", "uuid: 'u' url: 'x'", "0a 01 78 32 01 75", ""},
    {"MailUrlAllFields", MAIL "MailUrl",
     "uuid: 'u' url: 'x' oxhelm_upload: UPLOAD_ERROR analysis_error_code: 3 oxhelm_score: 4 task_uuid: 't' "
     "action: MAIL_SAMPLE_ACTION_WARN url_analysis_status: URL_OXHELM_ERROR_UNEXPECTED_REASON "
     "prefilter_score: -5 anchor_tag: 'a' anchor_text: 'b' analyst_sdk_submission_uuid: 'c' "
     "analyst_sdk_follow_up_submission_uuid: 'd' time_uploaded: 1 "
     "encrypted_file_password_candidates: 'p' encrypted_file_password_candidates: 'q'",
     "0a 01 78 10 04 18 03 20 04 2a 01 74 32 01 75 38 03 40 08 48 fb ff ff ff ff ff ff ff ff 01 "
     "52 01 61 5a 01 62 62 01 63 6a 01 64 75 01 00 00 00 7a 01 70 7a 01 71",
     ""},
    {"MailUrlWithoutUrl", MAIL "MailUrl", "uuid: ''", "32 00", "url"},
    {"MailLocalDetection", MAIL "MailLocalDetection", "action: MAIL_ACTION_BLOCK detector: 'd'",
     "0a 01 64 10 02", ""},
    {"MailLocalDetectionWithoutDetector", MAIL "MailLocalDetection", "action: MAIL_ACTION_LOG", "10 01",
     "detector"},

    // Mail status history.
    {"MailStatusMinimal", MAIL "MailStatus", "upload_timestamp: 1 upload_counter: 0", "0d 01 00 00 00 10 00", ""},
    {"MailStatusWithoutCounter", MAIL "MailStatus",
     "upload_timestamp: 1 mail_analysis_status: MAIL_ANALYSIS_PROGRESS_FAIL_OPEN_OXHELM", "0d 01 00 00 00 18 03",
     "upload_counter"},
    {"MailStatusEntriesChecked", MAIL "MailStatus",
     "upload_timestamp: 0 upload_counter: 0 quarantine_log { update_timestamp: 0 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_DONE }",
     "0d 00 00 00 00 10 00 22 02 08 05 32 05 15 00 00 00 00",
     "processing_progress[0].update_timestamp, quarantine_log[0].quarantine_status"},
    {"MailStatusDeliveryHostWithoutAddress", MAIL "MailStatus",
     "upload_timestamp: 0 upload_counter: 0 delivery_progress { host {} "
     "reason: MAIL_DELIVERY_REASON_QUARANTINED success: true delivery_timestamp: 0 }",
     "0d 00 00 00 00 10 00 2a 0b 0a 00 10 02 18 01 25 00 00 00 00", "delivery_progress[0].host.ip_address"},
    {"MailStatusDeliveryAddressWithoutType", MAIL "MailStatus",
     "upload_timestamp: 0 upload_counter: 0 delivery_progress { host { ip_address { address: '' } } "
     "reason: MAIL_DELIVERY_REASON_QUARANTINED success: true delivery_timestamp: 0 }",
     "0d 00 00 00 00 10 00 2a 0f 0a 04 0a 02 12 00 10 02 18 01 25 00 00 00 00",
     "delivery_progress[0].host.ip_address.type"},
    {"MailDeliveryFailedAttempt", MAIL "MailDeliveryAttempt",
     "host " HOST_TEXT " reason: MAIL_DELIVERY_REASON_BOUNCE success: false delivery_timestamp: 5 details: 'd'",
     "0a 0a " HOST_HEX " 10 03 18 00 25 05 00 00 00 2a 01 64", ""},
    {"MailDeliveryWithoutSuccess", MAIL "MailDeliveryAttempt",
     "host " HOST_TEXT " reason: MAIL_DELIVERY_REASON_NEXT_HOP delivery_timestamp: 0",
     "0a 0a " HOST_HEX " 10 01 25 00 00 00 00", "success"},
    {"MailProgressLargestTimestamp", MAIL "MailProcessingProgress",
     "mail_processing_state: MAIL_PROCESSING_STATE_QUARANTINED update_timestamp: 4294967295",
     "08 06 15 ff ff ff ff", ""},
    {"MailQuarantineLog", MAIL "MailQuarantineLog",
     "quarantine_status: MAIL_QUARANTINE_DELETED_RETENTION update_timestamp: 1 action_uuid: 'a'",
     "08 04 15 01 00 00 00 1a 01 61", ""},
    {"MailQuarantineLogWithoutStatus", MAIL "MailQuarantineLog", "update_timestamp: 1", "15 01 00 00 00",
     "quarantine_status"},

    // Mail URL lists.
    {"MailUrlsOnlyMessage", MAIL_URLS, "message { message_id: '' }", "0a 02 0a 00", ""},
    {"MailUrlsWithoutMessage", MAIL_URLS, "urls: 'u'", "12 01 75", "message"},
    {"MailUrlsMessageWithoutId", MAIL_URLS, "message { subject: '' } urls: ''", "0a 02 2a 00 12 00",
     "message.message_id"},
    {"MailUrlsEmptyAndDuplicates", MAIL_URLS, "message { message_id: '' } urls: '' urls: 'a' urls: 'a'",
     "0a 02 0a 00 12 00 12 01 61 12 01 61", ""},

    // Host identifier events.
    {"HostIdNew", HOSTID "GenericHostIdentifierEvent", "", "", "hostname, operation_type, ip_address, timespan"},
    {"HostIdMinimal", HOSTID "GenericHostIdentifierEvent", HOSTID_TEXT, HOSTID_HEX, ""},
    {"HostIdEmptyDhcpWritten", HOSTID "GenericHostIdentifierEvent",
     HOSTID_TEXT " dhcp_host_identifier_data {}", HOSTID_HEX " 3a 00", ""},
    {"HostIdAllFieldsInNumberOrder", HOSTID "GenericHostIdentifierEvent",
     "dhcp_host_identifier_data { dhcp_server_ip " IP_TEXT " mac_address { address: '\\001' } } "
     "host_identifier_type: HOST_IDENTIFIER_TYPE_DHCP timespan { timestamp_start: 1 timestamp_end: 2 } "
     "ip_address " IP_TEXT " operation_type: HOST_IDENTIFIER_OP_TYPE_STOP hostname: ''",
     "0a 00 10 03 1a 08 " IP_HEX " 22 0a 0d 01 00 00 00 15 02 00 00 00 30 01 3a 0f 0a 03 0a 01 01 12 08 " IP_HEX,
     ""},
    {"HostIdWithoutOperation", HOSTID "GenericHostIdentifierEvent",
     HOSTID_NO_OP_TEXT " host_identifier_type: HOST_IDENTIFIER_TYPE_DHCP dhcp_host_identifier_data {}",
     HOSTID_NO_OP_HEX " 30 01 3a 00", "operation_type"},
    {"HostIdSubRecordsChecked", HOSTID "GenericHostIdentifierEvent",
     "hostname: '' operation_type: HOST_IDENTIFIER_OP_TYPE_START ip_address { type: V4 } timespan {}",
     "0a 00 10 02 1a 02 08 04 22 00", "ip_address.address, timespan.timestamp_start"},
    {"HostIdDhcpMacWithoutAddress", HOSTID "GenericHostIdentifierEvent",
     HOSTID_TEXT " dhcp_host_identifier_data { mac_address { anonymized: true } }", HOSTID_HEX " 3a 04 0a 02 10 01",
     "dhcp_host_identifier_data.mac_address.address"},
    {"HostIdDhcpServerWithoutType", HOSTID "GenericHostIdentifierEvent",
     HOSTID_TEXT " dhcp_host_identifier_data { dhcp_server_ip { address: '' } }", HOSTID_HEX " 3a 04 12 02 12 00",
     "dhcp_host_identifier_data.dhcp_server_ip.type"},
    {"HostIdDhcpWithoutMac", HOSTID "GenericHostIdentifierEvent",
     HOSTID_TEXT " dhcp_host_identifier_data { dhcp_server_ip { type: V6 address: '' } }",
     HOSTID_HEX " 3a 06 12 04 08 06 12 00", ""},
    {"HostIdDhcpEmpty", HOSTID "DHCPHostIdentifierEvent", "", "", ""},
    {"HostIdQueueNoEvents", HOSTID "MQGenericHostIdentifierEvent",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 1", "08 01 10 02 18 03 25 01 00 00 00", ""},
    {"HostIdQueueWithoutSubkey", HOSTID "MQGenericHostIdentifierEvent",
     "user_id: 1 access_key_id: 2 utc_timestamp: 0", "08 01 10 02 25 00 00 00 00", "subkey_id"},
    {"HostIdQueueEventChecked", HOSTID "MQGenericHostIdentifierEvent",
     "user_id: 0 access_key_id: 0 subkey_id: 0 utc_timestamp: 0 host_identifier_events { hostname: 'h' } "
     "host_identifier_events { " HOSTID_TEXT " }",
     "08 00 10 00 18 00 25 00 00 00 00 2a 03 0a 01 68 2a 16 " HOSTID_HEX,
     "host_identifier_events[0].operation_type, host_identifier_events[0].ip_address, "
     "host_identifier_events[0].timespan"},

    // Monitored hosts.
    {"SensorHostComplete", SENSOR_HOST, "ip " IP_TEXT " source: 'ids' first_seen: 1 last_seen: 2",
     SENSOR_HOST_HEX, ""},
    {"SensorHostEmptySource", SENSOR_HOST,
     "ip { type: V4 address: '' anonymized: true } source: '' first_seen: 0 last_seen: 0",
     "0a 06 08 04 12 00 18 01 12 00 1d 00 00 00 00 25 00 00 00 00", ""},
    {"SensorHostWithoutFirstSeen", SENSOR_HOST, "ip " IP_TEXT " source: '' last_seen: 2",
     "0a 08 " IP_HEX " 12 00 25 02 00 00 00", "first_seen"},
    {"SensorHostIpWithoutAddress", SENSOR_HOST, "ip { type: V6 } source: '' first_seen: 0 last_seen: 0",
     "0a 02 08 06 12 00 1d 00 00 00 00 25 00 00 00 00", "ip.address"},
    {"QueueHostInNumberOrder", QUEUE_HOST,
     "last_seen: 8 first_seen: 7 source: 's' ip " IP_TEXT
     " utc_timestamp: 4 subkey_id: 3 access_key_id: 2 user_id: 1",
     QUEUE_HOST_HEX, ""},
    {"QueueHostIpWithoutType", QUEUE_HOST,
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 ip { address: '' } source: '' "
     "first_seen: 0 last_seen: 0",
     "08 01 10 02 18 03 25 04 00 00 00 2a 02 12 00 32 00 3d 00 00 00 00 45 00 00 00 00", "ip.type"},
    {"QueueHostEmpty", QUEUE_HOST, "", "",
     "user_id, access_key_id, subkey_id, utc_timestamp, ip, source, first_seen, last_seen"},

    // Session events.
    {"SessionNew", SESSION "GenericSessionEvent", "", "",
     "username, operation_type, ip_address, start_timestamp, end_timestamp"},
    {"SessionMinimal", SESSION "GenericSessionEvent", SESSION_TEXT, SESSION_HEX, ""},
    {"SessionWithoutOperation", SESSION "GenericSessionEvent", SESSION_NO_OP_TEXT, SESSION_NO_OP_HEX,
     "operation_type"},
    {"SessionAllFieldsInNumberOrder", SESSION "GenericSessionEvent",
     "active_directory_event { user_sid: 'S' } session_type: SESSION_TYPE_KERBEROS user_sid: 'old' "
     "end_timestamp: 2 start_timestamp: 1 ip_address " IP_TEXT " operation_type: SessionAlive username: 'u'",
     SESSION_HEX " 32 03 6f 6c 64 38 04 42 03 0a 01 53", ""},
    {"SessionEmptyAdMemberWritten", SESSION "GenericSessionEvent", SESSION_TEXT " active_directory_event {}",
     SESSION_HEX " 42 00", ""},
    {"SessionEmptyProxyMemberWritten", SESSION "GenericSessionEvent",
     SESSION_TEXT " proxy_authorization_event {}", SESSION_HEX " 4a 00", ""},
    {"SessionTypeNotTiedToMember", SESSION "GenericSessionEvent",
     SESSION_TEXT " session_type: SESSION_TYPE_ACTIVE_DIRECTORY proxy_authorization_event { hostname: 'p' }",
     SESSION_HEX " 38 01 4a 03 0a 01 70", ""},
    {"SessionIpChecked", SESSION "GenericSessionEvent",
     "username: '' operation_type: SessionAlive ip_address { type: V6 } start_timestamp: 0 end_timestamp: 0",
     "0a 00 10 01 1a 02 08 06 25 00 00 00 00 2d 00 00 00 00", "ip_address.address"},
    {"SessionBatchKeyOnly", SESSION "SessionEvents", "key: 'k'", "0a 01 6b", ""},
    {"SessionBatchWithoutKey", SESSION "SessionEvents", "events { " SESSION_TEXT " }", "12 19 " SESSION_HEX,
     "key"},
    {"SessionBatchSecondEventChecked", SESSION "SessionEvents",
     "key: '' events { " SESSION_TEXT " } events { operation_type: SessionAlive }",
     "0a 00 12 19 " SESSION_HEX " 12 02 10 01",
     "events[1].username, events[1].ip_address, events[1].start_timestamp, events[1].end_timestamp"},
    {"SessionQueueComplete", SESSION "MQSessionEvents",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 session_events { key: 'k' events { " SESSION_TEXT
     " } }",
     "08 01 10 02 18 03 25 04 00 00 00 2a 1e 0a 01 6b 12 19 " SESSION_HEX, ""},
    {"SessionQueueEventWithoutUsername", SESSION "MQSessionEvents",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 session_events { key: 'k' events { "
     "operation_type: SessionAlive ip_address " IP_TEXT " start_timestamp: 1 end_timestamp: 2 } }",
     "08 01 10 02 18 03 25 04 00 00 00 2a 1b 0a 01 6b 12 16 10 01 1a 08 " IP_HEX
     " 25 01 00 00 00 2d 02 00 00 00",
     "session_events.events[0].username"},
    {"SessionQueueWithoutBatch", SESSION "MQSessionEvents",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4", "08 01 10 02 18 03 25 04 00 00 00",
     "session_events"},
    {"SessionAdDetail", SESSION "ADSessionEvent", "user_sid: 'x'", "0a 01 78", ""},
    {"SessionProxyDetailEmpty", SESSION "ProxyAuthorizationEvent", "", "", ""},
};

// Registers one EncodeTest instance per row under the ObservationRecords prefix, with CaseName as
// the name generator. GoogleTest rejects generated names that repeat or contain characters other
// than letters, digits and underscores, so each generated name has to meet both rules. Varint
// sizes in the rows follow from seven bits per byte: TYPE_URI encodes as 80 02, which is 256, and
// TYPE_UNKNOWN as 80 80 04, which is 65536.
INSTANTIATE_TEST_SUITE_P(ObservationRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each row gives a case name, the full message name, input bytes, whether parsing must succeed,
// the expected text, the bytes re-encoding must give, and the expected missing paths. Rows with
// null re-encoding either fail or already have input in the writer's form. Rejected values become
// unknown fields written after the known ones, so 08 35 1a 01 61 re-encodes as 1a 01 61 08 35.
// Over-wide varints keep their low 32 bits: 81 80 80 80 10, which is 2^32 + 1, reads as 1, that is
// TYPE_A.
const DecodeCase kDecode[] = {
    // Passive DNS: record types outside the declared set stay unknown under 1.
    {"DnsTypeUnknownValue", PDNS "DnsQuestion", "08 80 80 04 1a 00", true, "dns_type: TYPE_UNKNOWN name: ''",
     nullptr, ""},
    {"DnsTypeDlv", PDNS "DnsQuestion", "08 81 80 02 1a 00", true, "dns_type: TYPE_DLV name: ''", nullptr, ""},
    {"DnsTypeAvc", PDNS "DnsQuestion", "08 82 02 1a 00", true, "dns_type: TYPE_AVC name: ''", nullptr, ""},
    {"DnsType53", PDNS "DnsQuestion", "08 35 1a 01 61", true, "name: 'a'", "1a 01 61 08 35", ""},
    {"DnsTypeZero", PDNS "DnsQuestion", "08 00 1a 00", true, "name: ''", "1a 00 08 00", ""},
    {"DnsType259", PDNS "DnsQuestion", "08 83 02 1a 00", true, "name: ''", "1a 00 08 83 02", ""},
    {"DnsType32770", PDNS "DnsQuestion", "08 82 80 02 1a 00", true, "name: ''", "1a 00 08 82 80 02", ""},
    {"DnsType65535", PDNS "DnsQuestion", "08 ff ff 03 1a 00", true, "name: ''", "1a 00 08 ff ff 03", ""},
    {"DnsType65537", PDNS "DnsQuestion", "08 81 80 04 1a 00", true, "name: ''", "1a 00 08 81 80 04", ""},
    {"DnsTypeMinusOneTenBytes", PDNS "DnsQuestion", "08 ff ff ff ff ff ff ff ff ff 01 1a 00", true, "name: ''",
     "1a 00 08 ff ff ff ff ff ff ff ff ff 01", ""},
    {"DnsTypeLow32BitsKept", PDNS "DnsQuestion", "08 81 80 80 80 10 1a 00", true, "dns_type: TYPE_A name: ''",
     "08 01 1a 00", ""},
    {"DnsTypeInvalidKeepsEarlierValue", PDNS "DnsAnswer", "08 0f 08 35 1a 00", true, "dns_type: TYPE_MX name: ''",
     "08 0f 1a 00 08 35", ""},
    {"DnsClassThree", PDNS "DnsQuestion", "10 03 1a 00", true, "name: ''", "1a 00 10 03", ""},
    {"DnsClassThreeInAnswerOfEntry", PDNS "PassiveDnsEntry", "1a 04 10 03 1a 00", true, "answers { name: '' }",
     "1a 04 1a 00 10 03", ""},
    // Response codes outside 0 to 5 stay unknown under 2 of the entry.
    {"DnsErrorRefused", PDNS "PassiveDnsEntry", "10 05", true, "error: ERROR_REFUSED", nullptr, ""},
    {"DnsErrorSix", PDNS "PassiveDnsEntry", "10 06 3a 01 65", true, "interface: 'e'", "3a 01 65 10 06", ""},
    {"DnsErrorSixKeepsEarlierCode", PDNS "PassiveDnsEntry", "10 03 10 06", true, "error: ERROR_NAME", nullptr,
     ""},
    {"DnsErrorNegative", PDNS "PassiveDnsEntry", "10 ff ff ff ff ff ff ff ff ff 01", true, "", nullptr, ""},
    {"DnsInterfaceNotUtf8", PDNS "PassiveDnsEntry", "3a 02 c3 28", true, "interface: '\\303('", nullptr, ""},
    {"DnsEntryFieldTenUnknown", PDNS "PassiveDnsEntry", "52 01 78 3a 00", true, "interface: ''", "3a 00 52 01 78",
     ""},
    {"DnsQuestionFieldFourUnknown", PDNS "DnsQuestion", "22 01 78 1a 00", true, "name: ''", "1a 00 22 01 78", ""},
    {"DnsAnswerFieldTenUnknown", PDNS "DnsAnswer", "50 01 1a 00", true, "name: ''", "1a 00 50 01", ""},
    {"DnsRequestorCountZero", PDNS "DnsRequestor", "10 00", true, "count: 0", nullptr, ""},
    {"DnsRequestorFromV17CarriesCount", PDNS "DnsRequestor", "0a 05 0d 01 00 00 00 10 02", true,
     "timespan { timestamp_start: 1 } count: 2", nullptr, ""},

    // The two forms of the entry read each other's encoding.
    {"DnsCurrentEntryAsV17", PDNS "PassiveDnsEntryV17",
     "0a 08 08 01 10 01 1a 02 61 62 10 00 32 05 0d 01 00 00 00 3a 02 65 30", true,
     "questions { dns_type: TYPE_A dns_class: CLASS_IN name: 'ab' } error: ERROR_NONE", nullptr, ""},
    {"DnsCurrentEntryAsV17FieldsSixSevenLast", PDNS "PassiveDnsEntryV17",
     "3a 00 32 05 0d 01 00 00 00 0a 03 1a 01 61 22 00", true, "questions { name: 'a' } requestors {}",
     "0a 03 1a 01 61 22 00 3a 00 32 05 0d 01 00 00 00",
     "questions[0].dns_type, questions[0].dns_class, requestors[0].timespan, requestors[0].count"},
    {"DnsCurrentAnswerAsV17", PDNS "DnsAnswerV17", "08 01 10 01 1a 01 6e 42 01 72 48 05", true,
     "dns_type: TYPE_A dns_class: CLASS_IN name: 'n'", nullptr, ""},
    {"DnsV17EntryAsCurrent", PDNS "PassiveDnsEntry",
     "0a 08 08 05 10 01 1a 02 61 62 22 09 0a 05 0d 00 00 00 00 10 00", true,
     "questions { dns_type: TYPE_CNAME dns_class: CLASS_IN name: 'ab' } "
     "requestors { timespan { timestamp_start: 0 } count: 0 }",
     nullptr, ""},
    {"DnsV17Type53", PDNS "DnsQuestionV17", "08 35 10 01 1a 00", true, "dns_class: CLASS_IN name: ''",
     "10 01 1a 00 08 35", "dns_type"},

    // Flows: packed and unpacked numbers, the source enum, unused numbers.
    {"FlowSignaturePacked", FLOW "NetFlow", "a2 01 03 05 ac 02", true,
     "payload_bytes_signature: 5 payload_bytes_signature: 300", "a0 01 05 a0 01 ac 02",
     "connection, tos, timespan"},
    {"FlowSignatureMixedInWireOrder", FLOW "NetFlow", "a0 01 01 a2 01 02 02 03 a0 01 04", true,
     "payload_bytes_signature: [1, 2, 3, 4]", "a0 01 01 a0 01 02 a0 01 03 a0 01 04",
     "connection, tos, timespan"},
    {"FlowSignatureEmptyPackedBlock", FLOW "NetFlow", "a2 01 00", true, "", "", "connection, tos, timespan"},
    {"FlowTreeChildrenPacked", FLOW "NetFlowTreeNode", "2a 02 07 08 28 09", true, "children: [7, 8, 9]",
     "28 07 28 08 28 09", "id, start, len, label"},
    {"FlowSourceValid", FLOW "NetFlow", "c0 01 06", true, "source: SOURCE_ZQCOLLECTOR_SFLOW", nullptr,
     "connection, tos, timespan"},
    {"FlowSourceZero", FLOW "NetFlow", "c0 01 00 10 01", true, "tos: 1", "10 01 c0 01 00",
     "connection, timespan"},
    {"FlowSourceSeven", FLOW "NetFlow", "c0 01 07 10 01", true, "tos: 1", "10 01 c0 01 07",
     "connection, timespan"},
    {"FlowSourceNegative", FLOW "NetFlow", "c0 01 ff ff ff ff ff ff ff ff ff 01 10 01", true, "tos: 1",
     "10 01 c0 01 ff ff ff ff ff ff ff ff ff 01", "connection, timespan"},
    {"FlowBatchGeneratedTwo", FLOW "NetFlow", "98 02 02", true, "is_batch_generated: true", "98 02 01",
     "connection, tos, timespan"},
    {"FlowUnusedNumbersUnknown", FLOW "NetFlow", "18 01 22 00 2d 01 00 00 00 30 05 3a 00 48 01", true, "",
     nullptr, "connection, tos, timespan"},
    {"FlowFixedCounterAsVarintUnknown", FLOW "NetFlow", "50 01 55 ff ff ff ff", true, "packets_out: 4294967295",
     "55 ff ff ff ff 50 01", "connection, tos, timespan"},
    {"FlowPacketDirectionTwo", FLOW "PacketInfo", "08 00 10 00 18 02", true,
     "payload_bytes: 0 timestamp_offset: 0 is_to_server: true", "08 00 10 00 18 01", ""},

    // Client ids and cloud assets.
    {"ClientIdClientTwiceMerges", CLIENT_ID, "12 04 08 04 12 00 12 02 18 01", true,
     "client { type: V4 address: '' anonymized: true }", "12 06 08 04 12 00 18 01", "user_agent"},
    {"ClientIdHitsFiveByteVarint", CLIENT_ID, "20 ff ff ff ff 0f", true, "hits: -1",
     "20 ff ff ff ff ff ff ff ff ff 01", "user_agent, client"},
    {"CloudAssetTimestampAsFixed32", CLOUD_ASSET, "0d 01 00 00 00 12 00 1a 00 22 00", true,
     "cloud_service_provider: '' asset_type: '' bson: ''", "12 00 1a 00 22 00 0d 01 00 00 00", "timestamp"},

    // Mail: the MIME path read packed and unpacked, written unpacked.
    {"MailMimePathPacked", MAIL "MailAttachment", "32 02 01 02", true, "mime_part_path: [1, 2]", "30 01 30 02",
     ""},
    {"MailMimePathMixed", MAIL "MailAttachment", "30 05 32 01 07", true, "mime_part_path: [5, 7]", "30 05 30 07",
     ""},
    {"MailMimePathFiveByteMinusOne", MAIL "MailAttachment", "30 ff ff ff ff 0f", true, "mime_part_path: -1",
     "30 ff ff ff ff ff ff ff ff ff 01", ""},
    {"MailMimePathPackedMinusOne", MAIL "MailAttachment", "32 0a ff ff ff ff ff ff ff ff ff 01", true,
     "mime_part_path: -1", "30 ff ff ff ff ff ff ff ff ff 01", ""},
    {"MailMimePathFixed32Unknown", MAIL "MailAttachment", "35 01 00 00 00", true, "", nullptr, ""},
    // Closed enums of the mail records.
    {"MailActionThree", MAIL "Mail", "20 03 0a 00", true, "message {}", "0a 00 20 03", "message.message_id"},
    {"MailLocalDetectionActionThree", MAIL "MailLocalDetection", "10 03 0a 00", true, "detector: ''",
     "0a 00 10 03", ""},
    {"MailAttachmentActionMinusOne", MAIL "MailAttachment", "38 ff ff ff ff ff ff ff ff ff 01", true, "",
     nullptr, ""},
    {"MailAttachmentActionFiveKeepsBlock", MAIL "MailAttachment", "38 04 38 05", true,
     "action: MAIL_SAMPLE_ACTION_BLOCK", nullptr, ""},
    {"MailUrlAnalysisStatusZero", MAIL "MailUrl", "40 00 0a 00", true, "url: ''", "0a 00 40 00", ""},
    {"MailUrlAnalysisStatusNine", MAIL "MailUrl", "40 09 0a 00", true, "url: ''", "0a 00 40 09", ""},
    {"MailUrlOxhelmUploadFive", MAIL "MailUrl", "10 05 0a 00", true, "url: ''", "0a 00 10 05", ""},
    {"MailUrlActionZero", MAIL "MailUrl", "38 00 0a 00", true, "url: ''", "0a 00 38 00", ""},
    {"MailInfoHashTypeThree", MAIL "MailAttachmentInfo", "28 03", true, "", nullptr, ""},
    {"MailProcessingStateSeven", MAIL "MailProcessingProgress", "08 07 15 01 00 00 00", true,
     "update_timestamp: 1", "15 01 00 00 00 08 07", "mail_processing_state"},
    {"MailDeliveryReasonZero", MAIL "MailDeliveryAttempt", "10 00", true, "", nullptr,
     "host, reason, success, delivery_timestamp"},
    {"MailDeliverySuccessTwo", MAIL "MailDeliveryAttempt", "18 02", true, "success: true", "18 01",
     "host, reason, delivery_timestamp"},
    {"MailQuarantineStatusFive", MAIL "MailQuarantineLog", "08 05 15 00 00 00 00", true,
     "update_timestamp: 0", "15 00 00 00 00 08 05", "quarantine_status"},
    {"MailAnalysisStatusFive", MAIL "MailStatus", "18 05 0d 00 00 00 00 10 00", true,
     "upload_timestamp: 0 upload_counter: 0", "0d 00 00 00 00 10 00 18 05", ""},
    {"MailProgressKeepsWireOrder", MAIL "MailStatus",
     "0d 00 00 00 00 10 00 22 07 08 01 15 01 00 00 00 22 07 08 02 15 02 00 00 00 22 07 08 05 15 03 00 00 00",
     true,
     "upload_timestamp: 0 upload_counter: 0 "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_RECEIVED update_timestamp: 1 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_LOCAL_ANALYSIS update_timestamp: 2 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_DONE update_timestamp: 3 }",
     nullptr, ""},
    {"MailStatusStateSevenInEntry", MAIL "Mail", "0a 00 32 0d 0d 00 00 00 00 10 00 22 04 08 07 08 03", true,
     "message {} mail_status { upload_timestamp: 0 upload_counter: 0 processing_progress { "
     "mail_processing_state: MAIL_PROCESSING_STATE_OXHELM_ANALYSIS } }",
     "0a 00 32 0d 0d 00 00 00 00 10 00 22 04 08 03 08 07",
     "message.message_id, mail_status.processing_progress[0].update_timestamp"},

    // Mail URL lists.
    {"MailUrlsMessageTwiceMerges", MAIL_URLS, "0a 03 0a 01 6d 0a 03 2a 01 73", true,
     "message { message_id: 'm' subject: 's' }", "0a 06 0a 01 6d 2a 01 73", ""},
    {"MailUrlsUrlAsVarintUnknown", MAIL_URLS, "10 05 0a 02 0a 00", true, "message { message_id: '' }",
     "0a 02 0a 00 10 05", ""},

    // Host identifier events: closed enums and the one-member oneof.
    {"HostIdOperationZero", HOSTID "GenericHostIdentifierEvent",
     "0a 01 68 10 00 1a 08 " IP_HEX " 22 05 0d 01 00 00 00", true, HOSTID_NO_OP_TEXT, HOSTID_NO_OP_HEX " 10 00",
     "operation_type"},
    {"HostIdOperationFour", HOSTID "GenericHostIdentifierEvent",
     "0a 01 68 10 04 1a 08 " IP_HEX " 22 05 0d 01 00 00 00", true, HOSTID_NO_OP_TEXT, HOSTID_NO_OP_HEX " 10 04",
     "operation_type"},
    {"HostIdWithoutOperationOnWire", HOSTID "GenericHostIdentifierEvent", HOSTID_NO_OP_HEX, true,
     HOSTID_NO_OP_TEXT, nullptr, "operation_type"},
    {"HostIdTypeTwo", HOSTID "GenericHostIdentifierEvent", "30 02 " HOSTID_HEX, true, HOSTID_TEXT,
     HOSTID_HEX " 30 02", ""},
    {"HostIdEmptyDhcpParsed", HOSTID "GenericHostIdentifierEvent", HOSTID_HEX " 3a 00", true,
     HOSTID_TEXT " dhcp_host_identifier_data {}", nullptr, ""},
    {"HostIdDhcpTwiceMerges", HOSTID "GenericHostIdentifierEvent",
     HOSTID_HEX " 3a 05 0a 03 0a 01 01 3a 0a 12 08 " IP_HEX, true,
     HOSTID_TEXT " dhcp_host_identifier_data { mac_address { address: '\\001' } dhcp_server_ip " IP_TEXT " }",
     HOSTID_HEX " 3a 0f 0a 03 0a 01 01 12 08 " IP_HEX, ""},
    {"HostIdFieldFiveAfterOneof", HOSTID "GenericHostIdentifierEvent", "2a 01 78 " HOSTID_HEX " 3a 00", true,
     HOSTID_TEXT " dhcp_host_identifier_data {}", HOSTID_HEX " 3a 00 2a 01 78", ""},
    {"HostIdQueueTimestampAsVarint", HOSTID "MQGenericHostIdentifierEvent", "20 01", true, "", nullptr,
     "user_id, access_key_id, subkey_id, utc_timestamp"},

    // Monitored hosts: the two forms share tags.
    {"SensorHostAsQueueForm", QUEUE_HOST, SENSOR_HOST_HEX, true, "utc_timestamp: 2",
     "25 02 00 00 00 0a 08 " IP_HEX " 12 03 69 64 73 1d 01 00 00 00",
     "user_id, access_key_id, subkey_id, ip, source, first_seen, last_seen"},
    {"QueueHostAsSensorForm", SENSOR_HOST, QUEUE_HOST_HEX, true, "last_seen: 4",
     "25 04 00 00 00 08 01 10 02 18 03 2a 08 " IP_HEX " 32 01 73 3d 07 00 00 00 45 08 00 00 00",
     "ip, source, first_seen"},
    {"SensorHostIpTypeFive", SENSOR_HOST, "0a 06 08 05 12 02 01 02 12 00 1d 00 00 00 00 25 00 00 00 00", true,
     "ip { address: '\\001\\002' } source: '' first_seen: 0 last_seen: 0",
     "0a 06 12 02 01 02 08 05 12 00 1d 00 00 00 00 25 00 00 00 00", "ip.type"},
    {"QueueHostIpTypeFive", QUEUE_HOST,
     "08 00 10 00 18 00 25 00 00 00 00 2a 04 08 05 12 00 32 00 3d 00 00 00 00 45 00 00 00 00", true,
     "user_id: 0 access_key_id: 0 subkey_id: 0 utc_timestamp: 0 ip { address: '' } source: '' first_seen: 0 "
     "last_seen: 0",
     "08 00 10 00 18 00 25 00 00 00 00 2a 04 12 00 08 05 32 00 3d 00 00 00 00 45 00 00 00 00", "ip.type"},
    {"SensorHostFirstSeenAsVarint", SENSOR_HOST, "18 01", true, "", nullptr, "ip, source, first_seen, last_seen"},

    // Session events: closed enums and the two-member oneof.
    {"SessionOperationTwo", SESSION "GenericSessionEvent",
     "0a 01 75 10 02 1a 08 " IP_HEX " 25 01 00 00 00 2d 02 00 00 00", true, SESSION_NO_OP_TEXT,
     SESSION_NO_OP_HEX " 10 02", "operation_type"},
    {"SessionTypeFiveAfterOneof", SESSION "GenericSessionEvent", "38 05 " SESSION_HEX " 42 00", true,
     SESSION_TEXT " active_directory_event {}", SESSION_HEX " 42 00 38 05", ""},
    {"SessionDeprecatedUserSidKept", SESSION "GenericSessionEvent", SESSION_HEX " 32 01 73", true,
     SESSION_TEXT " user_sid: 's'", nullptr, ""},
    {"SessionAdThenProxy", SESSION "GenericSessionEvent", SESSION_HEX " 42 03 0a 01 53 4a 03 0a 01 70", true,
     SESSION_TEXT " proxy_authorization_event { hostname: 'p' }", SESSION_HEX " 4a 03 0a 01 70", ""},
    {"SessionProxyThenEmptyAd", SESSION "GenericSessionEvent", SESSION_HEX " 4a 03 0a 01 70 42 00", true,
     SESSION_TEXT " active_directory_event {}", SESSION_HEX " 42 00", ""},
    {"SessionAdTwiceSecondSidWins", SESSION "GenericSessionEvent", SESSION_HEX " 42 03 0a 01 41 42 03 0a 01 42",
     true, SESSION_TEXT " active_directory_event { user_sid: 'B' }", SESSION_HEX " 42 03 0a 01 42", ""},
    {"SessionAdTwiceFirstSidKept", SESSION "GenericSessionEvent", SESSION_HEX " 42 03 0a 01 41 42 00", true,
     SESSION_TEXT " active_directory_event { user_sid: 'A' }", SESSION_HEX " 42 03 0a 01 41", ""},
    {"SessionQueueEventOperationTwo", SESSION "MQSessionEvents",
     "08 01 10 02 18 03 25 04 00 00 00 2a 1e 0a 01 6b 12 19 0a 01 75 10 02 1a 08 " IP_HEX
     " 25 01 00 00 00 2d 02 00 00 00",
     true,
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 session_events { key: 'k' events { "
     SESSION_NO_OP_TEXT " } }",
     "08 01 10 02 18 03 25 04 00 00 00 2a 1e 0a 01 6b 12 19 " SESSION_NO_OP_HEX " 10 02",
     "session_events.events[0].operation_type"},

    // Malformed input inside nested records fails the whole parse.
    {"DnsQuestionNameRunsPastEntry", PDNS "PassiveDnsEntry", "0a 03 1a 05 61", false, "", nullptr, ""},
    {"DnsRequestorTimespanTruncated", PDNS "PassiveDnsEntry", "22 04 0a 02 0d 01", false, "", nullptr, ""},
    {"DnsAnswerZeroTag", PDNS "PassiveDnsEntry", "1a 01 00", false, "", nullptr, ""},
    {"DnsAnswerAddressEndGroup", PDNS "DnsAnswer", "22 01 0c 1a 00", false, "", nullptr, ""},
    {"FlowSignaturePackedPastEnd", FLOW "NetFlow", "a2 01 03 05", false, "", nullptr, ""},
    {"FlowSignatureVarintCrossesBlock", FLOW "NetFlow", "a2 01 01 80 08", false, "", nullptr, ""},
    {"FlowConnectionHostPastLimit", FLOW "NetFlow", "0a 02 12 05 10 00", false, "", nullptr, ""},
    {"FlowPacketZeroTag", FLOW "NetFlow", "aa 02 01 00", false, "", nullptr, ""},
    {"FlowTreeNodeBadWireType", FLOW "NetFlowTreeModel", "0a 02 0e 00", false, "", nullptr, ""},
    {"MailMimePathPackedPastEnd", MAIL "MailAttachment", "32 03 01 02", false, "", nullptr, ""},
    {"MailMimePathVarintCrossesBlock", MAIL "MailAttachment", "32 01 80 08", false, "", nullptr, ""},
    {"MailMessageIdPastLimit", MAIL "Mail", "0a 02 0a 05 61 62 63", false, "", nullptr, ""},
    {"MailFileInfoZeroTag", MAIL "Mail", "0a 00 12 03 22 01 00", false, "", nullptr, ""},
    {"MailStatusTimestampTruncated", MAIL "Mail", "0a 00 32 02 0d 01 00 00", false, "", nullptr, ""},
    {"MailDeliveryHostEndGroup", MAIL "MailStatus", "2a 03 0a 01 0c", false, "", nullptr, ""},
    {"MailUrlsMessageTruncated", MAIL_URLS, "0a 05 0a 01 6d", false, "", nullptr, ""},
    {"HostIdDhcpMacPastLimit", HOSTID "GenericHostIdentifierEvent", HOSTID_HEX " 3a 02 0a 05 01 02 03", false,
     "", nullptr, ""},
    {"HostIdQueueEventZeroTag", HOSTID "MQGenericHostIdentifierEvent", "2a 01 00", false, "", nullptr, ""},
    {"QueueHostIpTruncated", QUEUE_HOST, "2a 04 08 04 12 05 01", false, "", nullptr, ""},
    {"SessionAdMemberPastLimit", SESSION "GenericSessionEvent", SESSION_HEX " 42 02 0a 05 41 42", false, "",
     nullptr, ""},
    {"SessionProxyMemberZeroTag", SESSION "GenericSessionEvent", "4a 01 00", false, "", nullptr, ""},
    {"SessionQueueEventBadWireType", SESSION "MQSessionEvents", "2a 04 12 02 0f 00", false, "", nullptr, ""},
};

// Registers the decode rows as DecodeTest instances. Sharing the prefix with the other two suites
// works because full test names also include the fixture. Every failing row pairs false with empty
// text and null bytes. These rows include lengths that overrun their parent, as in 0a 03 1a 05 61,
// where a 3-byte question claims a 5-byte name. They also include a packed block ending inside a
// varint (a2 01 01 80 08), key 00, an unmatched end-group key 0c, and keys 0e and 0f, whose wire
// types 6 and 7 do not exist.
INSTANTIATE_TEST_SUITE_P(ObservationRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Builds a default row for one flow counter, stringizing the argument twice: once pasted after
// FlowCounter_ for the case name, and once as the field name. Each counter expects 0 with true,
// matching the table's note that these twenty declare their default. The underscore joining the
// name is among the characters GoogleTest accepts in instance names.
#define FLOW_COUNTER(field) {"FlowCounter_" #field, FLOW "NetFlow", #field, "0", true}

// Each row gives a case name, the full message name, a field, the text value an unset field reads
// as, and whether the schema declares that default instead of falling back to zero, empty or the
// enum's first value. The two DNS forms mirror each other: the current form declares TYPE_A,
// CLASS_IN and a count of 1 but not the error code, while V17 declares only the error code and its
// count reads 0. A declared default does not stop an explicitly set equal value being written, as
// count: 1 encoding to 10 01 shows.
const DefaultCase kDefaults[] = {
    // Passive DNS, current form: explicit defaults; the response code by the enum's first value.
    {"DnsQuestionType", PDNS "DnsQuestion", "dns_type", "TYPE_A", true},
    {"DnsQuestionClass", PDNS "DnsQuestion", "dns_class", "CLASS_IN", true},
    {"DnsAnswerType", PDNS "DnsAnswer", "dns_type", "TYPE_A", true},
    {"DnsAnswerClass", PDNS "DnsAnswer", "dns_class", "CLASS_IN", true},
    {"DnsAnswerTtl", PDNS "DnsAnswer", "ttl", "0", false},
    {"DnsRequestorCount", PDNS "DnsRequestor", "count", "1", true},
    {"DnsEntryError", PDNS "PassiveDnsEntry", "error", "ERROR_NONE", false},
    // V17 form: the other way round.
    {"DnsQuestionV17Type", PDNS "DnsQuestionV17", "dns_type", "TYPE_A", false},
    {"DnsQuestionV17Class", PDNS "DnsQuestionV17", "dns_class", "CLASS_IN", false},
    {"DnsAnswerV17Type", PDNS "DnsAnswerV17", "dns_type", "TYPE_A", false},
    {"DnsAnswerV17Class", PDNS "DnsAnswerV17", "dns_class", "CLASS_IN", false},
    {"DnsRequestorV17Count", PDNS "DnsRequestorV17", "count", "0", false},
    {"DnsEntryV17Error", PDNS "PassiveDnsEntryV17", "error", "ERROR_NONE", true},

    // Flows: the twenty counters declare 0; nothing else does.
    FLOW_COUNTER(packets_out), FLOW_COUNTER(packets_in), FLOW_COUNTER(bytes_out), FLOW_COUNTER(bytes_in),
    FLOW_COUNTER(syns_out), FLOW_COUNTER(syns_in), FLOW_COUNTER(fins_out), FLOW_COUNTER(fins_in),
    FLOW_COUNTER(rsts_out), FLOW_COUNTER(rsts_in), FLOW_COUNTER(pshs_out), FLOW_COUNTER(pshs_in),
    FLOW_COUNTER(acks_out), FLOW_COUNTER(acks_in), FLOW_COUNTER(urgs_out), FLOW_COUNTER(urgs_in),
    FLOW_COUNTER(eces_out), FLOW_COUNTER(eces_in), FLOW_COUNTER(cwrs_out), FLOW_COUNTER(cwrs_in),
    {"FlowTos", FLOW "NetFlow", "tos", "0", false},
    {"FlowMtu", FLOW "NetFlow", "mtu", "0", false},
    {"FlowBatchGenerated", FLOW "NetFlow", "is_batch_generated", "false", false},
    {"FlowSource", FLOW "NetFlow", "source", "SOURCE_ZQPSV", false},
    {"FlowPacketFlags", FLOW "PacketInfo", "tcp_flags", "0", false},

    {"ClientIdHits", CLIENT_ID, "hits", "0", false},
    {"CloudAssetTimestamp", CLOUD_ASSET, "timestamp", "0", false},

    // Mail: every enum field reads its first value, none declared.
    {"MailAction", MAIL "Mail", "action", "MAIL_ACTION_LOG", false},
    {"MailAttachmentAction", MAIL "MailAttachment", "action", "MAIL_SAMPLE_ACTION_TEST", false},
    {"MailInfoHashType", MAIL "MailAttachmentInfo", "obsolete_hash_type", "SHA1", false},
    {"MailUrlOxhelmUpload", MAIL "MailUrl", "oxhelm_upload", "STATUS_UNKNOWN", false},
    {"MailUrlAction", MAIL "MailUrl", "action", "MAIL_SAMPLE_ACTION_TEST", false},
    {"MailUrlAnalysisStatus", MAIL "MailUrl", "url_analysis_status", "URL_WHITELISTED_BY_ZQ", false},
    {"MailUrlPrefilterScore", MAIL "MailUrl", "prefilter_score", "0", false},
    {"MailLocalDetectionAction", MAIL "MailLocalDetection", "action", "MAIL_ACTION_LOG", false},
    {"MailStatusAnalysis", MAIL "MailStatus", "mail_analysis_status", "MAIL_ANALYSIS_PROGRESS_COMPLETE", false},
    {"MailProgressState", MAIL "MailProcessingProgress", "mail_processing_state",
     "MAIL_PROCESSING_STATE_RECEIVED", false},
    {"MailDeliveryReason", MAIL "MailDeliveryAttempt", "reason", "MAIL_DELIVERY_REASON_NEXT_HOP", false},
    {"MailDeliverySuccess", MAIL "MailDeliveryAttempt", "success", "false", false},
    {"MailQuarantineStatus", MAIL "MailQuarantineLog", "quarantine_status", "MAIL_QUARANTINE_QUARANTINED",
     false},

    {"HostIdOperation", HOSTID "GenericHostIdentifierEvent", "operation_type", "HOST_IDENTIFIER_OP_TYPE_ALIVE",
     false},
    {"HostIdType", HOSTID "GenericHostIdentifierEvent", "host_identifier_type", "HOST_IDENTIFIER_TYPE_DHCP",
     false},
    {"SensorHostFirstSeen", SENSOR_HOST, "first_seen", "0", false},
    {"QueueHostUtcTimestamp", QUEUE_HOST, "utc_timestamp", "0", false},

    {"SessionOperation", SESSION "GenericSessionEvent", "operation_type", "SessionAlive", false},
    {"SessionType", SESSION "GenericSessionEvent", "session_type", "SESSION_TYPE_ACTIVE_DIRECTORY", true},
    {"SessionUserSid", SESSION "GenericSessionEvent", "user_sid", "\"\"", false},
};

// Registers the default rows as DefaultTest instances. The last session row expects a pair of
// double quotes because the value column holds text-format values, where strings appear quoted.
// Outside the DNS rows and the twenty counters, session_type is the only field marked as declaring
// its default.
INSTANTIATE_TEST_SUITE_P(ObservationRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

}  // namespace
}  // namespace wire_cases
