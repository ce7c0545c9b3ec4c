// Encodings, required fields, defaults, closed enums, unknown fields,
// merges and malformed input for the appliance operations and portal records:
// appliance status and actions, telemetry batches and their envelopes, the
// sensor's own action and status, front-end commands and audit events.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Each prefix is joined to a message name by literal concatenation, giving the full name under
// which the rows select the message, such as UPD "VersionVector" for
// appliance_protocol.zqprotobuf.update.VersionVector.
#define UPD "appliance_protocol.zqprotobuf.update."
#define MON "appliance_protocol.zqprotobuf.monitoring."
// The sensor unit's package differs from the update unit's only in its middle part, so a prefix
// picks one of the two files that share the base name update.proto.
#define SENSOR "appliance_protocol.sensor.update."
#define FRONTEND "appliance_protocol.zqprotobuf.frontend_command."
// Unlike the prefixes above, this macro already ends in the message name, so the audit rows use
// AUDIT on its own.
#define AUDIT "appliance_protocol.zqprotobuf.audit_log.AuditEvent"

// The reboot action q and its status in progress.
#define ACTION_TEXT "action_uuid: 'q' action_type: ACTION_TYPE_REBOOT"
// Tag 0a is field 1, length-delimited, holding one byte 'q' (71); tag 10 is field 2 as a varint,
// here 5 for REBOOT.
#define ACTION_HEX "0a 01 71 10 05"
#define ACTION_STATUS_TEXT "action { " ACTION_TEXT " } outcome: OUTCOME_PROGRESS"
// The prefix 0a 05 wraps the action as field 1 with length 5, the exact size of ACTION_HEX, and 10
// 02 sets outcome 2; a longer action would need that 05 raised to match.
#define ACTION_STATUS_HEX "0a 05 " ACTION_HEX " 10 02"

// The smallest initialised status report (19 bytes).
#define STATUS_TEXT                                                                  \
  "appliance_uuid: 'u' appliance_type: APPLIANCE_TYPE_SENSOR key: 'k' timestamp: 0 " \
  "status_uuid: 's' target_software_version: 'v'"
// uuid 'u' (0a 01 75), type 1 (10 01), key 'k' as field 4 (22), timestamp 0 as the fixed32 field 5
// (2d and four bytes), status_uuid 's' as field 6 (32) and version 'v' as field 8 (42): 3 + 2 + 3
// + 5 + 3 + 3 = 19 bytes, which is 13 in hex, so a record wrapping it writes 2a 13.
#define STATUS_HEX "0a 01 75 10 01 22 01 6b 2d 00 00 00 00 32 01 73 42 01 76"

// Samples with source a and key b.
#define GAUGE_TEXT "source: 'a' key: 'b' timestamp: 1 value: 1.5"
// source 'a' and key 'b' as fields 1 and 2, timestamp 1 as the fixed32 field 3 (1d), and value as
// the fixed32 field 4 (25) holding the little-endian float bytes of 1.5; 16 bytes in all, hence
// the 0a 10 wrapper in the batch rows.
#define GAUGE_HEX "0a 01 61 12 01 62 1d 01 00 00 00 25 00 00 c0 3f"
// The same gauge without its value: 11 bytes, wrapped as 0a 0b, used wherever the missing value
// must be reported.
#define GAUGE_NO_VALUE_HEX "0a 01 61 12 01 62 1d 01 00 00 00"
#define WINDOW_TEXT "source: 'a' key: 'b' timestamp_start: 1 timestamp_end: 2"
// The window's start and end both travel as fixed32 (1d for field 3, 25 for field 4), 16 bytes in
// all; the MinGauge, MaxGauge, AvgGauge and Counter rows append their own fields after it, such as
// a float value under tag 2d.
#define WINDOW_HEX "0a 01 61 12 01 62 1d 01 00 00 00 25 02 00 00 00"
#define LOG_TEXT WINDOW_TEXT " impact: 3 message: 'm' count: 1"
// impact 3 (28 03, field 5), message 'm' (32 01 6d, field 6) and count 1 (38 01, field 7) bring
// the entry to 23 bytes; with a five-byte attachment after it, a batch wraps it as 2a 1c, that is
// 28.
#define LOG_HEX WINDOW_HEX " 28 03 32 01 6d 38 01"

// A telemetry report of appliance a with an empty batch (13 bytes).
#define REPORT_TEXT "appliance_uuid: 'a' timestamp: 1 key: 'b' monitoring_data {}"
// uuid 'a', timestamp 1 as the fixed32 field 3, key 'b' as field 4 and an empty batch as field 5
// (2a 00): 3 + 5 + 3 + 2 = 13 bytes, wrapped as 2a 0d in the queue envelope; managed_by_uuid,
// field 2 (12), is written between uuid and timestamp when set.
#define REPORT_HEX "0a 01 61 1d 01 00 00 00 22 01 62 2a 00"

// A command from host h with id u, published at 1, and a push of / with an empty body.
#define COMMAND_TEXT "source_host: 'h' command_uuid: 'u' utc_timestamp_published: 1"
// Fields 1 to 3 in order, with the publication time as a fixed32 (1d); a push, field 4, is
// appended under tag 22.
#define COMMAND_HEX "0a 01 68 12 01 75 1d 01 00 00 00"

