// Encodings, required fields down the record tree, closed enums, merges
// and malformed input for notification delivery: the notification trigger
// and its payloads, the notification proxy batch with its destinations, and
// the SIEM records.
#include "appliance_protocol/sensor/common.pb.h"
#include "appliance_protocol/sensor/network_ioc_feed.pb.h"
#include "appliance_protocol/sensor/notification.pb.h"
#include "appliance_protocol/zqprotobuf/intel.pb.h"
#include "appliance_protocol/zqprotobuf/notificationproxy.pb.h"
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Type names are made by adjacent string literal concatenation. TRIGGER becomes one literal naming
// appliance_protocol.sensor.notification.MQNotificationTrigger, and rows below can write NOTIF
// "ApplianceCheckin" the same way.
#define NOTIF "appliance_protocol.sensor.notification."
#define TRIGGER NOTIF "MQNotificationTrigger"
#define APPLIANCE NOTIF "ApplianceNotificationTrigger"
#define PROXY "appliance_protocol.zqprotobuf.notificationproxy."
#define BATCH PROXY "NotificationProxyMessage"
#define SIEM "appliance_protocol.sensor.siem."

// The three required fields of a trigger: 9 bytes.
#define BASE_TEXT "user_id: 7 trigger_category: MAIL_TRIGGER timestamp: 258"
// 08 07 is user_id 7 and 10 02 is trigger_category 2, MAIL_TRIGGER. 1d followed by 02 01 00 00 is
// field 3 as little-endian fixed32, 0x0102 = 258.
#define BASE_HEX "08 07 10 02 1d 02 01 00 00"
// The required fields of an appliance payload but its trigger type: 16 bytes.
#define APPLIANCE_NO_TYPE_TEXT \
  "appliance_uuid: 'u' appliance_type: 1 access_key_id: 2 subkey_id: 3 timestamp: 4 impact: 5"
// 0a 01 75 is appliance_uuid 'u', followed by varints 10 01, 18 02 and 20 03. Then 35 is field 6
// as fixed32 4 and 38 05 is impact 5. Field 5, appliance_attributes (key 2a in later rows), is
// unset and so is skipped.
#define APPLIANCE_NO_TYPE_HEX "0a 01 75 10 01 18 02 20 03 35 04 00 00 00 38 05"
// Appending trigger_type completes the required set, so APPLIANCE_TEXT stands alone, while rows
// built on APPLIANCE_NO_TYPE_TEXT report trigger_type as missing.
#define APPLIANCE_TEXT APPLIANCE_NO_TYPE_TEXT " trigger_type: APPLIANCE_CHECKIN"
// 40 02 is field 8 as varint 2, APPLIANCE_CHECKIN; it comes after the other fields because its
// number is highest.
#define APPLIANCE_HEX APPLIANCE_NO_TYPE_HEX " 40 02"
// A complete origin of an indicator of compromise: 12 bytes.
#define ORIGIN_FIELDS "origin_id: 'a' origin_type: ANALYSIS_TASK utc_timestamp: 1 access_key_id: 5"
// 0a 01 61 is origin_id 'a' and 10 02 is ANALYSIS_TASK. 1d 01 00 00 00 is utc_timestamp as fixed32
// 1, and 20 05 is access_key_id 5.
#define ORIGIN_HEX "0a 01 61 10 02 1d 01 00 00 00 20 05"
// Destinations with every field set to its zero value.
#define SIEM_DEST_TEXT "proto: TCP host: '' port: 0"
// Set fields are written even at their zero value, so the empty host is 12 00 and port 0 is 18 00.
// 08 01 is proto TCP, whose number in this package is 1.
#define SIEM_DEST_HEX "08 01 12 00 18 00"
#define SLACK_TEXT \
  "protocol: HTTP host: '' path: '' verify_ssl: false http_proxy: false notification_config_id: 0 " \
  "request_body: ''"
// Seven fields, numbers 1 to 7 with keys 08 to 3a, each taking two bytes, since every value is
// zero, empty or HTTP = 1.
#define SLACK_HEX "08 01 12 00 1a 00 20 00 28 00 30 00 3a 00"
#define TP_DEST_TEXT "protocol: HTTP base_url: '' sms_server: '' sms_server_port: 0 sms_user: '' sms_pass: ''"
#define TP_DEST_HEX "08 01 12 00 1a 00 20 00 2a 00 32 00"
// These are the required fields of a file reputation. DxlSecondEntryWithoutMd5 drops file_md5_hash
// from its second entry, and the reported path reputation[1].file_md5_hash carries the element
// index.
#define TIE_FILE_TEXT "file_reputation: 0 comment: '' filename: '' file_md5_hash: '' file_sha1_hash: ''"
// file_sha256_hash is field 6, with key 32. Its absence here is not reported as missing, and
// TieFileEmptySha256Written shows it appended as 32 00 once set.
#define TIE_FILE_HEX "08 00 12 00 1a 00 22 00 2a 00"
// A TippingPoint host entry without its impact (28 bytes written).
#define TP_HOST_NO_IMPACT_TEXT \
  "host: '' malware_class: '' confidence: 0 event_url: '' detection_type: 0 last_seen: 0 is_infected: 0"
