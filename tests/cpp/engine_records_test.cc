// Encodings, required fields, defaults, closed enums, oneofs, the packed
// hourly series and malformed input for the traffic-analysis engine's records
// (facts, alerts, host identities), its service protocol, breach correlation
// and the keys of stored detections.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Package prefix of the engine records. Adjacent string literals join, so ZQ "Facter" becomes
// appliance_protocol.zqprotobuf.zqanta.Facter, which is why each prefix ends with a dot.
#define ZQ "appliance_protocol.zqprotobuf.zqanta."
// Prefix for the service protocol records, joined the same way.
#define SVC "appliance_protocol.zqprotobuf.zqanta_service."
// Prefix for DetectionEntity and DetectionEntityData, the keys of stored detections.
#define ENTITY "appliance_protocol.zqprotobuf.detection_entity."
// Prefix for the breach correlation records.
#define BREACH "appliance_protocol.zqprotobuf.breach."

// The facter {a, b}: 8 bytes with its tag and length.
#define FACTER_TEXT "facter { facter_type: 'a' facter_value: 'b' }"
// Tag 0a is field 1 with wire type 2 (1*8 + 2), then length 06 and the facter's own fields: 0a 01
// 61 is facter_type 'a' and 12 01 62 is facter_value 'b'. The macro carries the outer tag, so it
// fits only where facter is field 1, as in Fact and HourlyTimeseriesFact.
#define FACTER_HEX "0a 06 0a 01 61 12 01 62"
// The backend address 10.0.0.1 as text and as body (8 bytes).
#define IP_TEXT "{ type: V4 address: '\\012\\000\\000\\001' }"
// Unlike FACTER_HEX this is the body alone, and each user adds its own tag: 22 08 where ip is
// field 4 of Fact, 12 08 where it is field 2 of the series. 08 04 is type as varint 4, the number
// V4 is written as, and 12 04 carries the four address bytes 0a 00 00 01. In the text form the
// address is escaped in octal, \012 being 10.
#define IP_HEX "08 04 12 04 0a 00 00 01"
// An hourly series of {a, b} for 10.0.0.1 from 1, without its values (23 bytes).
#define SERIES_TEXT FACTER_TEXT " ip " IP_TEXT " start_date: 1"
// The 23 bytes are FACTER_HEX (8), then 12 08 plus the ip body (10), then 1d 01 00 00 00 (5). Tag
// 1d is field 3 with wire type 5, so start_date is a little-endian fixed32. The hours field is
// left for each case to append, so the same prefix serves cases with and without values.
#define SERIES_HEX FACTER_HEX " 12 08 " IP_HEX " 1d 01 00 00 00"
// The account triple 1, 2, 3 and the time 4.
#define HEADER_TEXT "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4"
// 08 01, 10 02 and 18 03 are varint fields 1 to 3. 25 is field 4 with wire type 5, so
// utc_timestamp is a four-byte fixed32 holding 4, and 2+2+2+5 makes 11 bytes. The same four
// leading fields open MQFactGroup, MQZQAntaAlert and MQHostIDGroup, which lets one macro serve all
// three.
#define HEADER_HEX "08 01 10 02 18 03 25 04 00 00 00"
// An alert with its nine required fields (30 bytes).
#define ALERT_TEXT HEADER_TEXT " detector: 'd' alert_type: 't' start_ts: 5 end_ts: 6 occurrences: 1"
// After the 11-byte header come detector as field 5 (2a), alert_type as field 6 (32), and start_ts
// and end_ts as fixed32 fields 7 and 8 (3d, 45), 27 bytes in all. The head stays apart from
// occurrences because the serialiser writes in field-number order. url is field 16 with the
// two-byte tag 82 01 (16*8 + 2 = 130), so it must fall between this head and occurrences, as
// AlertOccurrencesBetweenUrlAndRule shows.
#define ALERT_HEAD_HEX HEADER_HEX " 2a 01 64 32 01 74 3d 05 00 00 00 45 06 00 00 00"
// 88 01 is the two-byte varint of field 17's tag, 17*8 = 136, and 02 is the zigzag form of
// occurrences 1. Zigzag maps n to 2n when n >= 0 and to -2n-1 below zero. So -1 becomes 01 and
// 2147483647 becomes 4294967294, the bytes fe ff ff ff 0f of AlertZigzagExtremes. protocol, field
// 9 with tag 48, is coded the same way (6 becomes 0c). 27 + 3 gives the 30 bytes.
#define ALERT_HEX ALERT_HEAD_HEX " 88 01 02"
// A host-identity feature {n, v, 1, 2} (16 bytes).
#define FEATURE_TEXT "{ feature_name: 'n' feature_value: 'v' start_ts: 1 end_ts: 2 }"
// feature_name 'n' and feature_value 'v' take three bytes each, and start_ts (1d) and end_ts (25)
// are fixed32 fields 3 and 4 of five bytes each. That makes 16, the 10 in the 1a 10 that
// HOSTID_HEX puts before it.
#define FEATURE_HEX "0a 01 6e 12 01 76 1d 01 00 00 00 25 02 00 00 00"
// A host identity x on 10.0.0.1 with that feature, from 3 to 4 (41 bytes).
#define HOSTID_TEXT "host_id: 'x' ip " IP_TEXT " features " FEATURE_TEXT " start_ts: 3 end_ts: 4"
// The parts add up to 41 bytes, 0x29, the length in the 12 29 that wraps it as the host_id member
// of HostIDReport: host_id 'x' (3 bytes), ip as field 2 under 12 08 (10), the feature as field 3
// under 1a 10 (18), and start_ts and end_ts as fixed32 fields 4 and 5 with tags 25 and 2d (5
// each).
#define HOSTID_HEX \
  "0a 01 78 12 08 " IP_HEX " 1a 10 " FEATURE_HEX " 25 03 00 00 00 2d 04 00 00 00"
// An expiry report of h at 7 (12 bytes).
#define EXPIRY_TEXT \
  "report_type: REPORT_TYPE_HOST_ID_EXPIRATION host_id_expiration { expired_host_id: 'h' " \
  "expiration_timestamp: 7 }"
// 08 02 is report_type, field 1, as varint 2, the number of REPORT_TYPE_HOST_ID_EXPIRATION. 1a is
// field 3, the host_id_expiration member. Its 8 bytes are expired_host_id 'h' (0a 01 68) and
// expiration_timestamp as fixed32 field 2 (15 07 00 00 00). 2 + 2 + 8 gives 12, the 0c in the 2a
// 0c that adds the report to MQHostIDGroup as field 5.
#define EXPIRY_HEX "08 02 1a 08 0a 01 68 15 07 00 00 00"
// The account 1/2/3 with keys k and s (12 bytes).
#define LICENSE_TEXT \
  "license_info { user_id: 1 access_key_id: 2 subkey_id: 3 access_key: 'k' subkey: 's' }"