// The smallest initialised audit event, around its address (29 bytes).
#define AUDIT_HEAD_TEXT "user_id: 1 customer_id: 2 account_id: 3 name: 'n' category: 'c' "
// Ids 1, 2 and 3 as varints of fields 1 to 3, then name 'n' and category 'c' as fields 4 and 5: 2
// + 2 + 2 + 3 + 3 = 12 bytes.
#define AUDIT_HEAD_HEX "08 01 10 02 18 03 22 01 6e 2a 01 63"
// The doubled backslashes leave \012, \000, \000 and \001 in the string, so the text parser reads
// four octal-escaped bytes rather than characters.
#define AUDIT_IP_TEXT "client_ip { type: V4 address: '\\012\\000\\000\\001' }"
// client_ip as field 7 with length 8: type 4, the number of V4 (08 04), then the four address
// bytes (12 04 ...); V6 is number 6 in the rows below.
#define AUDIT_IP_HEX "3a 08 08 04 12 04 0a 00 00 01"
#define AUDIT_TEXT AUDIT_HEAD_TEXT "severity: AUDIT_SEVERITY_INFO " AUDIT_IP_TEXT " timestamp: 0"
// Severity, field 6 (30 01), sits between the head and the address, and the fixed32 timestamp of
// field 9 (4d) comes last: 12 + 2 + 10 + 5 = 29 bytes.
#define AUDIT_HEX AUDIT_HEAD_HEX " 30 01 " AUDIT_IP_HEX " 4d 00 00 00 00"
#define AUDIT_NO_SEVERITY_TEXT AUDIT_HEAD_TEXT AUDIT_IP_TEXT " timestamp: 0"
// The event without severity, its one missing required field, used where an undeclared severity
// ends up among the unknown fields.
#define AUDIT_NO_SEVERITY_HEX AUDIT_HEAD_HEX " " AUDIT_IP_HEX " 4d 00 00 00 00"