// Impact, field 3, is left out. The bytes are host 0a 00 and malware_class 12 00, then the fixed32
// fields 25, 35, 3d and 45 around event_url 2a 00, 26 bytes in all. The two bytes 18 05 added in
// BatchTpHostImpactAsVarint bring this to the 0x1c = 28 length used there.
#define TP_HOST_NO_IMPACT_HEX \
  "0a 00 12 00 25 00 00 00 00 2a 00 35 00 00 00 00 3d 00 00 00 00 45 00 00 00 00"

// Rows give a case name, the full type name, text-format input, the expected bytes in hex, and the
// comma-separated paths of required fields left unset, which is empty for a complete record.
// Missing fields inside present sub-messages and list elements are reported with dotted paths and
// indexes, such as appliance_attributes[0].value. An empty sub-message is written as its key plus
// 00 and is checked like any other.
const EncodeCase kEncode[] = {
    // The trigger: payloads by name only, each checked when present.
    {"TriggerEncoding", TRIGGER, BASE_TEXT, BASE_HEX, ""},
    {"TriggerEmpty", TRIGGER, "", "", "user_id, trigger_category, timestamp"},
    {"TriggerPayloadOfAnotherCategory", TRIGGER,
     "user_id: 7 trigger_category: APPLIANCE_TRIGGER timestamp: 258 network_trigger { event_id: 1 }",
     "08 07 10 03 1d 02 01 00 00 22 05 0d 01 00 00 00", ""},
    {"TriggerTwoPayloadsInFieldOrder", TRIGGER,
     "breach_trigger { breach_uuid: 'b' breach_event_log_id: 300 } network_trigger { event_id: 1 } " BASE_TEXT,
     BASE_HEX " 22 05 0d 01 00 00 00 5a 06 0a 01 62 10 ac 02", ""},
    {"TriggerEmptyMailPayload", TRIGGER, BASE_TEXT " mail_trigger {}", BASE_HEX " 2a 00", ""},
    {"TriggerDeliveryConfig", TRIGGER,
     BASE_TEXT " notification_delivery_config { notification_type: SIEM_NOTIFICATION notification_config_id: 1 }",
     BASE_HEX " 32 07 08 02 15 01 00 00 00", ""},
    {"TriggerDeliveryConfigWithoutId", TRIGGER,
     BASE_TEXT " notification_delivery_config { notification_type: SIEM_NOTIFICATION }", BASE_HEX " 32 02 08 02",
     "notification_delivery_config.notification_config_id"},
    {"TriggerEveryEmptyPayloadChecked", TRIGGER,
     BASE_TEXT
     " network_ioc_feed_trigger {} breach_trigger {} test_trigger {} zqkb_rule_trigger {} audit_trigger {} "
     "appliance_trigger {} notification_delivery_config {} mail_trigger {} network_trigger {}",
     BASE_HEX " 22 00 2a 00 32 00 3a 00 42 00 4a 00 52 00 5a 00 62 00",
     "network_trigger.event_id, notification_delivery_config.notification_type, "
     "notification_delivery_config.notification_config_id, appliance_trigger.appliance_uuid, "
     "appliance_trigger.appliance_type, appliance_trigger.access_key_id, appliance_trigger.subkey_id, "
     "appliance_trigger.timestamp, appliance_trigger.impact, appliance_trigger.trigger_type, "
     "audit_trigger.event_id, audit_trigger.access_key_id, zqkb_rule_trigger.match_uuid, "
     "test_trigger.test_uuid, test_trigger.notification_config_id, breach_trigger.breach_uuid, "
     "breach_trigger.breach_event_log_id, network_ioc_feed_trigger.network_ioc, "
     "network_ioc_feed_trigger.origin"},
    {"TriggerZqkbMatchChecked", TRIGGER, BASE_TEXT " zqkb_rule_trigger { match_uuid: 'm' analysis_ioc_match {} }",
     BASE_HEX " 4a 05 0a 01 6d 12 00", "zqkb_rule_trigger.analysis_ioc_match.match_type"},
    {"TriggerApplianceAttributeChecked", TRIGGER,
     BASE_TEXT " appliance_trigger { " APPLIANCE_TEXT " appliance_attributes { key: 'k' } }",
     BASE_HEX " 3a 17 0a 01 75 10 01 18 02 20 03 2a 03 0a 01 6b 35 04 00 00 00 38 05 40 02",
     "appliance_trigger.appliance_attributes[0].value"},
    {"TriggerNetworkIocPayload", TRIGGER,
     BASE_TEXT " network_ioc_feed_trigger { network_ioc { main_threat { threat_id: 1 } } origin { " ORIGIN_FIELDS
     " } }",
     BASE_HEX " 62 14 0a 04 1a 02 08 01 12 0c " ORIGIN_HEX, ""},
    {"TriggerNetworkIocThreatChecked", TRIGGER,
     BASE_TEXT " network_ioc_feed_trigger { network_ioc { main_threat {} } origin { " ORIGIN_FIELDS " } }",
     BASE_HEX " 62 12 0a 02 1a 00 12 0c " ORIGIN_HEX, "network_ioc_feed_trigger.network_ioc.main_threat.threat_id"},
    {"DeliveryConfigEncoding", NOTIF "NotificationDeliveryConfig",
     "notification_type: SIEM_NOTIFICATION notification_config_id: 1", "08 02 15 01 00 00 00", ""},

    // Payloads.
    {"ApplianceCheckinTypeWithMessage", APPLIANCE,
     APPLIANCE_TEXT " message { source: '' key: '' component_name: '' detail_name: '' message: '' }",
     APPLIANCE_HEX " 4a 0a 0a 00 12 00 1a 00 22 00 2a 00", ""},
    {"ApplianceAttributesSameKeyKept", APPLIANCE,
     APPLIANCE_TEXT " appliance_attributes { key: 'k' value: '1' } appliance_attributes { key: 'k' value: '2' }",
     "0a 01 75 10 01 18 02 20 03 2a 06 0a 01 6b 12 01 31 2a 06 0a 01 6b 12 01 32 35 04 00 00 00 38 05 40 02",
     ""},
    {"ApplianceWithoutTriggerType", APPLIANCE, APPLIANCE_NO_TYPE_TEXT " checkin { last_checkin_timestamp: 1 }",
     APPLIANCE_NO_TYPE_HEX " 52 05 0d 01 00 00 00", "trigger_type, checkin.is_online"},
    {"ApplianceMessageIncomplete", APPLIANCE, APPLIANCE_TEXT " message { source: 's' }",
     APPLIANCE_HEX " 4a 03 0a 01 73", "message.key, message.component_name, message.detail_name, message.message"},
    {"CheckinZeroAndFalse", NOTIF "ApplianceCheckin", "last_checkin_timestamp: 0 is_online: false",
     "0d 00 00 00 00 10 00", ""},
    {"MailTriggerEmpty", NOTIF "MailNotificationTrigger", "", "", ""},
    {"MailTriggerIds", NOTIF "MailNotificationTrigger", "mail_message_id: 3 mail_url_id: 2 mail_attachment_id: 1",
     "0d 01 00 00 00 15 02 00 00 00 1d 03 00 00 00", ""},
    {"NetworkTriggerOnlyEventId", NOTIF "NetworkNotificationTrigger", "event_id: 1", "0d 01 00 00 00", ""},
    {"NetworkTriggerAddressChecked", NOTIF "NetworkNotificationTrigger",
     "pcap_id: 2 trigger_ip { type: V4 } event_id: 1", "0d 01 00 00 00 12 02 08 04 1d 02 00 00 00",
     "trigger_ip.address"},
    {"NetworkTriggerAnonymizedAddress", NOTIF "NetworkNotificationTrigger",
     "event_id: 1 trigger_ip { type: V6 address: '' anonymized: true }", "0d 01 00 00 00 12 06 08 06 12 00 18 01",
     ""},
    {"AuditTriggerWithoutAccessKey", NOTIF "AuditNotificationTrigger", "event_id: 258", "0d 02 01 00 00",
     "access_key_id"},
    {"ZqkbTriggerWithoutMatch", NOTIF "ZQKBRuleNotificationTrigger", "match_uuid: ''", "0a 00", ""},
    {"IocFeedTriggerWithoutMainThreat", NOTIF "NetworkIoCFeedNotificationTrigger",
     "network_ioc { domain: 'd' } origin { " ORIGIN_FIELDS " }", "0a 03 0a 01 64 12 0c " ORIGIN_HEX,
     "network_ioc.main_threat"},
    {"TestTriggerEncoding", NOTIF "TestNotificationTrigger", "test_uuid: 't' notification_config_id: 300",
     "0a 01 74 10 ac 02", ""},

    // The proxy batch and its destinations.
    {"BatchWithoutDestinations", BATCH, "access_key_id: 0 subkey_id: 0", "08 00 10 00", ""},
    {"SiemDestinationZeroValues", PROXY "SIEMDestinationMessages", SIEM_DEST_TEXT, SIEM_DEST_HEX, ""},
    {"HttpPostDestinationZeroValues", PROXY "HTTPPOSTDestinationMessages",
     "protocol: HTTP host: '' port: 0 path: '' verify_ssl: false http_proxy: false notification_config_id: 0 "
     "request_body: ''",
     "08 01 12 00 18 00 22 00 28 00 30 00 38 00 42 00", ""},
    {"SlackDestinationZeroValues", PROXY "SlackDestinationMessages", SLACK_TEXT, SLACK_HEX, ""},
    {"TpDestinationZeroValues", PROXY "TPDestinationMessages", TP_DEST_TEXT, TP_DEST_HEX, ""},
    {"TpHostZeroValuesInfected", PROXY "TPReputationHostMessage",
     "host: '' malware_class: '' impact: 0 confidence: 0 event_url: '' detection_type: 0 last_seen: 0 "
     "is_infected: 1",
     "0a 00 12 00 1d 00 00 00 00 25 00 00 00 00 2a 00 35 00 00 00 00 3d 00 00 00 00 45 01 00 00 00", ""},
    {"TieFileWithoutSha256", PROXY "McafeeTieFileReputation", TIE_FILE_TEXT, TIE_FILE_HEX, ""},
    {"TieFileEmptySha256Written", PROXY "McafeeTieFileReputation", TIE_FILE_TEXT " file_sha256_hash: ''",
     TIE_FILE_HEX " 32 00", ""},
    {"DxlSecondEntryWithoutMd5", PROXY "McafeeDxlTieReputationMessages",
     "notification_config_id: 'n' private_key_hash: '' client_cert_hash: '' broker_ca_bundle_hash: '' "
     "broker_properties_hash: '' reputation { " TIE_FILE_TEXT " } "
     "reputation { file_reputation: 1 comment: '' filename: '' file_sha1_hash: '' }",
     "0a 00 12 00 1a 00 22 00 2a 0a " TIE_FILE_HEX " 2a 08 08 01 12 00 1a 00 2a 00 32 01 6e",
     "reputation[1].file_md5_hash"},
    {"BatchSiemWithoutPort", BATCH, "access_key_id: 1 subkey_id: 2 siem_messages { proto: UDP host: 'h' messages: 'm' }",
     "08 01 10 02 22 08 08 02 12 01 68 22 01 6d", "siem_messages[0].port"},
    {"BatchSlackWrittenAfterSiem", BATCH,
     "access_key_id: 1 subkey_id: 2 slack_messages { " SLACK_TEXT " } siem_messages { " SIEM_DEST_TEXT " }",
     "08 01 10 02 22 06 " SIEM_DEST_HEX " 42 0e " SLACK_HEX, ""},
    {"BatchDescendsIntoEveryList", BATCH,
     "access_key_id: 1 subkey_id: 2 slack_messages {} mcafee_dxl_tie_reputation_messages { reputation {} } "
     "httppost_messages {} siem_messages {} tp_messages { messages { host: 'h' } }",
     nullptr,
     "tp_messages[0].protocol, tp_messages[0].base_url, tp_messages[0].sms_server, "
     "tp_messages[0].sms_server_port, tp_messages[0].sms_user, tp_messages[0].sms_pass, "
     "tp_messages[0].messages[0].malware_class, tp_messages[0].messages[0].impact, "
     "tp_messages[0].messages[0].confidence, tp_messages[0].messages[0].event_url, "
     "tp_messages[0].messages[0].detection_type, tp_messages[0].messages[0].last_seen, "
     "tp_messages[0].messages[0].is_infected, siem_messages[0].proto, siem_messages[0].host, "
     "siem_messages[0].port, httppost_messages[0].protocol, httppost_messages[0].host, "
     "httppost_messages[0].port, httppost_messages[0].path, httppost_messages[0].verify_ssl, "
     "httppost_messages[0].http_proxy, httppost_messages[0].notification_config_id, "
     "httppost_messages[0].request_body, mcafee_dxl_tie_reputation_messages[0].private_key_hash, "
     "mcafee_dxl_tie_reputation_messages[0].client_cert_hash, "
     "mcafee_dxl_tie_reputation_messages[0].broker_ca_bundle_hash, "
     "mcafee_dxl_tie_reputation_messages[0].broker_properties_hash, "
     "mcafee_dxl_tie_reputation_messages[0].notification_config_id, "
     "mcafee_dxl_tie_reputation_messages[0].reputation[0].file_reputation, "
     "mcafee_dxl_tie_reputation_messages[0].reputation[0].comment, "
     "mcafee_dxl_tie_reputation_messages[0].reputation[0].filename, "
     "mcafee_dxl_tie_reputation_messages[0].reputation[0].file_md5_hash, "
     "mcafee_dxl_tie_reputation_messages[0].reputation[0].file_sha1_hash, slack_messages[0].protocol, "
     "slack_messages[0].host, slack_messages[0].path, slack_messages[0].verify_ssl, "
     "slack_messages[0].http_proxy, slack_messages[0].notification_config_id, "
     "slack_messages[0].request_body"},

    // SIEM records: the negative enum default and signed port take ten bytes.
    {"SiemMessagesEmpty", SIEM "SIEMMessages", "", "", "transport_protocol, destination_host, destination_port"},
    {"SiemMessagesUnknownTransport", SIEM "SIEMMessages",
     "transport_protocol: UNKNOWN destination_host: '' destination_port: 0",
     "08 ff ff ff ff ff ff ff ff ff 01 12 00 18 00", ""},
    {"SiemMessagesTcp", SIEM "SIEMMessages", "transport_protocol: TCP destination_host: '' destination_port: 0",
     "08 06 12 00 18 00", ""},
    {"SiemMessagesNegativePort", SIEM "SIEMMessages",
     "syslog_message: 'a' syslog_message: '' destination_port: -1 destination_host: 'h' transport_protocol: UDP",
     "08 11 12 01 68 18 ff ff ff ff ff ff ff ff ff 01 22 01 61 22 00", ""},
    {"CefEventEmptyHeader", SIEM "CEFEvent", "date: '' host: '' version: ''", "0a 00 12 00 1a 00", ""},
    {"CefEventExtensionWithoutValue", SIEM "CEFEvent", "date: '' host: '' version: '' extensions { key: 'k' }",
     "0a 00 12 00 1a 00 52 03 0a 01 6b", "extensions[0].value"},
    {"CefEventEveryField", SIEM "CEFEvent",
     "extensions { key: 'a' value: 'b' } extensions { key: 'a' value: '' } severity: '' name: 'n' "
     "signature_id: 's' device_version: '1' device_product: 'p' device_vendor: 'v' version: '0' host: 'h' "
     "date: 'd'",
     "0a 01 64 12 01 68 1a 01 30 22 01 76 2a 01 70 32 01 31 3a 01 73 42 01 6e 4a 00"
     " 52 06 0a 01 61 12 01 62 52 05 0a 01 61 12 00",
     ""},
};