// Unlike the other body macros this one includes its tag: 0a is license_info as field 1 and 0c its
// 12-byte body. The body holds user_id, access_key_id and subkey_id as varint fields 1 to 3, then
// access_key 'k' under 22 and subkey 's' under 2a, 14 bytes in all. The process_request wrapper 0a
// 15 is 14 + 7, and the configure_request wrapper 1a 11 is 14 + 3.
#define LICENSE_HEX "0a 0c 08 01 10 02 18 03 22 01 6b 2a 01 73"
// Expands to the five license field paths under the given prefix, joined by a comma and a space.
// For example, LICENSE_MISSING("license_info.") gives "license_info.user_id,
// license_info.access_key_id, ..." and so on. The argument must be a string literal, since the
// expansion relies on adjacent literals joining.
#define LICENSE_MISSING(path) \
  path "user_id, " path "access_key_id, " path "subkey_id, " path "access_key, " path "subkey"
// The detection key {1, BREACH, 2, 3} (11 bytes).
#define KEY_TEXT "user_id: 1 type: BREACH entity_id: 2 utc_timestamp: 3"
// user_id 1, type as varint 5 (the number BREACH is written as) and entity_id 2 take two bytes
// each. utc_timestamp follows as fixed32 field 4 (25 03 00 00 00), 11 bytes in all, the 0b in the
// 0a 0b that nests the key as the id of DetectionEntityData.
#define KEY_HEX "08 01 10 05 18 02 25 03 00 00 00"
// The breach header {1, 0} (7 bytes).
#define BREACH_HEADER_TEXT "user_id: 1 utc_timestamp: 0"
// 08 01 is user_id, and 15 is field 2 with wire type 5, so utc_timestamp is a fixed32. The zero
// still takes four bytes because it was set: these records keep presence, and a set field is
// written even at its default value.
#define BREACH_HEADER_HEX "08 01 15 00 00 00 00"
// A stored network event {7, 5} and a stored mail message {1, 300, 1}.
#define EVENT_TEXT "{ user_id: 7 event_id: 5 }"
// user_id as varint 7 and event_id as fixed32 field 2 (15 05 00 00 00) make 7 bytes. 1a 07 wraps
// them as the network_event member, field 3 of MQBreachCorrelationEvent.
#define EVENT_HEX "08 07 15 05 00 00 00"
// The mail body is wrapped by 22 0a as mail_message_event, field 4 of MQBreachCorrelationEvent,
// the other member of the same oneof.
#define MAIL_TEXT "{ user_id: 1 mail_message_id: 300 timestamp: 1 }"
// 10 ac 02 is mail_message_id 300 as a varint: 300 = 2*128 + 44, so the first byte is 44 with the
// continuation bit (ac) and the second is 02. With user_id (2 bytes) and the fixed32 timestamp
// under 1d (5), the body is 2+3+5 = 10.
#define MAIL_HEX "08 01 10 ac 02 1d 01 00 00 00"
// A complete rule run {r, i} (6 bytes).
#define RUN_TEXT "correlation_rule_run { rule_name: 'r' run_identifier: 'i' }"
// Like LICENSE_HEX this carries its tag: 22 is correlation_rule_run as field 4 of the trigger, 06
// is its length, then come rule_name 'r' and run_identifier 'i' as fields 1 and 2. It follows
// breach_event (field 3, tag 1a) in the trigger cases, keeping field-number order.
#define RUN_HEX "22 06 0a 01 72 12 01 69"