// Each row holds a case name, the full message name, a text form, the hex expected for it and the
// initialisation errors expected, empty when every required field is set. The text may list fields
// in any order, but in these rows the hex follows field numbers, as the AllFieldsInNumberOrder
// rows show. Error paths also follow field numbers, with dots for sub-records and indexes for list
// elements: status_runtime, field 11, comes before status_settings, field 16. Fields 16 and above
// take two-byte tags, such as 82 01 for 16 and 9a 01 for 19.
const EncodeCase kEncode[] = {
    // Appliance status and actions.
    {"VersionVectorBoth", UPD "VersionVector", "remote_clock: 1 local_clock: 2", "08 01 10 02", ""},
    {"VersionVectorOnlyRemote", UPD "VersionVector", "remote_clock: 300", "08 ac 02", "local_clock"},
    {"ActionReboot", UPD "ApplianceAction", ACTION_TEXT, ACTION_HEX, ""},
    {"ActionNew", UPD "ApplianceAction", "", "", "action_uuid, action_type"},
    {"ActionKeepaliveSetIsWritten", UPD "ApplianceAction",
     "target_appliance_uuid: 't' action_parameters: 'p' action_type: ACTION_TYPE_KEEPALIVE action_uuid: ''",
     "0a 00 10 01 1a 01 70 22 01 74", ""},
    {"ActionStatusInProgress", UPD "ApplianceActionStatus", ACTION_STATUS_TEXT, ACTION_STATUS_HEX, ""},
    {"ActionStatusAllFields", UPD "ApplianceActionStatus",
     "log: 'l' note: 'n' outcome: OUTCOME_ERROR action { " ACTION_TEXT " }",
     "0a 05 " ACTION_HEX " 10 03 1a 01 6e 22 01 6c", ""},
    {"ActionStatusActionWithoutType", UPD "ApplianceActionStatus",
     "action { action_uuid: 'q' } outcome: OUTCOME_SUCCESS", "0a 03 0a 01 71 10 01", "action.action_type"},
    {"ActionStatusNew", UPD "ApplianceActionStatus", "", "", "action, outcome"},
    {"StatusNew", UPD "ApplianceStatus", "", "",
     "appliance_uuid, appliance_type, key, timestamp, status_uuid, target_software_version"},
    {"StatusSmallest", UPD "ApplianceStatus", STATUS_TEXT, STATUS_HEX, ""},
    {"StatusAllFieldsInNumberOrder", UPD "ApplianceStatus",
     "supported_features: 'y' action_status { " ACTION_STATUS_TEXT " } errors: 'x' "
     "status_settings { name: 'n' value: 'w' } status_status_files { name: 'f' value: '' } "
     "status_services { name: 's' value: '' } status_packages { name: 'p' value: '' } "
     "status_hardware_os { name: 'h' value: '' } status_runtime { name: 'r' value: '' } "
     "version_vector { remote_clock: 1 local_clock: 2 } auto_update: true target_software_version: 'v' "
     "parent_status_uuid: 'P' status_uuid: 's' timestamp: 1 key: 'k' managed_by_uuid: 'm' "
     "appliance_type: APPLIANCE_TYPE_HUNTER appliance_uuid: 'u'",
     "0a 01 75 10 07 1a 01 6d 22 01 6b 2d 01 00 00 00 32 01 73 3a 01 50 42 01 76 48 01 "
     "52 04 08 01 10 02 5a 05 0a 01 72 12 00 62 05 0a 01 68 12 00 6a 05 0a 01 70 12 00 "
     "72 05 0a 01 73 12 00 7a 05 0a 01 66 12 00 82 01 06 0a 01 6e 12 01 77 8a 01 01 78 "
     "92 01 09 " ACTION_STATUS_HEX " 9a 01 01 79",
     ""},
    {"StatusEmptyVersionVector", UPD "ApplianceStatus", STATUS_TEXT " version_vector {}", STATUS_HEX " 52 00",
     "version_vector.remote_clock, version_vector.local_clock"},
    {"StatusPackageWithoutValue", UPD "ApplianceStatus", STATUS_TEXT " status_packages { name: 'p' }",
     STATUS_HEX " 6a 03 0a 01 70", "status_packages[0].value"},
    {"StatusActionWithoutUuid", UPD "ApplianceStatus",
     STATUS_TEXT " action_status { action { action_type: ACTION_TYPE_REBOOT } outcome: OUTCOME_ERROR }",
     STATUS_HEX " 92 01 06 0a 02 10 05 10 03", "action_status.action.action_uuid"},
    {"StatusMissingInEveryList", UPD "ApplianceStatus",
     STATUS_TEXT " status_settings { value: '' } status_runtime { name: '' } status_runtime { name: '' value: '' }",
     STATUS_HEX " 5a 02 0a 00 5a 04 0a 00 12 00 82 01 02 12 00",
     "status_runtime[0].value, status_settings[0].name"},
    {"StatusEmptyErrorsAndFeaturesWritten", UPD "ApplianceStatus",
     STATUS_TEXT " errors: '' errors: 'x' supported_features: ''", STATUS_HEX " 8a 01 00 8a 01 01 78 9a 01 00", ""},
    {"QueueStatusSmallest", UPD "MQApplianceStatus",
     "user_id: 7 utc_timestamp: 1 appliance_status { " STATUS_TEXT " }",
     "08 07 25 01 00 00 00 2a 13 " STATUS_HEX, ""},
    {"QueueStatusWithKeyIds", UPD "MQApplianceStatus",
     "appliance_status { " STATUS_TEXT " } utc_timestamp: 1 subkey_id: 3 access_key_id: 2 user_id: 7",
     "08 07 10 02 18 03 25 01 00 00 00 2a 13 " STATUS_HEX, ""},
    {"QueueStatusReportWithoutKey", UPD "MQApplianceStatus",
     "user_id: 7 utc_timestamp: 1 appliance_status { appliance_uuid: 'u' appliance_type: APPLIANCE_TYPE_SENSOR "
     "timestamp: 0 status_uuid: 's' target_software_version: 'v' }",
     "08 07 25 01 00 00 00 2a 10 0a 01 75 10 01 2d 00 00 00 00 32 01 73 42 01 76", "appliance_status.key"},
    {"QueueStatusNew", UPD "MQApplianceStatus", "access_key_id: 2", "10 02",
     "user_id, utc_timestamp, appliance_status"},

    // Telemetry samples.
    {"Gauge", MON "Gauge", GAUGE_TEXT, GAUGE_HEX, ""},
    {"GaugeZeroValueWritten", MON "Gauge", "source: '' key: '' timestamp: 0 value: 0",
     "0a 00 12 00 1d 00 00 00 00 25 00 00 00 00", ""},
    {"GaugeNegativeZero", MON "Gauge", "value: -0.0", "25 00 00 00 80", "source, key, timestamp"},
    {"MinGauge", MON "MinGauge", WINDOW_TEXT " value: 0.5", WINDOW_HEX " 2d 00 00 00 3f", ""},
    {"MaxGaugeWithoutEnd", MON "MaxGauge", "source: 'a' key: 'b' timestamp_start: 1 value: 2.5",
     "0a 01 61 12 01 62 1d 01 00 00 00 2d 00 00 20 40", "timestamp_end"},
    {"AvgGauge", MON "AvgGauge", WINDOW_TEXT " value: 1.5 count: 300 min_value: 0.5 max_value: 2.5",
     WINDOW_HEX " 2d 00 00 c0 3f 30 ac 02 3d 00 00 00 3f 45 00 00 20 40", ""},
    {"AvgGaugeWithoutExtremes", MON "AvgGauge", WINDOW_TEXT " value: 1.5 count: 0",
     WINDOW_HEX " 2d 00 00 c0 3f 30 00", "min_value, max_value"},
    {"Counter", MON "Counter", WINDOW_TEXT " value: 300", WINDOW_HEX " 28 ac 02", ""},
    {"CounterLargest", MON "Counter", WINDOW_TEXT " value: 18446744073709551615",
     WINDOW_HEX " 28 ff ff ff ff ff ff ff ff ff 01", ""},
    {"AbsCounter", MON "AbsCounter", "source: 'a' key: 'b' timestamp: 1 value: 300",
     "0a 01 61 12 01 62 1d 01 00 00 00 20 ac 02", ""},
    {"LogEntryWithAttachment", MON "LogEntry", LOG_TEXT " additional_log_data { key: 'k' value: 'v' }",
     LOG_HEX " 52 06 0a 01 6b 12 01 76", ""},
    {"LogEntryAllFields", MON "LogEntry",
     "additional_log_data { key: '' value: '' } log: 'l' subject: 's' " LOG_TEXT,
     LOG_HEX " 42 01 73 4a 01 6c 52 04 0a 00 12 00", ""},
    {"LogEntryAttachmentWithoutValue", MON "LogEntry", LOG_TEXT " additional_log_data { key: 'k' }",
     LOG_HEX " 52 03 0a 01 6b", "additional_log_data[0].value"},
    {"LogEntryNew", MON "LogEntry", "subject: 's'", "42 01 73",
     "source, key, timestamp_start, timestamp_end, impact, message, count"},

    // Telemetry batches.
    {"BatchEmpty", MON "MonitoringData", "", "", ""},
    {"BatchListsInNumberOrder", MON "MonitoringData",
     "max_gauges { " WINDOW_TEXT " value: 2.5 } gauges { " GAUGE_TEXT " }",
     "0a 10 " GAUGE_HEX " 3a 15 " WINDOW_HEX " 2d 00 00 20 40", ""},
    {"BatchGaugeWithoutValue", MON "MonitoringData",
     "gauges { " GAUGE_TEXT " } gauges { source: 'a' key: 'b' timestamp: 1 }",
     "0a 10 " GAUGE_HEX " 0a 0b " GAUGE_NO_VALUE_HEX, "gauges[1].value"},
    {"BatchLogAttachmentWithoutValue", MON "MonitoringData",
     "log_entries { " LOG_TEXT " additional_log_data { key: 'k' } }",
     "2a 1c " LOG_HEX " 52 03 0a 01 6b", "log_entries[0].additional_log_data[0].value"},

    // Telemetry reports and envelopes.
    {"RapidEmptyBatch", MON "RapidMonitoringData", "timestamp: 1 key: 'b' monitoring_data {}",
     "0d 01 00 00 00 12 01 62 1a 00", ""},
    {"RapidWithGauge", MON "RapidMonitoringData",
     "timestamp: 1 key: 'b' monitoring_data { gauges { " GAUGE_TEXT " } }",
     "0d 01 00 00 00 12 01 62 1a 12 0a 10 " GAUGE_HEX, ""},
    {"RapidWithoutBatch", MON "RapidMonitoringData", "key: 'b'", "12 01 62", "timestamp, monitoring_data"},
    {"Report", MON "ApplianceMonitoringData", REPORT_TEXT, REPORT_HEX, ""},
    {"ReportManaged", MON "ApplianceMonitoringData", REPORT_TEXT " managed_by_uuid: 'm'",
     "0a 01 61 12 01 6d 1d 01 00 00 00 22 01 62 2a 00", ""},
    {"ReportNew", MON "ApplianceMonitoringData", "managed_by_uuid: 'm'", "12 01 6d",
     "appliance_uuid, timestamp, key, monitoring_data"},
    {"QueueRapid", MON "MQRapidMonitoringData", "user_id: 7 utc_timestamp: 1 monitoring_data {}",
     "08 07 25 01 00 00 00 2a 00", ""},
    {"QueueRapidWithKeyIds", MON "MQRapidMonitoringData",
     "user_id: 7 access_key_id: 2 subkey_id: 3 utc_timestamp: 1 monitoring_data {}",
     "08 07 10 02 18 03 25 01 00 00 00 2a 00", ""},
    {"QueueRapidWithoutBatch", MON "MQRapidMonitoringData", "user_id: 7 utc_timestamp: 1",
     "08 07 25 01 00 00 00", "monitoring_data"},
    {"QueueRapidZeroUserAndLatestTime", MON "MQRapidMonitoringData",
     "user_id: 0 utc_timestamp: 4294967295 monitoring_data {}", "08 00 25 ff ff ff ff 2a 00", ""},
    {"QueueReport", MON "MQApplianceMonitoringData",
     "user_id: 7 utc_timestamp: 1 appliance_monitoring_data { " REPORT_TEXT " }",
     "08 07 25 01 00 00 00 2a 0d " REPORT_HEX, ""},
    {"QueueReportGaugeWithoutValue", MON "MQApplianceMonitoringData",
     "user_id: 7 utc_timestamp: 1 appliance_monitoring_data { appliance_uuid: 'a' timestamp: 1 key: 'b' "
     "monitoring_data { gauges { source: 'a' key: 'b' timestamp: 1 } } }",
     "08 07 25 01 00 00 00 2a 1a 0a 01 61 1d 01 00 00 00 22 01 62 2a 0d 0a 0b " GAUGE_NO_VALUE_HEX,
     "appliance_monitoring_data.monitoring_data.gauges[0].value"},
    {"QueueReportWithoutKey", MON "MQApplianceMonitoringData",
     "user_id: 7 utc_timestamp: 1 appliance_monitoring_data { appliance_uuid: 'a' timestamp: 1 monitoring_data {} }",
     "08 07 25 01 00 00 00 2a 0a 0a 01 61 1d 01 00 00 00 2a 00", "appliance_monitoring_data.key"},

    // The sensor's own action and status.
    {"SensorActionReportWritten", SENSOR "SensorAction", "id: 1 action: ACTION_REPORT", "08 01 10 00", ""},
    {"SensorActionOnlyId", SENSOR "SensorAction", "id: 1", "08 01", "action"},
    {"SensorActionInteract", SENSOR "SensorAction",
     "configure_data: '\\001\\002' interact_port: 8080 action: ACTION_INTERACT id: 9",
     "08 09 10 02 18 90 3f 22 02 01 02", ""},
    {"SensorStatusEmpty", SENSOR "SensorStatus", "", "", ""},
    {"SensorStatusError", SENSOR "SensorStatus", "id: 5 action_result: RESULT_ERROR action_output: 'x'",
     "08 05 10 01 1a 01 78", ""},
    {"SensorStatusTwoByteTags", SENSOR "SensorStatus",
     "siem_proxy_status: 'ok' zqmail_running: true uptime: 300 action_result: RESULT_SUCCESS",
     "10 00 a8 01 ac 02 d8 01 01 9a 02 02 6f 6b", ""},
    {"SensorStatusFalseWritten", SENSOR "SensorStatus", "c_icap_running: false siem_proxy_running: false",
     "68 00 90 02 00", ""},
    {"SensorStatusAllFieldsInNumberOrder", SENSOR "SensorStatus",
     "siem_proxy_status: 'x' siem_proxy_running: true siem_proxy_version_installed: 'w' "
     "bexhold_setup_version_installed: 'v' zqdoc_version_installed: 'u' zqfile_version_installed: 't' "
     "zqmail_status: 's' zqmail_version_installed: 'r' zqmail_running: true lanner_bpwd_version_installed: 'q' "
     "zqoad_version_installed: 'p' libpcap_version_installed: 'o' pfring_version_installed: 'n' "
     "threat_intell_version: 'm' uptime: 300 kernel_version: 'l' lcd_info_running: true "
     "lcd_info_version_installed: 'k' mgmt_webserver_running: true mgmt_webserver_version_installed: 'j' "
     "bexhold_update_running: true bexhold_monitor_version_installed: 'i' c_icap_running: true "
     "libc_icap_mod_bexhold_version_installed: 'h' suricata_bexhold_running: true "
     "suricata_bexhold_version_installed: 'g' zqpsv_running: true zqpsv_version_installed: 'f' sn: 'e' "
     "platform: 'd' arch: 'c' distro: 'b' action_output: 'a' action_result: RESULT_ERROR id: 5",
     "08 05 10 01 1a 01 61 22 01 62 2a 01 63 32 01 64 3a 01 65 42 01 66 48 01 52 01 67 58 01 62 01 68 "
     "68 01 72 01 69 78 01 82 01 01 6a 88 01 01 92 01 01 6b 98 01 01 a2 01 01 6c a8 01 ac 02 b2 01 01 6d "
     "ba 01 01 6e c2 01 01 6f ca 01 01 70 d2 01 01 71 d8 01 01 e2 01 01 72 ea 01 01 73 f2 01 01 74 "
     "fa 01 01 75 82 02 01 76 8a 02 01 77 90 02 01 9a 02 01 78",
     ""},

    // Front-end commands.
    {"CommandWithPush", FRONTEND "FrontendCommand", COMMAND_TEXT " nginx_push { path: '/' body: '' }",
     COMMAND_HEX " 22 05 0a 01 2f 22 00", ""},
    {"CommandWithoutPush", FRONTEND "FrontendCommand", COMMAND_TEXT, COMMAND_HEX, ""},
    {"CommandFullPush", FRONTEND "FrontendCommand",
     COMMAND_TEXT " nginx_push { body: '\\000\\377' content_type: 't' query_string: 'q' path: '/' }",
     COMMAND_HEX " 22 0d 0a 01 2f 12 01 71 1a 01 74 22 02 00 ff", ""},
    {"CommandPushWithoutBody", FRONTEND "FrontendCommand", COMMAND_TEXT " nginx_push { path: '/' }",
     COMMAND_HEX " 22 03 0a 01 2f", "nginx_push.body"},
    {"CommandNew", FRONTEND "FrontendCommand", "nginx_push {}", "22 00",
     "source_host, command_uuid, utc_timestamp_published, nginx_push.path, nginx_push.body"},
    {"PushFull", FRONTEND "NginxPush", "path: '/' query_string: 'q' content_type: 't' body: '\\000\\377'",
     "0a 01 2f 12 01 71 1a 01 74 22 02 00 ff", ""},

    // Audit events.
    {"AuditSmallest", AUDIT, AUDIT_TEXT, AUDIT_HEX, ""},
    {"AuditDetailAndEntity", AUDIT,
     "portal_entity_id: 'i' portal_entity_type: 't' event_details { key: 'k' value: 'v' } " AUDIT_TEXT,
     AUDIT_HEAD_HEX " 30 01 " AUDIT_IP_HEX " 42 06 0a 01 6b 12 01 76 4d 00 00 00 00 52 01 74 5a 01 69", ""},
    {"AuditAddressWithoutBytes", AUDIT,
     AUDIT_HEAD_TEXT "severity: AUDIT_SEVERITY_ERROR client_ip { type: V6 } timestamp: 0",
     AUDIT_HEAD_HEX " 30 03 3a 02 08 06 4d 00 00 00 00", "client_ip.address"},
    {"AuditDetailWithoutValue", AUDIT, AUDIT_TEXT " event_details { key: 'k' } event_details { key: '' value: '' }",
     AUDIT_HEAD_HEX " 30 01 " AUDIT_IP_HEX " 42 03 0a 01 6b 42 04 0a 00 12 00 4d 00 00 00 00",
     "event_details[0].value"},
    {"AuditWithoutSeverity", AUDIT, AUDIT_NO_SEVERITY_TEXT, AUDIT_NO_SEVERITY_HEX, "severity"},
    {"AuditNew", AUDIT, "portal_entity_id: ''", "5a 00",
     "user_id, customer_id, account_id, name, category, severity, client_ip, timestamp"},
};