// In TriggerTwoPayloadsInFieldOrder, the text names breach_trigger first, yet network_trigger (key
// 22, field 4) is written before breach_trigger (key 5a, field 11). Its breach_event_log_id of 300
// takes two varint bytes, ac 02, as 300 = 44 + 2 × 128, with 0x80 set on the first byte. In
// SiemMessagesUnknownTransport, UNKNOWN = -1 is sign-extended to 64 bits, giving nine ff bytes and
// a final 01.
INSTANTIATE_TEST_SUITE_P(NotificationRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Decode rows give the input hex, whether parsing succeeds, the text read, the bytes written again
// and the required paths still missing. In TriggerCategoryNine, 10 09 carries category 9, which
// the enum does not declare, so the value goes to unknown fields. trigger_category then reads as
// unset and is reported missing, and 10 09 is written back after the known fields. Among the
// failures, 22 05 in TriggerPayloadPastEnd announces five bytes where two follow, and the one-byte
// payload 0c in TriggerEndGroupInsideAppliance is an end-group key for field 1 with no group open.
const DecodeCase kDecode[] = {
    // Closed enums: an undeclared number is kept as an unknown field, written last.
    {"TriggerCategoryNine", TRIGGER, "08 07 10 09 1d 02 01 00 00", true, "user_id: 7 timestamp: 258",
     "08 07 1d 02 01 00 00 10 09", "trigger_category"},
    {"TriggerCategoryNineKeepsEarlier", TRIGGER, "08 07 10 02 10 09 1d 02 01 00 00", true, BASE_TEXT,
     BASE_HEX " 10 09", ""},
    {"DeliveryConfigTypeNine", NOTIF "NotificationDeliveryConfig", "08 09 15 01 00 00 00", true,
     "notification_config_id: 1", "15 01 00 00 00 08 09", "notification_type"},
    {"DeliveryConfigDeprecatedTypeDeclared", NOTIF "NotificationDeliveryConfig", "08 05 15 01 00 00 00", true,
     "notification_type: CHECKPOINT_NOTIFICATION_DEPRECATED notification_config_id: 1", nullptr, ""},
    {"AnalysisIocMatchTypeTwo", NOTIF "AnalysisIocMatch", "08 02", true, "", nullptr, "match_type"},
    {"ZqkbMatchTypeTwo", NOTIF "ZQKBRuleNotificationTrigger", "0a 01 6d 12 02 08 02", true,
     "match_uuid: 'm' analysis_ioc_match {}", nullptr, "analysis_ioc_match.match_type"},
    {"ApplianceTriggerTypeThree", APPLIANCE, "40 03 " APPLIANCE_NO_TYPE_HEX, true, APPLIANCE_NO_TYPE_TEXT,
     APPLIANCE_NO_TYPE_HEX " 40 03", "trigger_type"},
    {"NetworkTriggerAddressTypeFive", NOTIF "NetworkNotificationTrigger", "0d 01 00 00 00 12 04 08 05 12 00",
     true, "event_id: 1 trigger_ip { address: '' }", "0d 01 00 00 00 12 04 12 00 08 05", "trigger_ip.type"},
    {"TriggerIocOriginTypeThree", TRIGGER,
     BASE_HEX " 62 14 0a 04 1a 02 08 01 12 0c 0a 01 61 10 03 1d 01 00 00 00 20 05", true,
     BASE_TEXT " network_ioc_feed_trigger { network_ioc { main_threat { threat_id: 1 } } "
     "origin { origin_id: 'a' utc_timestamp: 1 access_key_id: 5 } }",
     BASE_HEX " 62 14 0a 04 1a 02 08 01 12 0c 0a 01 61 1d 01 00 00 00 20 05 10 03",
     "network_ioc_feed_trigger.origin.origin_type"},
    {"SiemDestinationProtoThree", PROXY "SIEMDestinationMessages", "08 03 12 00 18 00", true, "host: '' port: 0",
     "12 00 18 00 08 03", "proto"},
    {"BatchSiemProtoThree", BATCH, "08 01 10 02 22 06 08 03 12 00 18 00", true,
     "access_key_id: 1 subkey_id: 2 siem_messages { host: '' port: 0 }", "08 01 10 02 22 06 12 00 18 00 08 03",
     "siem_messages[0].proto"},
    {"TpDestinationProtocolZero", PROXY "TPDestinationMessages", "08 00 12 00 1a 00 20 00 2a 00 32 00", true,
     "base_url: '' sms_server: '' sms_server_port: 0 sms_user: '' sms_pass: ''",
     "12 00 1a 00 20 00 2a 00 32 00 08 00", "protocol"},
    {"SlackProtocolMinusOneTenBytes", PROXY "SlackDestinationMessages", "08 ff ff ff ff ff ff ff ff ff 01", true,
     "", nullptr,
     "protocol, host, path, verify_ssl, http_proxy, notification_config_id, request_body"},
    {"SiemTransportZero", SIEM "SIEMMessages", "08 00 12 00 18 00 22 01 61", true,
     "destination_host: '' destination_port: 0 syslog_message: 'a'", "12 00 18 00 22 01 61 08 00",
     "transport_protocol"},
    {"SiemTransportMinusTwoTenBytes", SIEM "SIEMMessages", "08 fe ff ff ff ff ff ff ff ff 01", true, "", nullptr,
     "transport_protocol, destination_host, destination_port"},
    {"SiemTransportMinusOneFiveBytes", SIEM "SIEMMessages", "08 ff ff ff ff 0f 12 00 18 00", true,
     "transport_protocol: UNKNOWN destination_host: '' destination_port: 0",
     "08 ff ff ff ff ff ff ff ff ff 01 12 00 18 00", ""},
    {"SiemTransportLow32BitsKept", SIEM "SIEMMessages", "08 86 80 80 80 10", true, "transport_protocol: TCP",
     "08 06", "destination_host, destination_port"},
    {"SiemPortAboveInt32Max", SIEM "SIEMMessages", "18 80 80 80 80 08", true, "destination_port: -2147483648",
     "18 80 80 80 80 f8 ff ff ff ff 01", "transport_protocol, destination_host"},

    // Merging occurrences, bools, unknown numbers and wire types.
    {"TriggerPayloadTwiceMerges", TRIGGER, BASE_HEX " 22 05 0d 01 00 00 00 22 05 1d 02 00 00 00", true,
     BASE_TEXT " network_trigger { event_id: 1 pcap_id: 2 }", BASE_HEX " 22 0a 0d 01 00 00 00 1d 02 00 00 00", ""},
    {"TriggerTimestampAsVarint", TRIGGER, "18 01", true, "", nullptr, "user_id, trigger_category, timestamp"},
    {"ApplianceAttributesInWireOrder", APPLIANCE, "2a 04 0a 00 12 00 0a 01 75 2a 02 12 00", true,
     "appliance_uuid: 'u' appliance_attributes { key: '' value: '' } appliance_attributes { value: '' }",
     "0a 01 75 2a 04 0a 00 12 00 2a 02 12 00",
     "appliance_type, access_key_id, subkey_id, timestamp, impact, trigger_type, appliance_attributes[1].key"},
    {"CheckinOnlineVarintFive", NOTIF "ApplianceCheckin", "0d 00 00 00 00 10 05", true,
     "last_checkin_timestamp: 0 is_online: true", "0d 00 00 00 00 10 01", ""},
    {"BatchFieldSixAfterSlack", BATCH, "32 01 78 08 01 10 02 42 0e " SLACK_HEX, true,
     "access_key_id: 1 subkey_id: 2 slack_messages { " SLACK_TEXT " }",
     "08 01 10 02 42 0e " SLACK_HEX " 32 01 78", ""},
    {"HttpPostVerifySslTwo", PROXY "HTTPPOSTDestinationMessages", "08 01 12 00 18 00 22 00 28 02 30 00 38 00 42 00",
     true,
     "protocol: HTTP host: '' port: 0 path: '' verify_ssl: true http_proxy: false notification_config_id: 0 "
     "request_body: ''",
     "08 01 12 00 18 00 22 00 28 01 30 00 38 00 42 00", ""},
    {"BatchTpHostImpactAsVarint", BATCH,
     "08 01 10 02 1a 2a " TP_DEST_HEX " 3a 1c 0a 00 12 00 18 05 25 00 00 00 00 2a 00 35 00 00 00 00"
     " 3d 00 00 00 00 45 00 00 00 00",
     true, "access_key_id: 1 subkey_id: 2 tp_messages { " TP_DEST_TEXT " messages { " TP_HOST_NO_IMPACT_TEXT " } }",
     "08 01 10 02 1a 2a " TP_DEST_HEX " 3a 1c " TP_HOST_NO_IMPACT_HEX " 18 05",
     "tp_messages[0].messages[0].impact"},

    // Malformed input, at the top or inside a payload or destination.
    {"TriggerPayloadPastEnd", TRIGGER, "22 05 0d 01", false, "", nullptr, ""},
    {"TriggerTimestampTruncated", TRIGGER, "1d 02 01", false, "", nullptr, ""},
    {"TriggerIocThreatPastIndicator", TRIGGER, "62 04 0a 02 1a 05", false, "", nullptr, ""},
    {"TriggerEndGroupInsideAppliance", TRIGGER, "3a 01 0c", false, "", nullptr, ""},
    {"TriggerAddressVarintCut", TRIGGER, "22 04 12 02 08 ff", false, "", nullptr, ""},
    {"BatchTieEntryVarintCut", BATCH, "3a 03 2a 01 08", false, "", nullptr, ""},
    {"SiemDestinationPortCut", PROXY "SIEMDestinationMessages", "18 ff", false, "", nullptr, ""},
    {"CefExtensionPastEvent", SIEM "CEFEvent", "52 03 0a 05 6b", false, "", nullptr, ""},
};

// 08 ff ff ff ff 0f is 0xffffffff in five bytes; it is read as int32 -1 = UNKNOWN and written back
// in ten. 86 80 80 80 10 is 6 + 2^32, and keeping the low 32 bits leaves 6 = TCP. 80 80 80 80 08
// is 2^31, which as int32 is -2147483648 and is written back sign-extended. In
// ApplianceAttributesInWireOrder, attributes keep their wire order although appliance_uuid arrived
// between them, and the re-encoding moves the uuid first.
INSTANTIATE_TEST_SUITE_P(NotificationRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Every enum field reads its enum's first value while unset, -1 included.
const DefaultCase kDefaults[] = {
    {"TriggerCategory", TRIGGER, "trigger_category", "NETWORK_TRIGGER", false},
    {"DeliveryType", NOTIF "NotificationDeliveryConfig", "notification_type", "MAIL_NOTIFICATION", false},
    {"MatchType", NOTIF "AnalysisIocMatch", "match_type", "FILE", false},
    {"ApplianceTriggerType", APPLIANCE, "trigger_type", "APPLIANCE_MESSAGE", false},
    {"SiemDestinationProto", PROXY "SIEMDestinationMessages", "proto", "TCP", false},
    {"HttpPostProtocol", PROXY "HTTPPOSTDestinationMessages", "protocol", "HTTP", false},
    {"SlackProtocol", PROXY "SlackDestinationMessages", "protocol", "HTTP", false},
    {"TpProtocol", PROXY "TPDestinationMessages", "protocol", "HTTP", false},
    {"SiemTransport", SIEM "SIEMMessages", "transport_protocol", "UNKNOWN", false},
    {"SiemPort", SIEM "SIEMMessages", "destination_port", "0", false},
};

// Default rows name the field and the value it reads while unset. For SiemTransport that value is
// UNKNOWN, the enum's first value even though its number is -1, and for SiemPort it is 0.
INSTANTIATE_TEST_SUITE_P(NotificationRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Merge rows give the destination, the source and the expected result. Singular fields set in the
// source overwrite the destination, as access_key_id 2 replaces 1 in BatchListsAppend. Payloads
// present on either side are all kept, and repeated fields append the source's elements after the
// destination's, so siem_messages becomes host 'a' then host 'b'.
const MergeCase kMerges[] = {
    {"TriggerPayloadsOfBothKept", TRIGGER,
     "user_id: 1 trigger_category: NETWORK_TRIGGER network_trigger { event_id: 1 }",
     "trigger_category: MAIL_TRIGGER mail_trigger { mail_url_id: 2 }",
     "user_id: 1 trigger_category: MAIL_TRIGGER network_trigger { event_id: 1 } mail_trigger { mail_url_id: 2 }"},
    {"TriggerPayloadMergesRecursively", TRIGGER,
     "appliance_trigger { appliance_attributes { key: 'a' value: '1' } message { source: 's' } }",
     "appliance_trigger { appliance_attributes { key: 'a' value: '2' } message { key: 'k' } "
     "trigger_type: APPLIANCE_CHECKIN }",
     "appliance_trigger { appliance_attributes { key: 'a' value: '1' } appliance_attributes { key: 'a' value: '2' } "
     "message { source: 's' key: 'k' } trigger_type: APPLIANCE_CHECKIN }"},
    {"BatchListsAppend", BATCH, "access_key_id: 1 siem_messages { host: 'a' messages: 'x' } slack_messages { host: 's' }",
     "access_key_id: 2 siem_messages { host: 'b' } tp_messages { sms_user: 'u' }",
     "access_key_id: 2 tp_messages { sms_user: 'u' } siem_messages { host: 'a' messages: 'x' } "
     "siem_messages { host: 'b' } slack_messages { host: 's' }"},
    {"SiemLinesAppendUnknownOverwrites", SIEM "SIEMMessages", "transport_protocol: TCP syslog_message: 'a'",
     "transport_protocol: UNKNOWN syslog_message: 'b'",
     "transport_protocol: UNKNOWN syslog_message: 'a' syslog_message: 'b'"},
    {"CefExtensionsAppend", SIEM "CEFEvent", "date: 'd' extensions { key: 'a' value: '1' }",
     "name: 'n' extensions { key: 'a' value: '2' }",
     "date: 'd' name: 'n' extensions { key: 'a' value: '1' } extensions { key: 'a' value: '2' }"},
};

// In SiemLinesAppendUnknownOverwrites, the source sets transport_protocol to UNKNOWN, its default,
// and it still replaces TCP, because merging goes by presence, not by whether the value differs
// from the default. In TriggerPayloadMergesRecursively, message merges field by field, while the
// attribute list grows to two entries sharing key 'a'.
INSTANTIATE_TEST_SUITE_P(NotificationRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

namespace intel = appliance_protocol::zqprotobuf::intel;
namespace notification = appliance_protocol::sensor::notification;
namespace proxy = appliance_protocol::zqprotobuf::notificationproxy;

// The validity functions of the feed and notification enums, which the parsers
// consult.
const EnumCase kEnums[] = {
    {"IPProtocol", intel::IPProtocol_IsValid, {4, 6}},
    {"IDSRuleVariableType", intel::IDSRuleVariableType_IsValid, Range(1, 2)},
    {"Action", intel::ReputationFeed_Entry_Action_IsValid, Range(1, 4)},
    {"NetworkIoCOriginType", appliance_protocol::sensor::network_ioc_feed::NetworkIoCOriginType_IsValid,
     Range(1, 2)},
    {"SIEMLogFormat", notification::SIEMLogFormat_IsValid, Range(1, 2)},
    {"HTTPPOSTBodyFormat", notification::HTTPPOSTBodyFormat_IsValid, Range(1, 2)},
    {"NotificationTriggerCategory", notification::NotificationTriggerCategory_IsValid, Range(1, 8)},
    {"AnalysisIocMatchType", notification::AnalysisIocMatchType_IsValid, {1}},
    {"ApplianceTriggerType", notification::ApplianceTriggerType_IsValid, Range(1, 2)},
    {"NotificationType", notification::NotificationType_IsValid, Range(1, 8)},
    {"SIEMMessageProtocol", proxy::SIEMMessageProtocol_IsValid, Range(1, 2)},
    {"TPMessageProtocol", proxy::TPMessageProtocol_IsValid, Range(1, 2)},
};

// Each row pairs an IsValid function with the numbers it accepts. Category 9, match type 2 and
// appliance trigger type 3, which the decode table keeps as unknown fields, fall outside the lists
// for NotificationTriggerCategory, AnalysisIocMatchType and ApplianceTriggerType.
INSTANTIATE_TEST_SUITE_P(FeedAndNotificationEnums, EnumTest, ::testing::ValuesIn(kEnums), CaseName());

// The bounds mirrored in the class that nests an enum.
TEST(FeedAndNotificationEnums, NestedBoundsAndNamesakeValues) {
  // A nested enum's bounds are mirrored as members of its class. ARRAYSIZE is MAX plus one, so
  // WHITELIST, the top of Range(1, 4), gives 4 + 1 = 5.
  EXPECT_EQ(intel::ReputationFeed_Entry::Action_MIN, intel::ReputationFeed_Entry::BLOCK);
  EXPECT_EQ(intel::ReputationFeed_Entry::Action_MAX, intel::ReputationFeed_Entry::WHITELIST);
  EXPECT_EQ(intel::ReputationFeed_Entry::Action_ARRAYSIZE, 5);
  // Two package-scope enums name a value TCP, with different numbers.
  EXPECT_EQ(proxy::TCP, 1);
  // common::TCP is 6, the number SiemMessagesTcp writes as 08 06, while proxy::TCP is 1, as in the
  // 08 01 of SIEM_DEST_HEX. The namespaces keep the two names apart.
  EXPECT_EQ(appliance_protocol::sensor::common::TCP, 6);
}

}  // namespace
}  // namespace wire_cases