// Each entry gives a case name, the full message name, the record as text, its expected bytes as
// hex, and the comma-separated paths of unset required fields, empty when the record is complete.
// In SeriesLargestValue, 2^64-1 needs ten varint bytes (nine ff and a final 01), so its run length
// is 0a. SeriesPayloadOver127Bytes packs thirteen such values plus 1, 131 bytes, so the length
// itself needs two varint bytes, 83 01. MailIdAbove32Bits writes 2^32 as 80 80 80 80 10.
const EncodeCase kEncode[] = {
    // Facts.
    {"FacterEncoding", ZQ "Facter", "facter_type: 'a' facter_value: 'b'", "0a 01 61 12 01 62", ""},
    {"FacterOnlyValue", ZQ "Facter", "facter_value: ''", "12 00", "facter_type"},
    {"FactEncoding", ZQ "Fact", FACTER_TEXT " ip " IP_TEXT " start_ts: 1 end_ts: 2",
     FACTER_HEX " 22 08 " IP_HEX " 2d 01 00 00 00 35 02 00 00 00", ""},
    {"FactInnerFieldsChecked", ZQ "Fact",
     "facter { facter_type: 'a' } ip { type: V4 } start_ts: 1 end_ts: 2",
     "0a 03 0a 01 61 22 02 08 04 2d 01 00 00 00 35 02 00 00 00",
     "facter.facter_value, ip.address"},
    {"FactWithoutEndTs", ZQ "Fact", FACTER_TEXT " ip " IP_TEXT " start_ts: 1",
     FACTER_HEX " 22 08 " IP_HEX " 2d 01 00 00 00", "end_ts"},
    {"SeriesEncoding", ZQ "HourlyTimeseriesFact", SERIES_TEXT " hours: [1, 300]",
     SERIES_HEX " 22 03 01 ac 02", ""},
    {"SeriesNoHours", ZQ "HourlyTimeseriesFact", SERIES_TEXT, SERIES_HEX, ""},
    {"SeriesLargestValue", ZQ "HourlyTimeseriesFact", "hours: 18446744073709551615",
     "22 0a ff ff ff ff ff ff ff ff ff 01", "facter, ip, start_date"},
    {"SeriesZerosPacked", ZQ "HourlyTimeseriesFact", "hours: [0, 0, 0]", "22 03 00 00 00",
     "facter, ip, start_date"},
    {"SeriesPayloadOver127Bytes", ZQ "HourlyTimeseriesFact",
     "hours: [18446744073709551615, 18446744073709551615, 18446744073709551615, "
     "18446744073709551615, 18446744073709551615, 18446744073709551615, 18446744073709551615, "
     "18446744073709551615, 18446744073709551615, 18446744073709551615, 18446744073709551615, "
     "18446744073709551615, 18446744073709551615, 1]",
     nullptr, "facter, ip, start_date"},
    {"FactGroupHeaderOnly", ZQ "MQFactGroup", HEADER_TEXT, HEADER_HEX, ""},
    {"FactGroupEmptyFact", ZQ "MQFactGroup", HEADER_TEXT " facts {}", HEADER_HEX " 2a 00",
     "facts[0].facter, facts[0].ip, facts[0].start_ts, facts[0].end_ts"},
    {"FactGroupMissingDownTheTree", ZQ "MQFactGroup",
     "facts { " FACTER_TEXT " ip " IP_TEXT " start_ts: 1 end_ts: 2 } "
     "hourly_timeseries_facts { facter { facter_type: 'a' } ip { address: '' } start_date: 1 }",
     "2a 1c " FACTER_HEX " 22 08 " IP_HEX " 2d 01 00 00 00 35 02 00 00 00"
     " 32 0e 0a 03 0a 01 61 12 02 12 00 1d 01 00 00 00",
     "user_id, access_key_id, subkey_id, utc_timestamp, "
     "hourly_timeseries_facts[0].facter.facter_value, hourly_timeseries_facts[0].ip.type"},

    // Alerts.
    {"AlertEncoding", ZQ "MQZQAntaAlert", ALERT_TEXT, ALERT_HEX, ""},
    {"AlertWithoutDetector", ZQ "MQZQAntaAlert",
     HEADER_TEXT " alert_type: 't' start_ts: 5 end_ts: 6 occurrences: 1",
     HEADER_HEX " 32 01 74 3d 05 00 00 00 45 06 00 00 00 88 01 02", "detector"},
    {"AlertRuleEvidenceRelevantHost", ZQ "MQZQAntaAlert",
     ALERT_TEXT " rule { rule_uuid: 'r' revision: 2 } evidence {} is_client_relevant_host: true",
     ALERT_HEX " 92 01 05 0a 01 72 10 02 9a 01 00 a0 01 01", ""},
    {"AlertOccurrencesBetweenUrlAndRule", ZQ "MQZQAntaAlert",
     ALERT_TEXT " rule { rule_uuid: 'r' } url { method: 'GET' protocol: 'http' hostname: 'h' path: '/' }",
     ALERT_HEAD_HEX " 82 01 11 0a 03 47 45 54 12 04 68 74 74 70 1a 01 68 22 01 2f 88 01 02"
     " 92 01 03 0a 01 72",
     ""},
    {"AlertEmptyChecked", ZQ "MQZQAntaAlert",
     ALERT_TEXT " url {} rule {} blacklist_reputation_match {} evidence { detector_info {} }",
     ALERT_HEAD_HEX " 82 01 00 88 01 02 92 01 00 9a 01 02 12 00 aa 01 00",
     "url.method, url.protocol, url.hostname, url.path, rule.rule_uuid, blacklist_reputation_match.host"},
    {"AlertEmpty", ZQ "MQZQAntaAlert", "", "",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts, "
     "occurrences"},
    {"AlertZigzagNumbers", ZQ "MQZQAntaAlert", "protocol: 6 occurrences: -1", "48 0c 88 01 01",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts"},
    {"AlertZigzagExtremes", ZQ "MQZQAntaAlert", "protocol: -1 occurrences: 2147483647",
     "48 01 88 01 fe ff ff ff 0f",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts"},
    {"AlertOptionalFieldsInNumberOrder", ZQ "MQZQAntaAlert",
     "qozi_dedup_key: 'q' detector_version: 'v' dst_host: 'dh' dst_port: 80 dst_ip: 'di' "
     "src_host: 'sh' src_port: 1 src_ip: 'si' is_client_relevant_host: false",
     "52 02 73 69 5d 01 00 00 00 62 02 73 68 6a 02 64 69 75 50 00 00 00 7a 02 64 68"
     " a0 01 00 b2 01 01 76 ba 01 01 71",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts, "
     "occurrences"},
    {"AlertUrlEncoding", ZQ "AlertURL", "method: 'GET' protocol: 'http' hostname: 'h' path: '/'",
     "0a 03 47 45 54 12 04 68 74 74 70 1a 01 68 22 01 2f", ""},
    {"BlacklistMatchEncoding", ZQ "BlacklistReputationMatch", "host: 'h' url_path: '/p' port: 80",
     "0a 01 68 12 02 2f 70 1d 50 00 00 00", ""},
    {"RuleWithoutUuid", ZQ "Rule", "revision: 0", "10 00", "rule_uuid"},

    // Host identities.
    {"ExpiryReportEncoding", ZQ "HostIDReport", EXPIRY_TEXT, EXPIRY_HEX, ""},
    {"FeatureEncoding", ZQ "HostIDFeature",
     "feature_name: 'n' feature_value: 'v' start_ts: 1 end_ts: 2", FEATURE_HEX, ""},
    {"HostIdEncoding", ZQ "HostID", HOSTID_TEXT, HOSTID_HEX, ""},
    {"HostIdFeatureChecked", ZQ "HostID",
     "host_id: 'x' ip " IP_TEXT " features " FEATURE_TEXT " features { feature_name: 'm' } "
     "start_ts: 3 end_ts: 4",
     "0a 01 78 12 08 " IP_HEX " 1a 10 " FEATURE_HEX " 1a 03 0a 01 6d 25 03 00 00 00 2d 04 00 00 00",
     "features[1].feature_value, features[1].start_ts, features[1].end_ts"},
    {"HostGroupEncoding", ZQ "MQHostIDGroup", HEADER_TEXT " host_id_reports { " EXPIRY_TEXT " }",
     HEADER_HEX " 2a 0c " EXPIRY_HEX, ""},
    {"ReportTypeOnly", ZQ "HostIDReport", "report_type: REPORT_TYPE_HOST_ID", "08 01", ""},
    {"ReportNoType", ZQ "HostIDReport", "host_id_expiration { expired_host_id: 'h' expiration_timestamp: 7 }",
     "1a 08 0a 01 68 15 07 00 00 00", "report_type"},
    {"ReportHostIdUnderExpiryType", ZQ "HostIDReport",
     "report_type: REPORT_TYPE_HOST_ID_EXPIRATION host_id { " HOSTID_TEXT " }",
     "08 02 12 29 " HOSTID_HEX, ""},
    {"ReportHostIdWithoutIp", ZQ "HostIDReport",
     "report_type: REPORT_TYPE_HOST_ID host_id { host_id: 'x' start_ts: 3 end_ts: 4 }",
     "08 01 12 0d 0a 01 78 25 03 00 00 00 2d 04 00 00 00", "host_id.ip"},
    {"HostGroupReportChecked", ZQ "MQHostIDGroup",
     HEADER_TEXT " host_id_reports { report_type: REPORT_TYPE_HOST_ID } "
     "host_id_reports { host_id_expiration { expired_host_id: 'h' } }",
     HEADER_HEX " 2a 02 08 01 2a 05 1a 03 0a 01 68",
     "host_id_reports[1].report_type, host_id_reports[1].host_id_expiration.expiration_timestamp"},

    // Service protocol.
    {"RequestEmpty", SVC "Request", "", "", ""},
    {"RequestFlushWithoutAccount", SVC "Request", "flush_request { terminate: true }", "12 02 08 01", ""},
    {"RequestQueryStatusEmpty", SVC "Request", "query_status_request {}", "22 00", ""},
    {"RequestProcessEmpty", SVC "Request", "process_request {}", "0a 00",
     "process_request.license_info, process_request.data_type, process_request.data"},
    {"RequestProcessComplete", SVC "Request",
     "process_request { " LICENSE_TEXT " data_type: PDNS data: '\\001' source: SOURCE_QOZ }",
     "0a 15 " LICENSE_HEX " 10 03 1a 01 01 20 02", ""},
    {"RequestConfigureComplete", SVC "Request", "configure_request { " LICENSE_TEXT " state_path: 'p' }",
     "1a 11 " LICENSE_HEX " 12 01 70", ""},
    {"RequestConfigureEmptyLicense", SVC "Request", "configure_request { license_info {} state_path: '' }",
     "1a 04 0a 00 12 00", LICENSE_MISSING("configure_request.license_info.")},
    {"RequestQueryStatusLicenseChecked", SVC "Request",
     "query_status_request { license_info { user_id: 1 access_key_id: 2 subkey_id: 3 access_key: 'k' } }",
     "22 0b 0a 09 08 01 10 02 18 03 22 01 6b", "query_status_request.license_info.subkey"},
    {"FlushTerminateFalseWritten", SVC "FlushRequest", "terminate: false", "08 00", ""},
    {"FlushLicenseChecked", SVC "FlushRequest", "terminate: false license_info {}", "08 00 12 00",
     LICENSE_MISSING("license_info.")},
    {"ProcessDefaultsNotWritten", SVC "ProcessRequest", "", "", "license_info, data_type, data"},
    {"ProcessFirstValuesSetAreWritten", SVC "ProcessRequest",
     LICENSE_TEXT " data_type: NETFLOW data: '' source: SOURCE_QUORVANE",
     LICENSE_HEX " 10 01 1a 00 20 01", ""},
    {"StatusWithoutLicense", SVC "Status", "uptime_secs: 3600", "15 10 0e 00 00", "license_info"},
    {"OutputEmptyElementWritten", SVC "Output", "output_type: ALERTS data: ['', 'ab']",
     "10 03 1a 00 1a 02 61 62", "license_info"},
    {"OutputComplete", SVC "Output", LICENSE_TEXT " output_type: SESSION_EVENTS data: ''",
     LICENSE_HEX " 10 05 1a 00", ""},
    {"ResponseErrorOnly", SVC "Response", "error: 'x'", "1a 01 78", ""},
    {"ResponseStatusLicenseWithoutAccessKey", SVC "Response",
     "statuses { license_info { user_id: 1 access_key_id: 2 subkey_id: 3 subkey: 's' } uptime_secs: 1 }",
     "12 10 0a 09 08 01 10 02 18 03 2a 01 73 15 01 00 00 00", "statuses[0].license_info.access_key"},
    {"ResponseListsInNumberOrder", SVC "Response",
     "error: 'e' statuses { " LICENSE_TEXT " uptime_secs: 0 } outputs { output_type: FACTS }",
     "0a 02 10 01 12 13 " LICENSE_HEX " 15 00 00 00 00 1a 01 65", "outputs[0].license_info"},

    // Detection keys.
    {"KeyEncoding", ENTITY "DetectionEntity", KEY_TEXT, KEY_HEX, ""},
    {"KeyWithUuid", ENTITY "DetectionEntity", KEY_TEXT " entity_uuid: 'u'", KEY_HEX " 2a 01 75", ""},
    {"KeyEmpty", ENTITY "DetectionEntity", "", "", "user_id, type, entity_id, utc_timestamp"},
    {"KeyFirstTypeSetIsWritten", ENTITY "DetectionEntity", "type: NETWORK_EVENT entity_uuid: ''",
     "10 01 2a 00", "user_id, entity_id, utc_timestamp"},
    {"KeyDataEncoding", ENTITY "DetectionEntityData", "id { " KEY_TEXT " } data: ''",
     "0a 0b " KEY_HEX " 12 00", ""},
    {"KeyDataKeyChecked", ENTITY "DetectionEntityData",
     "id { user_id: 1 type: BREACH entity_id: 2 } data: 'd'", "0a 06 08 01 10 05 18 02 12 01 64",
     "id.utc_timestamp"},

    // Breach correlation.
    {"MailIdEncoding", BREACH "MailMessageId", "mail_message_id: 300 timestamp: 1",
     "08 ac 02 15 01 00 00 00", ""},
    {"MailIdAbove32Bits", BREACH "MailMessageId", "mail_message_id: 4294967296 timestamp: 1",
     "08 80 80 80 80 10 15 01 00 00 00", ""},
    {"MailIdOnlyTimestamp", BREACH "MailMessageId", "timestamp: 0", "15 00 00 00 00", "mail_message_id"},
    {"CorrelationIncidentsUnpacked", BREACH "BreachCorrelation", "incident_ids: [1, 2]", "10 01 10 02", ""},
    {"CorrelationEmpty", BREACH "BreachCorrelation", "", "", ""},
    {"CorrelationMailChecked", BREACH "BreachCorrelation", "mail_messages { mail_message_id: 1 }",
     "32 02 08 01", "mail_messages[0].timestamp"},
    {"CorrelationFieldsInNumberOrder", BREACH "BreachCorrelation",
     "mail_messages { mail_message_id: 1 timestamp: 2 } reason: 'r' correlation_rule: 'c' "
     "breach_name: 'n' incident_ids: 3",
     "10 03 1a 01 6e 22 01 63 2a 01 72 32 07 08 01 15 02 00 00 00", ""},
    {"BreachHeaderOnly", BREACH "MQBreach", BREACH_HEADER_TEXT, BREACH_HEADER_HEX, ""},
    {"BreachEmptyUpdate", BREACH "MQBreach", BREACH_HEADER_TEXT " breach_update {}",
     BREACH_HEADER_HEX " 22 00", ""},
    {"BreachCorrelationMailChecked", BREACH "MQBreach",
     BREACH_HEADER_TEXT " breach_correlation { mail_messages { mail_message_id: 1 } }",
     BREACH_HEADER_HEX " 1a 04 32 02 08 01", "breach_correlation.mail_messages[0].timestamp"},
    {"BreachUpdateMailChecked", BREACH "MQBreach", "breach_update { incident_id: 4 mail_message { timestamp: 1 } }",
     "22 09 08 04 12 05 15 01 00 00 00",
     "user_id, utc_timestamp, breach_update.mail_message.mail_message_id"},
    {"EventNetworkMember", BREACH "MQBreachCorrelationEvent",
     "user_id: 7 utc_timestamp: 1 network_event " EVENT_TEXT, "08 07 15 01 00 00 00 1a 07 " EVENT_HEX, ""},
    {"EventMailMember", BREACH "MQBreachCorrelationEvent",
     "user_id: 7 utc_timestamp: 1 mail_message_event " MAIL_TEXT, "08 07 15 01 00 00 00 22 0a " MAIL_HEX, ""},
    {"EventMailMemberChecked", BREACH "MQBreachCorrelationEvent",
     "user_id: 7 utc_timestamp: 1 mail_message_event { user_id: 1 }", "08 07 15 01 00 00 00 22 02 08 01",
     "mail_message_event.mail_message_id, mail_message_event.timestamp"},
    {"EventNoMember", BREACH "MQBreachCorrelationEvent", "utc_timestamp: 1", "15 01 00 00 00", "user_id"},
    {"RuleRunComplete", BREACH "BreachCorrelationRuleRun", "rule_name: 'r' run_identifier: 'i'",
     "0a 01 72 12 01 69", ""},
    {"TriggerEventWithoutMember", BREACH "MQBreachCorrelationRuleRunTrigger",
     "user_id: 1 utc_timestamp: 2 breach_event { user_id: 1 utc_timestamp: 2 } " RUN_TEXT,
     "08 01 15 02 00 00 00 1a 07 08 01 15 02 00 00 00 " RUN_HEX, ""},
    {"TriggerRunWithoutIdentifier", BREACH "MQBreachCorrelationRuleRunTrigger",
     "user_id: 1 utc_timestamp: 2 breach_event { user_id: 1 utc_timestamp: 2 } "
     "correlation_rule_run { rule_name: 'r' }",
     "08 01 15 02 00 00 00 1a 07 08 01 15 02 00 00 00 22 03 0a 01 72", "correlation_rule_run.run_identifier"},
    {"TriggerHeldEventChecked", BREACH "MQBreachCorrelationRuleRunTrigger",
     "user_id: 1 utc_timestamp: 2 breach_event { user_id: 1 utc_timestamp: 2 network_event { event_id: 5 } } "
     RUN_TEXT,
     "08 01 15 02 00 00 00 1a 0e 08 01 15 02 00 00 00 1a 05 15 05 00 00 00 " RUN_HEX,
     "breach_event.network_event.user_id"},
    {"TriggerEmpty", BREACH "MQBreachCorrelationRuleRunTrigger", "", "",
     "user_id, utc_timestamp, breach_event, correlation_rule_run"},
};

// Runs the parameterised EncodeTest once per kEncode entry. All four instantiations share the
// EngineRecords prefix, which gtest accepts because each pairs it with a different test suite. In
// StatusWithoutLicense, uptime_secs 3600 = 0x0e10 becomes the fixed32 10 0e 00 00.
// CorrelationIncidentsUnpacked gives each incident id its own 10 tag, unlike the packed hours. In
// ResponseListsInNumberOrder, outputs (0a), statuses (12) and error (1a) are written in that order
// whatever the order of the text.
INSTANTIATE_TEST_SUITE_P(EngineRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each entry gives the input hex and whether the parse should succeed. It then gives the text the
// record should read as, the bytes it should write back (nullptr in some entries) and the unset
// required paths. In SeriesUnpackedInput, tag 20 is field 4 as a varint, one value per tag; it is
// accepted and rewritten packed. In SeriesValueCutByRun, the one-byte run holds only 80, whose
// continuation bit points past the run. In SeriesRunLengthNegative, the length ff ff ff ff 0f is
// 4294967295, far beyond the input. In SeriesStartDateAsVarint, tag 18 is field 3 with the wrong
// wire type, so start_date stays unset.
const DecodeCase kDecode[] = {
    // The hourly series: packed and unpacked input alike, always written packed.
    {"SeriesUnpackedInput", ZQ "HourlyTimeseriesFact", "20 01 20 02", true, "hours: [1, 2]", "22 02 01 02",
     "facter, ip, start_date"},
    {"SeriesUnpackedThenPacked", ZQ "HourlyTimeseriesFact", "20 05 22 02 06 07", true, "hours: [5, 6, 7]",
     "22 03 05 06 07", "facter, ip, start_date"},
    {"SeriesPackedThenUnpacked", ZQ "HourlyTimeseriesFact", "22 01 06 20 07", true, "hours: [6, 7]",
     "22 02 06 07", "facter, ip, start_date"},
    {"SeriesTwoRunsAroundOtherFields", ZQ "HourlyTimeseriesFact",
     "22 01 03 " SERIES_HEX " 22 02 01 02", true, SERIES_TEXT " hours: [3, 1, 2]", SERIES_HEX " 22 03 03 01 02",
     ""},
    {"SeriesEmptyRun", ZQ "HourlyTimeseriesFact", "22 00", true, "", "", "facter, ip, start_date"},
    {"SeriesFullWidthUnpacked", ZQ "HourlyTimeseriesFact", "20 ff ff ff ff ff ff ff ff ff 01", true,
     "hours: 18446744073709551615", "22 0a ff ff ff ff ff ff ff ff ff 01", "facter, ip, start_date"},
    {"SeriesValueCutByRun", ZQ "HourlyTimeseriesFact", "22 01 80 01", false, "", nullptr, ""},
    {"SeriesRunPastEnd", ZQ "HourlyTimeseriesFact", "22 03 01 02", false, "", nullptr, ""},
    {"SeriesRunLengthNegative", ZQ "HourlyTimeseriesFact", "22 ff ff ff ff 0f 01", false, "", nullptr, ""},
    {"SeriesStartDateAsVarint", ZQ "HourlyTimeseriesFact", "18 01", true, "", nullptr,
     "facter, ip, start_date"},

    // Facts: unused numbers kept, nested failures fail the whole parse.
    {"FactUnusedNumbersKeptLast", ZQ "Fact",
     "12 01 78 18 09 " FACTER_HEX " 22 08 " IP_HEX " 2d 01 00 00 00 35 02 00 00 00", true,
     FACTER_TEXT " ip " IP_TEXT " start_ts: 1 end_ts: 2",
     FACTER_HEX " 22 08 " IP_HEX " 2d 01 00 00 00 35 02 00 00 00 12 01 78 18 09", ""},
    {"FactFieldsReordered", ZQ "Fact", "35 02 00 00 00 22 08 " IP_HEX " 2d 01 00 00 00 " FACTER_HEX, true,
     FACTER_TEXT " ip " IP_TEXT " start_ts: 1 end_ts: 2",
     FACTER_HEX " 22 08 " IP_HEX " 2d 01 00 00 00 35 02 00 00 00", ""},
    {"FactIpTypeUndeclared", ZQ "Fact", "22 04 08 05 12 00", true, "ip { address: '' }", "22 04 12 00 08 05",
     "facter, start_ts, end_ts, ip.type"},
    {"FactFacterTwiceMerges", ZQ "Fact", "0a 03 0a 01 61 0a 03 12 01 62", true, FACTER_TEXT, FACTER_HEX,
     "ip, start_ts, end_ts"},
    {"FactFacterStringPastEnd", ZQ "Fact", "0a 04 0a 05 61 62", false, "", nullptr, ""},
    {"FactTruncatedEndTs", ZQ "Fact", "35 02 00", false, "", nullptr, ""},
    {"FactGroupFactVarintCut", ZQ "MQFactGroup", "2a 02 22 80 08 01", false, "", nullptr, ""},
    {"FactGroupSeriesRunCut", ZQ "MQFactGroup", "32 03 22 01 80", false, "", nullptr, ""},

    // Alerts.
    {"AlertRelevantHostVarintTwo", ZQ "MQZQAntaAlert", "a0 01 02", true, "is_client_relevant_host: true",
     "a0 01 01",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts, "
     "occurrences"},
    {"AlertField24KeptLast", ZQ "MQZQAntaAlert", "c0 01 05 " ALERT_HEX " ba 01 00", true,
     ALERT_TEXT " qozi_dedup_key: ''", ALERT_HEX " ba 01 00 c0 01 05", ""},
    {"AlertOccurrencesKeepsLow32Bits", ZQ "MQZQAntaAlert", "88 01 82 80 80 80 10", true,
     "occurrences: 1", "88 01 02",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts"},
    {"AlertRuleTwiceMerges", ZQ "MQZQAntaAlert", "92 01 03 0a 01 72 92 01 02 10 07", true,
     "rule { rule_uuid: 'r' revision: 7 }", "92 01 05 0a 01 72 10 07",
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts, "
     "occurrences"},
    {"AlertPortAsVarint", ZQ "MQZQAntaAlert", "58 50", true, "", nullptr,
     "user_id, access_key_id, subkey_id, utc_timestamp, detector, alert_type, start_ts, end_ts, "
     "occurrences"},
    {"AlertEvidenceDetectorPastEnd", ZQ "MQZQAntaAlert", "9a 01 04 12 05 0a 01", false, "", nullptr, ""},

    // Host identities: the oneof and the closed report type.
    {"ReportLastMemberWins", ZQ "HostIDReport", "12 03 0a 01 78 1a 08 0a 01 68 15 07 00 00 00", true,
     "host_id_expiration { expired_host_id: 'h' expiration_timestamp: 7 }", "1a 08 0a 01 68 15 07 00 00 00",
     "report_type"},
    {"ReportExpiryThenHostId", ZQ "HostIDReport", "1a 03 0a 01 68 12 03 0a 01 78 08 01", true,
     "report_type: REPORT_TYPE_HOST_ID host_id { host_id: 'x' }", "08 01 12 03 0a 01 78",
     "host_id.ip, host_id.start_ts, host_id.end_ts"},
    {"ReportHostIdTwiceMerges", ZQ "HostIDReport",
     "08 01 12 15 0a 01 78 1a 10 " FEATURE_HEX " 12 19 12 08 " IP_HEX " 1a 03 0a 01 6d 25 03 00 00 00 2d 04 00 00 00",
     true,
     "report_type: REPORT_TYPE_HOST_ID host_id { host_id: 'x' ip " IP_TEXT " features " FEATURE_TEXT
     " features { feature_name: 'm' } start_ts: 3 end_ts: 4 }",
     "08 01 12 2e 0a 01 78 12 08 " IP_HEX " 1a 10 " FEATURE_HEX
     " 1a 03 0a 01 6d 25 03 00 00 00 2d 04 00 00 00",
     "host_id.features[1].feature_value, host_id.features[1].start_ts, host_id.features[1].end_ts"},
    {"ReportTypeUndeclared", ZQ "HostIDReport", "08 03", true, "", nullptr, "report_type"},
    {"ReportTypeUndeclaredKeepsEarlier", ZQ "HostIDReport", "1a 00 08 02 08 00", true,
     "report_type: REPORT_TYPE_HOST_ID_EXPIRATION host_id_expiration {}", "08 02 1a 00 08 00",
     "host_id_expiration.expired_host_id, host_id_expiration.expiration_timestamp"},
    {"ReportMemberAsVarintIsUnknown", ZQ "HostIDReport", "08 01 10 05", true,
     "report_type: REPORT_TYPE_HOST_ID", nullptr, ""},
    {"HostGroupReportTypeUndeclared", ZQ "MQHostIDGroup", HEADER_HEX " 2a 02 08 00", true,
     HEADER_TEXT " host_id_reports {}", nullptr, "host_id_reports[0].report_type"},
    {"ReportMemberBodyPastEnd", ZQ "HostIDReport", "12 05 0a 01 78", false, "", nullptr, ""},
    {"HostIdFeatureFixedCut", ZQ "HostID", "1a 03 1d 01 00", false, "", nullptr, ""},

    // Service protocol: the request oneof and the closed enums.
    {"RequestEmptyInput", SVC "Request", "", true, "", nullptr, ""},
    {"RequestLastMemberWins", SVC "Request", "0a 00 12 02 08 01", true, "flush_request { terminate: true }",
     "12 02 08 01", ""},
    {"RequestEveryMemberThenQuery", SVC "Request", "0a 00 12 02 08 01 1a 00 22 00", true,
     "query_status_request {}", "22 00", ""},
    {"RequestMemberTwiceMerges", SVC "Request", "12 02 08 01 12 02 08 00", true,
     "flush_request { terminate: false }", "12 02 08 00", ""},
    {"RequestProcessPartsMerge", SVC "Request", "0a 02 10 03 0a 05 1a 01 01 20 02", true,
     "process_request { data_type: PDNS data: '\\001' source: SOURCE_QOZ }", "0a 07 10 03 1a 01 01 20 02",
     "process_request.license_info"},
    {"FlushTerminateAnyNonZero", SVC "Request", "12 02 08 02", true, "flush_request { terminate: true }",
     "12 02 08 01", ""},
    {"FlushTerminateTenByteVarint", SVC "FlushRequest", "08 80 80 80 80 80 80 80 80 80 01", true,
     "terminate: true", "08 01", ""},
    {"RequestUnknownFieldKeptLast", SVC "Request", "28 07 22 00", true, "query_status_request {}",
     "22 00 28 07", ""},
    {"ProcessDataTypeUndeclared", SVC "ProcessRequest", "10 09", true, "", nullptr,
     "license_info, data_type, data"},
    {"ProcessDataTypeZero", SVC "ProcessRequest", "10 02 10 00 1a 00", true, "data_type: URL data: ''",
     "10 02 1a 00 10 00", "license_info"},
    {"ProcessSourceUndeclared", SVC "ProcessRequest", "20 03 1a 00", true, "data: ''", "1a 00 20 03",
     "license_info, data_type"},
    {"ProcessLastDataTypeDeclared", SVC "ProcessRequest", "10 08", true, "data_type: RDP", nullptr,
     "license_info, data"},
    {"OutputTypeUndeclared", SVC "Output", "10 06 1a 01 61", true, "data: 'a'", "1a 01 61 10 06",
     "license_info, output_type"},
    {"OutputTypeMinusOne", SVC "Output", "10 ff ff ff ff ff ff ff ff ff 01", true, "", nullptr,
     "license_info, output_type"},
    {"StatusUptimeAsVarint", SVC "Status", "10 05", true, "", nullptr, "license_info, uptime_secs"},
    {"RequestMemberBodyPastEnd", SVC "Request", "12 05 08 01", false, "", nullptr, ""},
    {"RequestLicenseStringCut", SVC "Request", "1a 05 0a 03 22 05 6b", false, "", nullptr, ""},
    {"ResponseEndGroupInsideOutput", SVC "Response", "0a 01 0c", false, "", nullptr, ""},
    {"ResponseStatusFixedCut", SVC "Response", "12 03 15 01 00", false, "", nullptr, ""},

    // Detection keys: the closed type.
    {"KeyTypeUndeclared", ENTITY "DetectionEntity", "10 06", true, "", nullptr,
     "user_id, type, entity_id, utc_timestamp"},
    {"KeyTypeZero", ENTITY "DetectionEntity", "10 00", true, "", nullptr,
     "user_id, type, entity_id, utc_timestamp"},
    {"KeyTypeUndeclaredKeptLast", ENTITY "DetectionEntity", "10 06 " KEY_HEX, true, KEY_TEXT,
     KEY_HEX " 10 06", ""},
    {"KeyTimestampAsVarint", ENTITY "DetectionEntity", "20 03", true, "", nullptr,
     "user_id, type, entity_id, utc_timestamp"},
    {"KeyDataKeyTypeUndeclared", ENTITY "DetectionEntityData",
     "0a 0b 08 01 10 06 18 02 25 03 00 00 00 12 00", true,
     "id { user_id: 1 entity_id: 2 utc_timestamp: 3 } data: ''",
     "0a 0b 08 01 18 02 25 03 00 00 00 10 06 12 00", "id.type"},
    {"KeyDataKeyVarintCut", ENTITY "DetectionEntityData", "0a 02 08 80 12 00", false, "", nullptr, ""},
    {"KeyUuidPastEnd", ENTITY "DetectionEntity", "2a 02 75", false, "", nullptr, ""},

    // Breach correlation: incident ids in either form, written unpacked; the oneofs.
    {"CorrelationPackedIncidents", BREACH "BreachCorrelation", "12 02 01 02", true, "incident_ids: [1, 2]",
     "10 01 10 02", ""},
    {"CorrelationMixedIncidents", BREACH "BreachCorrelation", "10 01 12 01 02", true, "incident_ids: [1, 2]",
     "10 01 10 02", ""},
    {"CorrelationEmptyRun", BREACH "BreachCorrelation", "12 00", true, "", "", ""},
    {"CorrelationField1Unknown", BREACH "BreachCorrelation", "08 07 10 01", true, "incident_ids: 1",
     "10 01 08 07", ""},
    {"CorrelationIncidentKeepsLow32Bits", BREACH "BreachCorrelation", "10 81 80 80 80 10", true,
     "incident_ids: 1", "10 01", ""},
    {"CorrelationRunValueCut", BREACH "BreachCorrelation", "12 01 80", false, "", nullptr, ""},
    {"MailIdTimestampAsVarint", BREACH "MailMessageId", "10 01 08 01", true, "mail_message_id: 1",
     "08 01 10 01", "timestamp"},
    {"BreachLastMemberWins", BREACH "MQBreach", BREACH_HEADER_HEX " 1a 00 22 00", true,
     BREACH_HEADER_TEXT " breach_update {}", BREACH_HEADER_HEX " 22 00", ""},
    {"BreachUpdateThenCorrelation", BREACH "MQBreach", "22 02 08 04 1a 02 10 05", true,
     "breach_correlation { incident_ids: 5 }", "1a 02 10 05", "user_id, utc_timestamp"},
    {"BreachCorrelationTwiceMerges", BREACH "MQBreach", "1a 02 10 01 1a 05 10 02 1a 01 6e", true,
     "breach_correlation { incident_ids: [1, 2] breach_name: 'n' }", "1a 07 10 01 10 02 1a 01 6e",
     "user_id, utc_timestamp"},
    {"BreachUnknownKeptLast", BREACH "MQBreach", "28 09 " BREACH_HEADER_HEX, true, BREACH_HEADER_TEXT,
     BREACH_HEADER_HEX " 28 09", ""},
    {"EventMailThenNetwork", BREACH "MQBreachCorrelationEvent", "22 0a " MAIL_HEX " 1a 07 " EVENT_HEX, true,
     "network_event " EVENT_TEXT, "1a 07 " EVENT_HEX, "user_id, utc_timestamp"},
    {"EventNetworkTypeUndeclared", BREACH "MQBreachCorrelationEvent", "1a 09 " EVENT_HEX " 38 01", true,
     "network_event " EVENT_TEXT, nullptr, "user_id, utc_timestamp"},
    {"EventNetworkTwiceMerges", BREACH "MQBreachCorrelationEvent", "1a 02 08 07 1a 05 15 05 00 00 00", true,
     "network_event " EVENT_TEXT, "1a 07 " EVENT_HEX, "user_id, utc_timestamp"},
    {"EventMemberBodyPastEnd", BREACH "MQBreachCorrelationEvent", "22 0a 08 01", false, "", nullptr, ""},
    {"TriggerNestedMailVarintCut", BREACH "MQBreachCorrelationRuleRunTrigger", "1a 04 22 02 08 80", false, "",
     nullptr, ""},
    {"BreachUpdateMailFixedCut", BREACH "MQBreach", "22 05 12 03 15 01 00", false, "", nullptr, ""},
};

// Runs DecodeTest once per kDecode entry. AlertOccurrencesKeepsLow32Bits reads 82 80 80 80 10,
// which is 2^32 + 2: only the low 32 bits, 2, survive, and 2 is zigzag for 1.
// CorrelationIncidentKeepsLow32Bits does the same with 2^32 + 1. FlushTerminateTenByteVarint's
// nine 80 bytes and final 01 make 2^63, which is nonzero and so true, written back as 08 01.
// ResponseEndGroupInsideOutput's 0c is field 1 with wire type 4, an end-group with no group open,
// so the parse fails.
INSTANTIATE_TEST_SUITE_P(EngineRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Each entry names a field and the text its getter returns while unset. The enum defaults listed
// all go on the wire as value 1, as the encoded cases show: 08 01 for REPORT_TYPE_HOST_ID, 10 01
// for NETFLOW, FACTS and NETWORK_EVENT, 20 01 for SOURCE_QUORVANE. Zero is not declared for the
// data type, report type or key type: ProcessDataTypeZero, ReportTypeUndeclaredKeepsEarlier and
// KeyTypeZero send 0 to the unknown fields rather than to the enum.
const DefaultCase kDefaults[] = {
    {"ReportType", ZQ "HostIDReport", "report_type", "REPORT_TYPE_HOST_ID", false},
    {"AlertOccurrences", ZQ "MQZQAntaAlert", "occurrences", "0", false},
    {"AlertRelevantHost", ZQ "MQZQAntaAlert", "is_client_relevant_host", "false", false},
    {"ProcessDataType", SVC "ProcessRequest", "data_type", "NETFLOW", false},
    {"ProcessSource", SVC "ProcessRequest", "source", "SOURCE_QUORVANE", false},
    {"OutputType", SVC "Output", "output_type", "FACTS", false},
    {"FlushTerminate", SVC "FlushRequest", "terminate", "false", false},
    {"KeyType", ENTITY "DetectionEntity", "type", "NETWORK_EVENT", false},
};

// Runs DefaultTest once per kDefaults entry.
INSTANTIATE_TEST_SUITE_P(EngineRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Lists append, set fields overwrite, and a oneof merges or replaces by member.
const MergeCase kMerges[] = {
    {"SeriesHoursAppend", ZQ "HourlyTimeseriesFact", "hours: [1, 2] start_date: 1",
     "hours: [3] facter { facter_value: 'b' }",
     "hours: [1, 2, 3] start_date: 1 facter { facter_value: 'b' }"},
    {"FactPartsMerge", ZQ "Fact", "facter { facter_type: 'a' } ip { type: V6 } start_ts: 1",
     "facter { facter_value: 'b' } ip { address: '' } start_ts: 2",
     "facter { facter_type: 'a' facter_value: 'b' } ip { type: V6 address: '' } start_ts: 2"},
    {"FactGroupListsAppend", ZQ "MQFactGroup", "user_id: 1 facts { start_ts: 1 }",
     "user_id: 2 facts { start_ts: 2 } hourly_timeseries_facts { hours: 5 }",
     "user_id: 2 facts { start_ts: 1 } facts { start_ts: 2 } hourly_timeseries_facts { hours: 5 }"},
    {"AlertSubRecordsMerge", ZQ "MQZQAntaAlert",
     "rule { rule_uuid: 'r' } evidence { detector_info { state_type: 's' } } occurrences: 3",
     "rule { revision: 2 } evidence { detector_info { detector_state: 'd' } } protocol: -1",
     "rule { rule_uuid: 'r' revision: 2 } evidence { detector_info { state_type: 's' detector_state: 'd' } } "
     "occurrences: 3 protocol: -1"},
    {"ReportExpiryReplacesHostId", ZQ "HostIDReport", "report_type: REPORT_TYPE_HOST_ID host_id { host_id: 'x' }",
     "host_id_expiration { expired_host_id: 'h' }",
     "report_type: REPORT_TYPE_HOST_ID host_id_expiration { expired_host_id: 'h' }"},
    {"ReportHostIdMerges", ZQ "HostIDReport", "host_id { host_id: 'x' features { feature_name: 'n' } }",
     "report_type: REPORT_TYPE_HOST_ID_EXPIRATION host_id { start_ts: 3 features { feature_name: 'm' } }",
     "report_type: REPORT_TYPE_HOST_ID_EXPIRATION host_id { host_id: 'x' start_ts: 3 "
     "features { feature_name: 'n' } features { feature_name: 'm' } }"},
    {"ReportNoMemberLeavesMember", ZQ "HostIDReport", "host_id_expiration { expiration_timestamp: 7 }",
     "report_type: REPORT_TYPE_HOST_ID", "report_type: REPORT_TYPE_HOST_ID host_id_expiration { expiration_timestamp: 7 }"},
    {"HostGroupReportsAppend", ZQ "MQHostIDGroup", "host_id_reports { report_type: REPORT_TYPE_HOST_ID }",
     "host_id_reports { host_id {} } utc_timestamp: 9",
     "host_id_reports { report_type: REPORT_TYPE_HOST_ID } host_id_reports { host_id {} } utc_timestamp: 9"},
    {"RequestConfigureReplacesProcess", SVC "Request", "process_request { data: 'd' }",
     "configure_request { state_path: 'p' }", "configure_request { state_path: 'p' }"},
    {"RequestFlushMerges", SVC "Request", "flush_request { license_info { user_id: 1 } }",
     "flush_request { terminate: true license_info { subkey: 's' } }",
     "flush_request { terminate: true license_info { user_id: 1 subkey: 's' } }"},
    {"RequestEmptyLeavesMember", SVC "Request", "query_status_request { license_info { user_id: 1 } }", "",
     "query_status_request { license_info { user_id: 1 } }"},
    {"RequestEmptyMemberReplaces", SVC "Request", "process_request { data: 'd' }", "query_status_request {}",
     "query_status_request {}"},
    {"OutputDataAppends", SVC "Output", "output_type: ALERTS data: 'a'", "data: ['', 'b']",
     "output_type: ALERTS data: ['a', '', 'b']"},
    {"ResponseListsAppend", SVC "Response", "outputs { output_type: FACTS } error: 'e'",
     "statuses { uptime_secs: 1 } outputs { output_type: HOST_IDS } error: ''",
     "outputs { output_type: FACTS } outputs { output_type: HOST_IDS } statuses { uptime_secs: 1 } error: ''"},
    {"KeyDataMergesKey", ENTITY "DetectionEntityData", "id { user_id: 1 type: BREACH } data: 'a'",
     "id { entity_id: 2 entity_uuid: 'u' } data: 'b'",
     "id { user_id: 1 type: BREACH entity_id: 2 entity_uuid: 'u' } data: 'b'"},
    {"BreachCorrelationMerges", BREACH "MQBreach", "breach_correlation { incident_ids: 1 breach_name: 'a' }",
     "breach_correlation { incident_ids: 2 reason: 'r' }",
     "breach_correlation { incident_ids: [1, 2] breach_name: 'a' reason: 'r' }"},
    {"BreachUpdateReplacesCorrelation", BREACH "MQBreach", "user_id: 1 breach_correlation { incident_ids: 1 }",
     "utc_timestamp: 2 breach_update { incident_id: 3 }", "user_id: 1 utc_timestamp: 2 breach_update { incident_id: 3 }"},
    {"BreachNoMemberLeavesMember", BREACH "MQBreach", "breach_update { incident_id: 3 }", "user_id: 5",
     "user_id: 5 breach_update { incident_id: 3 }"},
    {"BreachUpdateMailMerges", BREACH "BreachUpdate", "mail_message { mail_message_id: 1 }",
     "incident_id: 2 mail_message { timestamp: 3 }",
     "incident_id: 2 mail_message { mail_message_id: 1 timestamp: 3 }"},
    {"EventNetworkMerges", BREACH "MQBreachCorrelationEvent", "network_event { user_id: 7 type: MAIL_URL }",
     "network_event { event_id: 5 is_client: true }",
     "network_event { user_id: 7 event_id: 5 type: MAIL_URL is_client: true }"},
    {"EventMailReplacesNetwork", BREACH "MQBreachCorrelationEvent", "user_id: 1 network_event { user_id: 7 }",
     "mail_message_event { timestamp: 1 }", "user_id: 1 mail_message_event { timestamp: 1 }"},
    {"TriggerPartsMerge", BREACH "MQBreachCorrelationRuleRunTrigger",
     "breach_event { network_event { user_id: 1 } } correlation_rule_run { rule_name: 'a' }",
     "breach_event { mail_message_event { user_id: 2 } } correlation_rule_run { run_identifier: 'i' }",
     "breach_event { mail_message_event { user_id: 2 } } correlation_rule_run { rule_name: 'a' run_identifier: 'i' }"},
};

// Runs MergeTest once per kMerges entry, each giving a target, a source and the text expected
// afterwards. In TriggerPartsMerge, breach_event is a plain sub-message and merges field by field,
// yet inside it the mail member replaces the network one. RequestEmptyMemberReplaces shows that an
// empty query_status_request still counts as held and replaces the process member.
// ResponseListsAppend shows that a set error of '' overwrites 'e'. ReportNoMemberLeavesMember
// shows report_type, outside the oneof, changing while the held member stays.
INSTANTIATE_TEST_SUITE_P(EngineRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

}  // namespace
}  // namespace wire_cases