// Runs every kEncode row through the EncodeTest fixture of wire_cases, with names supplied by
// CaseName. Set fields are written even when zero, false or empty, as the rows ending in Written
// show. 300 is the varint ac 02, and the largest counter, 2^64 - 1, takes ten varint bytes: nine
// ff and a final 01.
INSTANTIATE_TEST_SUITE_P(OperationsRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each row holds a case name, the message, the input hex, whether the parse must succeed, the text
// read back, the hex written back and the initialisation errors. The write-back column is nullptr
// in rows whose input already has the layout the message writes; elsewhere it shows the
// reordering: known fields first in number order, then unknown fields in wire order, as
// ActionTypeZero moves 10 00 behind 0a 01 71. Failing rows leave the later columns empty.
const DecodeCase kDecode[] = {
    // Closed enums of the appliance status unit: undeclared numbers stay unknown.
    {"ActionTypeEleven", UPD "ApplianceAction", "0a 01 71 10 0b", true, "action_uuid: 'q'", nullptr, "action_type"},
    {"ActionTypeZero", UPD "ApplianceAction", "10 00 0a 01 71", true, "action_uuid: 'q'", "0a 01 71 10 00",
     "action_type"},
    {"ActionTypeElevenKeepsEarlierType", UPD "ApplianceAction", "0a 01 71 10 05 10 0b", true, ACTION_TEXT, nullptr,
     ""},
    {"ApplianceTypeEightThenSensor", UPD "ApplianceStatus", "10 08 " STATUS_HEX, true, STATUS_TEXT,
     STATUS_HEX " 10 08", ""},
    {"ApplianceTypeNegative", UPD "ApplianceStatus", "10 ff ff ff ff ff ff ff ff ff 01", true, "", nullptr,
     "appliance_uuid, appliance_type, key, timestamp, status_uuid, target_software_version"},
    {"OutcomeFourInsideStatus", UPD "ApplianceStatus", STATUS_HEX " 92 01 09 0a 05 " ACTION_HEX " 10 04", true,
     STATUS_TEXT " action_status { action { " ACTION_TEXT " } }", nullptr, "action_status.outcome"},
    {"AutoUpdateTwoReadsTrue", UPD "ApplianceStatus", STATUS_HEX " 48 02", true, STATUS_TEXT " auto_update: true",
     STATUS_HEX " 48 01", ""},
    {"StatusTimestampAsVarintUnknown", UPD "ApplianceStatus", "28 01 0a 01 75", true, "appliance_uuid: 'u'",
     "0a 01 75 28 01", "appliance_type, key, timestamp, status_uuid, target_software_version"},
    {"StatusFieldTwentyKeptLast", UPD "ApplianceStatus", "a2 01 01 7a " STATUS_HEX, true, STATUS_TEXT,
     STATUS_HEX " a2 01 01 7a", ""},
    {"StatusVersionVectorTwiceMerges", UPD "ApplianceStatus", STATUS_HEX " 52 02 08 01 52 04 10 02 08 03", true,
     STATUS_TEXT " version_vector { remote_clock: 3 local_clock: 2 }", STATUS_HEX " 52 04 08 03 10 02", ""},
    {"StatusListsKeepWireOrder", UPD "ApplianceStatus",
     STATUS_HEX " 8a 01 01 61 5a 04 0a 00 12 00 8a 01 01 62 5a 05 0a 01 32 12 00", true,
     STATUS_TEXT " errors: ['a', 'b'] status_runtime { name: '' value: '' } status_runtime { name: '2' value: '' }",
     STATUS_HEX " 5a 04 0a 00 12 00 5a 05 0a 01 32 12 00 8a 01 01 61 8a 01 01 62", ""},
    {"QueueStatusReportTwiceMerges", UPD "MQApplianceStatus", "2a 03 0a 01 75 2a 05 8a 01 02 65 31 08 07", true,
     "user_id: 7 appliance_status { appliance_uuid: 'u' errors: 'e1' }", "08 07 2a 08 0a 01 75 8a 01 02 65 31",
     "utc_timestamp, appliance_status.appliance_type, appliance_status.key, appliance_status.timestamp, "
     "appliance_status.status_uuid, appliance_status.target_software_version"},
    {"QueueStatusUserIdLow32Bits", UPD "MQApplianceStatus", "08 85 80 80 80 10", true, "user_id: 5", "08 05",
     "utc_timestamp, appliance_status"},

    // Telemetry: cut samples, wrong wire types, numbers and floats as written.
    {"GaugeWithoutValue", MON "Gauge", GAUGE_NO_VALUE_HEX, true, "source: 'a' key: 'b' timestamp: 1", nullptr,
     "value"},
    {"GaugeValueAsVarintUnknown", MON "Gauge", GAUGE_NO_VALUE_HEX " 20 01", true,
     "source: 'a' key: 'b' timestamp: 1", nullptr, "value"},
    {"GaugeValueLaterWins", MON "Gauge", "25 00 00 80 3f " GAUGE_HEX, true, GAUGE_TEXT, GAUGE_HEX, ""},
    {"LogImpactLow32Bits", MON "LogEntry", "28 85 80 80 80 10", true, "impact: 5", "28 05",
     "source, key, timestamp_start, timestamp_end, message, count"},
    {"LogAttachmentsKeepWireOrder", MON "LogEntry", "52 03 0a 01 31 52 03 0a 01 32", true,
     "additional_log_data { key: '1' } additional_log_data { key: '2' }", nullptr,
     "source, key, timestamp_start, timestamp_end, impact, message, count, additional_log_data[0].value, "
     "additional_log_data[1].value"},
    {"BatchEmptyInput", MON "MonitoringData", "", true, "", nullptr, ""},
    {"BatchFieldEightKeptLast", MON "MonitoringData", "40 01 0a 10 " GAUGE_HEX, true, "gauges { " GAUGE_TEXT " }",
     "0a 10 " GAUGE_HEX " 40 01", ""},
    {"BatchListsRegroupedByNumber", MON "MonitoringData", "3a 00 0a 00 3a 02 0a 00 0a 02 0a 00", true,
     "max_gauges {} max_gauges { source: '' } gauges {} gauges { source: '' }",
     "0a 00 0a 02 0a 00 3a 00 3a 02 0a 00",
     "gauges[0].source, gauges[0].key, gauges[0].timestamp, gauges[0].value, gauges[1].key, gauges[1].timestamp, "
     "gauges[1].value, max_gauges[0].source, max_gauges[0].key, max_gauges[0].timestamp_start, "
     "max_gauges[0].timestamp_end, max_gauges[0].value, max_gauges[1].key, max_gauges[1].timestamp_start, "
     "max_gauges[1].timestamp_end, max_gauges[1].value"},
    {"RapidBatchTwiceMerges", MON "RapidMonitoringData",
     "0d 01 00 00 00 12 01 62 1a 12 0a 10 " GAUGE_HEX " 1a 12 0a 10 0a 01 63 12 01 62 1d 01 00 00 00 25 00 00 c0 3f",
     true,
     "timestamp: 1 key: 'b' monitoring_data { gauges { " GAUGE_TEXT " } "
     "gauges { source: 'c' key: 'b' timestamp: 1 value: 1.5 } }",
     "0d 01 00 00 00 12 01 62 1a 24 0a 10 " GAUGE_HEX " 0a 10 0a 01 63 12 01 62 1d 01 00 00 00 25 00 00 c0 3f", ""},
    {"QueueRapidGaugeWithoutValue", MON "MQRapidMonitoringData",
     "08 07 25 01 00 00 00 2a 0d 0a 0b " GAUGE_NO_VALUE_HEX, true,
     "user_id: 7 utc_timestamp: 1 monitoring_data { gauges { source: 'a' key: 'b' timestamp: 1 } }", nullptr,
     "monitoring_data.gauges[0].value"},
    {"QueueRapidTimeAsVarintUnknown", MON "MQRapidMonitoringData", "20 01 08 07", true, "user_id: 7",
     "08 07 20 01", "utc_timestamp, monitoring_data"},

    // The sensor's own action and status: enums start at 0 and are closed.
    {"SensorActionFour", SENSOR "SensorAction", "08 01 10 04", true, "id: 1", nullptr, "action"},
    {"SensorActionMinusOne", SENSOR "SensorAction", "08 01 10 ff ff ff ff ff ff ff ff ff 01", true, "id: 1",
     nullptr, "action"},
    {"SensorActionKeepalive", SENSOR "SensorAction", "10 03 08 00", true, "id: 0 action: ACTION_KEEPALIVE",
     "08 00 10 03", ""},
    {"SensorResultTwo", SENSOR "SensorStatus", "10 02 08 05", true, "id: 5", "08 05 10 02", ""},
    {"SensorRunningTwoReadsTrue", SENSOR "SensorStatus", "48 02", true, "zqpsv_running: true", "48 01", ""},
    {"SensorRunningAsBytesUnknown", SENSOR "SensorStatus", "4a 01 78 08 05", true, "id: 5", "08 05 4a 01 78", ""},
    {"SensorFieldThirtySixKeptLast", SENSOR "SensorStatus", "a0 02 01 9a 02 02 6f 6b 08 05", true,
     "id: 5 siem_proxy_status: 'ok'", "08 05 9a 02 02 6f 6b a0 02 01", ""},
    {"SensorConfigureDataAnyOctets", SENSOR "SensorAction", "22 03 ff 00 c3 08 02 10 01", true,
     "id: 2 action: ACTION_CONFIGURE configure_data: '\\377\\000\\303'", "08 02 10 01 22 03 ff 00 c3", ""},

    // Front-end commands.
    {"CommandWithoutPublished", FRONTEND "FrontendCommand", "0a 01 68 12 01 75", true,
     "source_host: 'h' command_uuid: 'u'", nullptr, "utc_timestamp_published"},
    {"CommandPushTwiceMerges", FRONTEND "FrontendCommand", COMMAND_HEX " 22 03 0a 01 2f 22 05 22 01 62 0a 00", true,
     COMMAND_TEXT " nginx_push { path: '' body: 'b' }", COMMAND_HEX " 22 05 0a 00 22 01 62", ""},
    {"CommandSourceHostNotUtf8", FRONTEND "FrontendCommand", "0a 02 c3 28 12 00 1d 00 00 00 00", true,
     "source_host: '\\303(' command_uuid: '' utc_timestamp_published: 0", nullptr, ""},

    // Audit events: the severity enum and the imported address enum are closed.
    {"AuditSeverityFour", AUDIT, AUDIT_HEAD_HEX " 30 04 " AUDIT_IP_HEX " 4d 00 00 00 00", true,
     AUDIT_NO_SEVERITY_TEXT, AUDIT_NO_SEVERITY_HEX " 30 04", "severity"},
    {"AuditSeverityZero", AUDIT, "30 00 30 02", true, "severity: AUDIT_SEVERITY_WARNING", "30 02 30 00",
     "user_id, customer_id, account_id, name, category, client_ip, timestamp"},
    {"AuditAddressTypeFive", AUDIT, AUDIT_HEAD_HEX " 30 01 3a 08 08 05 12 04 0a 00 00 01 4d 00 00 00 00", true,
     AUDIT_HEAD_TEXT "severity: AUDIT_SEVERITY_INFO client_ip { address: '\\012\\000\\000\\001' } timestamp: 0",
     AUDIT_HEAD_HEX " 30 01 3a 08 12 04 0a 00 00 01 08 05 4d 00 00 00 00", "client_ip.type"},
    {"AuditAddressTwiceMerges", AUDIT, "3a 02 08 06 3a 03 12 01 01", true,
     "client_ip { type: V6 address: '\\001' }", "3a 05 08 06 12 01 01",
     "user_id, customer_id, account_id, name, category, severity, timestamp"},
    {"AuditDetailsBeforeTime", AUDIT, "4d 01 00 00 00 42 04 0a 00 12 00 42 00", true,
     "timestamp: 1 event_details { key: '' value: '' } event_details {}", "42 04 0a 00 12 00 42 00 4d 01 00 00 00",
     "user_id, customer_id, account_id, name, category, severity, client_ip, event_details[1].key, "
     "event_details[1].value"},

    // Malformed input, here or inside a sub-record, fails the parse.
    {"GaugeValueTruncated", MON "Gauge", "25 00 00", false, "", nullptr, ""},
    {"CounterVarintElevenBytes", MON "Counter", "28 ff ff ff ff ff ff ff ff ff ff 01", false, "", nullptr, ""},
    {"BatchGaugePastEnd", MON "MonitoringData", "0a 05 0a 01 61", false, "", nullptr, ""},
    {"BatchGaugeStringPastElement", MON "MonitoringData", "0a 02 0a 05 61 62 63", false, "", nullptr, ""},
    {"BatchEndGroupTag", MON "MonitoringData", "0c", false, "", nullptr, ""},
    {"BatchLogAttachmentZeroTag", MON "MonitoringData", "2a 03 52 01 00", false, "", nullptr, ""},
    {"QueueRapidTimeTruncated", MON "MQRapidMonitoringData", "08 07 25 01 00", false, "", nullptr, ""},
    {"QueueReportBatchTruncated", MON "MQApplianceMonitoringData", "2a 04 2a 05 0a 00", false, "", nullptr, ""},
    {"StatusActionPastLimit", UPD "ApplianceStatus", "92 01 03 0a 05 0a 01 71", false, "", nullptr, ""},
    {"QueueStatusReportBadWireType", UPD "MQApplianceStatus", "2a 02 0f 00", false, "", nullptr, ""},
    {"SensorStatusUptimeTruncated", SENSOR "SensorStatus", "a8 01 ac", false, "", nullptr, ""},
    {"CommandPushBodyPastLimit", FRONTEND "FrontendCommand", "22 02 22 05 00", false, "", nullptr, ""},
    {"AuditAddressEndGroup", AUDIT, "3a 01 0c", false, "", nullptr, ""},
    {"AuditDetailTruncated", AUDIT, "42 04 0a 01 6b", false, "", nullptr, ""},
};

// Runs every kDecode row through DecodeTest. An undeclared enum number (11, 0, or -1 as a ten-byte
// varint) is kept as an unknown field: the field stays unset, so it is reported missing, and an
// earlier valid value survives. Booleans read 2 as true and write it back as 01. A known number
// with the wrong wire type, such as a varint timestamp, stays unknown. A repeated sub-record
// merges and a repeated scalar keeps the last value. user_id 85 80 80 80 10 is 5 + 16 × 2^28 =
// 2^32 + 5, read as its low 32 bits, 5.
INSTANTIATE_TEST_SUITE_P(OperationsRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// No field of these files states a default: the enums read their first value,
// which is 1 except in the sensor's own action unit.
const DefaultCase kDefaults[] = {
    {"ApplianceType", UPD "ApplianceStatus", "appliance_type", "APPLIANCE_TYPE_SENSOR", false},
    {"Outcome", UPD "ApplianceActionStatus", "outcome", "OUTCOME_SUCCESS", false},
    {"ActionType", UPD "ApplianceAction", "action_type", "ACTION_TYPE_KEEPALIVE", false},
    {"AutoUpdate", UPD "ApplianceStatus", "auto_update", "false", false},
    {"QueueStatusTime", UPD "MQApplianceStatus", "utc_timestamp", "0", false},
    {"GaugeValue", MON "Gauge", "value", "0", false},
    {"LogImpact", MON "LogEntry", "impact", "0", false},
    {"QueueReportUser", MON "MQApplianceMonitoringData", "user_id", "0", false},
    {"SensorAction", SENSOR "SensorAction", "action", "ACTION_REPORT", false},
    {"SensorResult", SENSOR "SensorStatus", "action_result", "RESULT_SUCCESS", false},
    {"SensorUptime", SENSOR "SensorStatus", "uptime", "0", false},
    {"SensorMailRunning", SENSOR "SensorStatus", "zqmail_running", "false", false},
    {"CommandPublished", FRONTEND "FrontendCommand", "utc_timestamp_published", "0", false},
    {"AuditSeverity", AUDIT, "severity", "AUDIT_SEVERITY_INFO", false},
    {"AuditTimestamp", AUDIT, "timestamp", "0", false},
};

// Each row names a message field and the text of the value it reads while unset: the first
// declared enum value, which is 1 in every enum here except the sensor unit's, whose first is 0,
// false for booleans and 0 for numbers. Runs every kDefaults row through DefaultTest.
INSTANTIATE_TEST_SUITE_P(OperationsRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Set fields overwrite, sub-records merge (created when absent), lists append
// after the destination's elements.
const MergeCase kMerges[] = {
    {"StatusListsAppendAndSubRecordsMerge", UPD "ApplianceStatus",
     "appliance_type: APPLIANCE_TYPE_ENGINE errors: 'a' status_runtime { name: 'r1' } "
     "version_vector { remote_clock: 1 } action_status { action { action_uuid: 'q' } }",
     "appliance_type: APPLIANCE_TYPE_SENSOR auto_update: false errors: ['b', 'c'] status_runtime { name: 'r2' } "
     "status_settings { name: 's' } version_vector { local_clock: 2 } "
     "action_status { action { action_type: ACTION_TYPE_REBOOT } outcome: OUTCOME_ERROR }",
     "appliance_type: APPLIANCE_TYPE_SENSOR auto_update: false errors: ['a', 'b', 'c'] "
     "status_runtime { name: 'r1' } status_runtime { name: 'r2' } status_settings { name: 's' } "
     "version_vector { remote_clock: 1 local_clock: 2 } "
     "action_status { action { action_uuid: 'q' action_type: ACTION_TYPE_REBOOT } outcome: OUTCOME_ERROR }"},
    {"QueueStatusCreatesReport", UPD "MQApplianceStatus", "user_id: 1 access_key_id: 2",
     "user_id: 3 appliance_status { key: 'k' }", "user_id: 3 access_key_id: 2 appliance_status { key: 'k' }"},
    {"BatchGaugesAppendTargetFirst", MON "MonitoringData", "gauges { source: 'a' } counters { value: 1 }",
     "gauges { source: 'b' } log_entries { count: 2 }",
     "gauges { source: 'a' } gauges { source: 'b' } counters { value: 1 } log_entries { count: 2 }"},
    {"QueueRapidBatchesConcatenate", MON "MQRapidMonitoringData",
     "user_id: 1 monitoring_data { gauges { key: 'a' } }",
     "utc_timestamp: 0 monitoring_data { gauges { key: 'b' } max_gauges { key: 'c' } }",
     "user_id: 1 utc_timestamp: 0 monitoring_data { gauges { key: 'a' } gauges { key: 'b' } "
     "max_gauges { key: 'c' } }"},
    {"LogAttachmentsAppend", MON "LogEntry", "additional_log_data { key: 'a' } subject: 's'",
     "additional_log_data { key: 'b' } log: ''",
     "additional_log_data { key: 'a' } additional_log_data { key: 'b' } subject: 's' log: ''"},
    {"SensorStatusSetFieldsOverwrite", SENSOR "SensorStatus",
     "zqpsv_running: true action_result: RESULT_ERROR distro: 'd' uptime: 9",
     "zqpsv_running: false action_result: RESULT_SUCCESS sn: ''",
     "zqpsv_running: false action_result: RESULT_SUCCESS distro: 'd' uptime: 9 sn: ''"},
    {"CommandPushMerges", FRONTEND "FrontendCommand", "source_host: 'h' nginx_push { path: '/' body: 'a' }",
     "nginx_push { body: '' content_type: 't' }",
     "source_host: 'h' nginx_push { path: '/' body: '' content_type: 't' }"},
    {"AuditDetailsAppendAndAddressMerges", AUDIT,
     "severity: AUDIT_SEVERITY_ERROR client_ip { address: '\\001' } event_details { key: 'a' }",
     "client_ip { type: V6 } event_details { key: 'b' } event_details { key: 'c' } portal_entity_id: 'e'",
     "severity: AUDIT_SEVERITY_ERROR client_ip { type: V6 address: '\\001' } event_details { key: 'a' } "
     "event_details { key: 'b' } event_details { key: 'c' } portal_entity_id: 'e'"},
};

// Each row gives a destination, a source merged into it and the expected result, all as text. A
// scalar set in the source overwrites even when it holds what the field reads anyway:
// APPLIANCE_TYPE_SENSOR replaces ENGINE, false replaces true, an empty body replaces 'a'.
// Sub-records merge field by field, so version_vector gets remote_clock 1 from the destination and
// local_clock 2 from the source; an absent one is created, as appliance_status is. Lists append
// the source's elements after the destination's, errors a then b and c, and fields unset in the
// source, such as distro and uptime, stay.
INSTANTIATE_TEST_SUITE_P(OperationsRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

}  // namespace
}  // namespace wire_cases
