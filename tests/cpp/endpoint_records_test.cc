// Encodings, required fields down the record tree, closed enums, unknown
// fields and the registered payload extensions of the endpoint agent records:
// trace events, reports and answers, jobs and their results, IoC checks, the
// manager's stored records, endpoint alerts and the IoC-check task.
#include <cstring>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>

#include "appliance_protocol/zqprotobuf/endpoint.pb.h"
#include "appliance_protocol/zqprotobuf/endpoint_manager.pb.h"
#include "appliance_protocol/zqprotobuf/endpoint_upload.pb.h"
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Full-name prefixes for the three protobuf packages. Adjacent string literals join at compile
// time, so EP "TraceEvent" is a single literal that names the message type the case tables look
// up.
#define EP "appliance_protocol.zqprotobuf.endpoint."
#define EM "appliance_protocol.zqprotobuf.endpoint_manager."
#define EU "appliance_protocol.zqprotobuf.endpoint_upload."
// IOC_TASK is a complete type name rather than a prefix, and it is used exactly as it stands in
// the IoC-task cases.
#define IOC_TASK "appliance_protocol.zqprotobuf.ioc.MQIocCheckTask"

// Extension names as text format writes them, and as error paths name them.
#define START_EXT "[" EP "ProcessStartEvent.trace_event]"
// STOP_EXT and IRA_EXT name the payload extensions at field number 1001 of their records, and the
// other three name those at 1000. A length-delimited tag is (number << 3) | 2, so 1000 gives 8002,
// written as the varint c2 3e, and 1001 gives 8010, written as ca 3e.
#define STOP_EXT "[" EP "ProcessStopEvent.trace_event]"
#define LOCAL_EXT "[" EP "ExecuteLocalCommandJob.execute_command_job]"
#define PSA_EXT "[" EU "ProcessStartAlert.alert]"
#define IRA_EXT "[" EU "IocResultAlert.alert]"
// In the lists of unset required fields, these path forms follow the parent path and a dot and can
// be followed by a repeated index. An example is
// trace_events[0].(…ProcessStartEvent.trace_event).shared_libary_file_info[0].sha1_hash.
#define START_PATH "(" EP "ProcessStartEvent.trace_event)"
#define STOP_PATH "(" EP "ProcessStopEvent.trace_event)"
#define LOCAL_PATH "(" EP "ExecuteLocalCommandJob.execute_command_job)"
#define PSA_PATH "(" EU "ProcessStartAlert.alert)"

// An alert's seven required fields (25 bytes), with and without its type.
#define ALERT_REST_TEXT                                                                    \
  "event_time: 1 client_event_time: 2 key: 'k' alert_uuid: 'u' "                           \
  "public_ip_address { type: V4 address: '' } client_info { hostname { hostname: 'h' } }"
// The type field (tag 08) is kept out of ALERT_REST_HEX, so decode cases can put an undeclared
// type number in front of the rest and watch it move behind. The remaining tags run in
// field-number order, 2 through 7, which matches how the encoder writes them.
#define ALERT_REST_HEX "10 01 18 02 22 01 6b 2a 01 75 32 04 08 04 12 00 3a 05 2a 03 0a 01 68"
// ProcessStartAlertType encodes as 08 02. AlertPayloadOtherThanItsType shows that the encoder does
// not tie the carried payload to this type value.
#define ALERT_TEXT "type: ProcessStartAlertType " ALERT_REST_TEXT
// ALERT_HEX is 25 bytes, so a record that embeds it adds its payload bytes to 25. For example, 2a
// 26 in QueuedAlertPayloadWithoutScore is 25 + 13 for c2 3e 0a plus ten payload bytes, and 2a 1d
// in QueuedAlertPayloadMalformed is 25 + 4.
#define ALERT_HEX "08 02 " ALERT_REST_HEX
// A complete process-start payload (12 bytes) and IoC-result payload (26 bytes).
#define FILE_TEXT "{ md5_hash: 'm' sha1_hash: 's' }"
// Both hashes are one-byte strings, so FILE_HEX is 6 bytes, and every embedding writes it behind a
// 06 length, as in 1a 06 or 0a 06.
#define FILE_HEX "0a 01 6d 12 01 73"
#define PSA_TEXT "image_file_info " FILE_TEXT " score: 5 detection_type: DetectionTypeOxhelm"
// PSA_HEX is 12 bytes: 1a 06 plus the six FILE_HEX bytes, then score (30 05) and detection_type
// (38 01). That is why it appears behind c2 3e 0c wherever it is carried as an alert payload.
#define PSA_HEX "1a 06 " FILE_HEX " 30 05 38 01"
#define IRA_TEXT                                                                  \
  "ioc_uuid: 'i' ioc_source: 's' ioc_matched: true check_time_start: 1 "          \
  "integration_tool { vendor_name: 'v' tool_name: 't' tool_version: '1' } score: 0"
// IRA_HEX is 26 bytes, which is why it appears behind ca 3e 1a. check_time_start travels as
// fixed32 (tag 2d) in four little-endian bytes, and integration_tool (3a 09) holds three one-byte
// strings of three bytes each.
#define IRA_HEX "0a 01 69 12 01 73 18 01 2d 01 00 00 00 3a 09 0a 01 76 12 01 74 1a 01 31 40 00"
// The three required fields of a manager's process event besides `event`.
#define PEVENT_REST_TEXT \
  "key: '' public_ip_address { type: V4 address: '' } client_info { hostname { hostname: '' } }"
// The event field (tag 0a) is left out because each case builds its own event. These three fields
// follow it at field numbers 2, 3 and 4, so the hex stays in number order after it.
#define PEVENT_REST_HEX "12 00 1a 04 08 04 12 00 22 04 2a 02 0a 00"
// A negative 64-bit value, or the largest unsigned one, is a ten-byte varint: 64 bits at 7 per
// byte need ten groups, nine full ones written ff and a last one holding the single top bit, 01.
// Negative int32 and int64 values are both sign-extended to this same ten-byte form.
#define TEN_FF "ff ff ff ff ff ff ff ff ff 01"

// Each case gives a test name, the full type name, a text-format record, the hex it encodes to,
// and the comma-separated paths of required fields left unset (empty when complete). The hex is in
// field-number order whatever order the text uses. In TraceEventBothPayloadsInNumberOrder, type
// (08) and timestamp (38, field 7) come first, then the payloads at 1000 and 1001.
const EncodeCase kEncode[] = {
    // Trace events and their payloads.
    {"TraceEventTypeAndTimestamp", EP "TraceEvent", "type: BasicEventType timestamp: 1", "08 01 38 01",
     ""},
    {"TraceEventStopTypeWithoutPayload", EP "TraceEvent", "type: ProcessStopEventType timestamp: 0",
     "08 03 38 00", ""},
    {"TraceEventEmptyStartPayload", EP "TraceEvent",
     "type: ProcessStartEventType timestamp: 1 " START_EXT " {}", "08 02 38 01 c2 3e 00",
     START_PATH ".create_time"},
    {"TraceEventBothPayloadsInNumberOrder", EP "TraceEvent",
     STOP_EXT " { stopped_process_id: 7 exit_code: 0 } " START_EXT
              " { create_time: 2 } timestamp: 1 type: ProcessStopEventType",
     "08 03 38 01 c2 3e 02 08 02 ca 3e 04 08 07 10 00", ""},
    {"TraceEventPayloadsAndOwnFieldsMissing", EP "TraceEvent",
     START_EXT " { shared_libary_file_info { md5_hash: 'm' } } " STOP_EXT " { exit_code: 1 }",
     "c2 3e 05 2a 03 0a 01 6d ca 3e 02 10 01",
     "type, timestamp, " START_PATH ".create_time, " START_PATH
     ".shared_libary_file_info[0].sha1_hash, " STOP_PATH ".stopped_process_id"},
    {"TraceEventNegativeNumbersTenBytes", EP "TraceEvent",
     "type: BasicEventType process_id: -1 thread_id: 2 processor_number: -1 timestamp: -1",
     "08 01 18 " TEN_FF " 20 02 30 " TEN_FF " 38 " TEN_FF, ""},
    {"TraceEventWindowsDataChecked", EP "TraceEvent",
     "type: BasicEventType timestamp: 1 windows_event_data { level: Always }", "08 01 12 02 30 00 38 01",
     "windows_event_data.activity_id, windows_event_data.classic_provider, "
     "windows_event_data.event_name, windows_event_data.provider_guid, "
     "windows_event_data.provider_name, windows_event_data.task, windows_event_data.task_name"},
    {"WindowsTraceEventEveryField", EP "WindowsTraceEvent",
     "task_name: 't' task: 3 provider_name: 'p' provider_guid: 'g' level: Verbose event_id: 2 "
     "event_name: 'n' event_index: 1 classic_provider: false activity_id: 'a'",
     "0a 01 61 10 00 18 01 22 01 6e 28 02 30 05 3a 01 67 42 01 70 48 03 52 01 74", ""},
    {"ProcessStartEventEmptyCreatedProcess", EP "ProcessStartEvent", "create_time: 0 created_process {}",
     "08 00 12 00", ""},
    {"ProcessStopEventImageChecked", EP "ProcessStopEvent",
     "stopped_process_id: -1 image_file_info { md5_hash: '' }", "08 " TEN_FF " 1a 02 0a 00",
     "exit_code, image_file_info.sha1_hash"},

    // Reports and answers.
    {"ReportOnlyIdentity", EP "EndpointReport", "client_uuid: 'c' net_token: 't'", "0a 01 63 12 01 74",
     ""},
    {"ReportEmpty", EP "EndpointReport", "", "", "client_uuid, net_token"},
    {"ReportEveryListInNumberOrder", EP "EndpointReport",
     "stats { start_timestamp: 1 end_timestamp: 2 name: '' value: 0 } "
     "log_messages { message_name: '' message: '' level: Information timestamp: 5 } "
     "client_info { hostname { hostname: '' } } trace_events { type: BasicEventType timestamp: 0 } "
     "job_responses { job_uuid: 'a' job_status: JobStatusFinished } net_token: 't' client_uuid: 'c'",
     "0a 01 63 12 01 74 1a 05 0a 01 61 10 02 22 04 08 01 38 00 2a 04 2a 02 0a 00"
     " 32 08 0a 00 12 00 18 03 20 05 3a 0b 08 01 10 02 1a 00 25 00 00 00 00",
     ""},
    {"ReportTraceEventLibraryWithoutSha1", EP "EndpointReport",
     "client_uuid: 'c' net_token: 't' trace_events { type: ProcessStartEventType timestamp: 1 " START_EXT
     " { create_time: 1 shared_libary_file_info { md5_hash: 'm' } } }",
     "0a 01 63 12 01 74 22 0e 08 02 38 01 c2 3e 07 08 01 2a 03 0a 01 6d",
     "trace_events[0]." START_PATH ".shared_libary_file_info[0].sha1_hash"},
    {"ReportClientThirdAddressWithoutBytes", EP "EndpointReport",
     "client_uuid: '' net_token: '' client_info { additional_addresses { type: V4 address: '' } "
     "additional_addresses { type: V6 address: '' } additional_addresses { type: V4 } "
     "hostname { hostname: 'h' } }",
     "0a 00 12 00 2a 15 1a 04 08 04 12 00 1a 04 08 06 12 00 1a 02 08 04 2a 03 0a 01 68",
     "client_info.additional_addresses[2].address"},
    {"ClientInfoOnlyHostname", EP "ClientInfo", "hostname { hostname: 'h' }", "2a 03 0a 01 68", ""},
    {"ClientInfoHostnameWithoutName", EP "ClientInfo", "hostname {}", "2a 00", "hostname.hostname"},
    {"ClientInfoEveryField", EP "ClientInfo",
     "netbios_name: 'n' workgroup: 'w' active_directory_domain: 'd' hostname { hostname: 'h' } "
     "additional_addresses { type: V4 address: '' } main_ipv6 { type: V6 address: '' } "
     "main_ipv4 { type: V4 address: '' }",
     "0a 04 08 04 12 00 12 04 08 06 12 00 1a 04 08 04 12 00 2a 03 0a 01 68 32 01 64 3a 01 77 42 01 6e",
     ""},
    {"StatValueFixed32", EP "EndpointStat", "start_timestamp: 1 end_timestamp: 2 name: 'n' value: 1.5",
     "08 01 10 02 1a 01 6e 25 00 00 c0 3f", ""},
    {"ResponseEmpty", EP "EndpointReportResponse", "", "", "status"},
    {"ResponseJobChecked", EP "EndpointReportResponse", "status: StatusSuccess jobs { upload_file_job {} }",
     "08 00 12 02 12 00", "jobs[0].job_uuid, jobs[0].upload_file_job.upload_file_info"},

    // Jobs.
    {"JobOnlyUuid", EP "Job", "job_uuid: 'a'", "0a 01 61", ""},
    {"JobEmptyLogAndStatisticsJobs", EP "Job", "job_uuid: 'a' requested_log_job {} software_statistic_job {}",
     "0a 01 61 1a 00 22 00", ""},
    {"JobEmptyUploadJob", EP "Job", "job_uuid: 'a' upload_file_job {}", "0a 01 61 12 00",
     "upload_file_job.upload_file_info"},
    {"JobUploadAndCommand", EP "Job",
     "execute_command_job { command_source: CommandSourceLocal command_type: CommandTypeBatch "
     "send_output: false } upload_file_job { upload_file_info " FILE_TEXT " } job_uuid: 'a'",
     "0a 01 61 12 08 0a 06 " FILE_HEX " 32 06 08 01 20 03 28 00", ""},
    {"JobIocAndCommandChecked", EP "Job",
     "job_uuid: '' ioc_check_job { format: 'f' } execute_command_job { " LOCAL_EXT " {} }",
     "0a 00 2a 03 0a 01 66 32 03 c2 3e 00",
     "ioc_check_job.ioc, execute_command_job.command_source, execute_command_job.command_type, "
     "execute_command_job.send_output, execute_command_job." LOCAL_PATH ".file_path"},
    {"CommandJobComplete", EP "ExecuteCommandJob",
     "command_source: CommandSourceLocal command_type: CommandTypeBinary send_output: true",
     "08 01 20 01 28 01", ""},
    {"CommandJobPayloadAfterOwnFields", EP "ExecuteCommandJob",
     LOCAL_EXT " { file_path: 'x' } timeout: 0 args: '' args: 'a' cwd: '/' send_output: true "
               "command_type: CommandTypeRegistry command_source: CommandSourceLocal",
     "08 01 12 01 2f 1a 00 1a 01 61 20 04 28 01 30 00 c2 3e 03 0a 01 78", ""},
    {"CommandJobEmptyPayload", EP "ExecuteCommandJob",
     "command_source: CommandSourceLocal command_type: CommandTypeBinary send_output: true " LOCAL_EXT
     " {}",
     "08 01 20 01 28 01 c2 3e 00", LOCAL_PATH ".file_path"},
    {"ControlJobTerminateSet", EP "ControlJob", "job_uuid: 'j' request: RequestTerminateJob",
     "0a 01 6a 10 00", ""},
    {"ControlJobRequestNeverSet", EP "ControlJob", "job_uuid: 'j'", "0a 01 6a", "request"},
    {"LogJobLargestLimit", EP "RequestedLogJob", "limit: 18446744073709551615 messages_per_report: 0",
     "28 " TEN_FF " 30 00", ""},
    {"StatisticsJobAnyOctets", EP "SoftwareStatisticsJob", "scan_dir: '\\377' scan_dir: ''",
     "0a 01 ff 0a 00", ""},

    // Job results.
    {"JobResponseFinished", EP "JobResponse", "job_uuid: 'a' job_status: JobStatusFinished",
     "0a 01 61 10 02", ""},
    {"JobResponseRunningSet", EP "JobResponse", "job_uuid: 'a' job_status: JobStatusRunning",
     "0a 01 61 10 00", ""},
    {"JobResponseWithoutStatus", EP "JobResponse", "job_uuid: 'a'", "0a 01 61", "job_status"},
    {"JobResponseFailed", EP "JobResponse",
     "job_uuid: 'a' job_status: JobStatusFailed job_failure_response { error_code: 5 description: 'x' }",
     "0a 01 61 10 03 42 05 08 05 12 01 78", ""},
    {"JobResponseCommandBeforeFailure", EP "JobResponse",
     "job_uuid: 'a' job_status: JobStatusFailed job_failure_response { error_code: 1 } "
     "execute_command_response { exit_code: 2 }",
     "0a 01 61 10 03 3a 02 08 02 42 02 08 01", ""},
    {"JobResponseEmptyLogResult", EP "JobResponse",
     "job_uuid: 'a' job_status: JobStatusFinished log_response_job {}", "0a 01 61 10 02 22 00", ""},
    {"JobResponseLogLineWithoutLevel", EP "JobResponse",
     "job_uuid: 'a' job_status: JobStatusFinished log_response_job { log_messages { "
     "message_name: '' message: '' timestamp: 0 } }",
     "0a 01 61 10 02 22 08 0a 06 0a 00 12 00 20 00", "log_response_job.log_messages[0].level"},
    {"JobResponseEveryResultChecked", EP "JobResponse",
     "job_uuid: '' job_status: JobStatusRunning upload_file_job {} log_response_job {} "
     "software_statistics {} ioc_check_job {} execute_command_response {} job_failure_response {}",
     "0a 00 10 00 1a 00 22 00 2a 00 32 00 3a 00 42 00",
     "upload_file_job.upload_file_info, software_statistics.upload_file_info, ioc_check_job.ioc_uuid, "
     "ioc_check_job.check_result, execute_command_response.exit_code, job_failure_response.error_code"},
    {"CommandResponseNegativeExitCode", EP "ExecuteCommandResponse", "exit_code: -1", "08 " TEN_FF, ""},
    {"UploadFileInfoComplete", EP "UploadFileInfo",
     "file_info " FILE_TEXT " can_upload: false section_name: ''", "0a 06 " FILE_HEX " 18 00 22 00", ""},
    {"UploadFileInfoWithoutCanUpload", EP "UploadFileInfo", "file_info " FILE_TEXT " section_name: ''",
     "0a 06 " FILE_HEX " 22 00", "can_upload"},
    {"UploadResultWrapsFileInfo", EP "UploadFileJobResponse",
     "upload_file_info { file_info " FILE_TEXT " can_upload: false section_name: '' }",
     "0a 0c 0a 06 " FILE_HEX " 18 00 22 00", ""},
    {"UploadResultFileWithoutHash", EP "UploadFileJobResponse",
     "upload_file_info { file_info { md5_hash: '' } can_upload: true section_name: '' }",
     "0a 08 0a 02 0a 00 18 01 22 00", "upload_file_info.file_info.sha1_hash"},

    // IoC checks.
    {"RuleResultConfidenceHalf", EP "IOCRuleResult", "name: 'r' execution_result: true confidence: 0.5",
     "0a 01 72 10 01 1d 00 00 00 3f", ""},
    {"IocResponseNegativeError", EP "IOCCheckResponse", "ioc_uuid: 'i' check_result: false error: -1",
     "0a 01 69 10 00 28 " TEN_FF, ""},
    {"IocResponseNoRules", EP "IOCCheckResponse", "ioc_uuid: 'i' check_result: true", "0a 01 69 10 01",
     ""},
    {"IocResponseArgFourLevelsDown", EP "IOCCheckResponse",
     "ioc_uuid: '' check_result: true rules { name: '' execution_result: false confidence: 0 "
     "checks_made { name: '' type: '' checks_made { result: true error: '' args { name: 'n' } } } }",
     "0a 00 10 01 1a 1a 0a 00 10 00 1d 00 00 00 00 22 0f 0a 00 12 00 1a 09 08 01 12 00 1a 03 0a 01 6e",
     "rules[0].checks_made[0].checks_made[0].args[0].val"},
    {"CheckOutcomeEmptyError", EP "IOCCheckResultPair", "result: true error: ''", "08 01 12 00", ""},
    {"IocJobEmptyTexts", EP "IOCCheckJob", "format: '' ioc: ''", "0a 00 12 00", ""},
    {"IocJobWithoutIoc", EP "IOCCheckJob", "format: 'f'", "0a 01 66", "ioc"},

    // The manager's records.
    {"EndpointAlertHeuristic", EM "EndpointAlert",
     "endpoint_alert_id: 1 event_time: 2 detection_type: DetectionTypeHeuristic",
     "09 01 00 00 00 00 00 00 00 15 02 00 00 00 18 02", ""},
    {"RegisteredEventRequiredOnly", EM "RegisteredProcessEvent",
     "type: ProcessEventStartType event_id: 1 file_id: 2 event_time: 3",
     "08 01 11 01 00 00 00 00 00 00 00 19 02 00 00 00 00 00 00 00 25 03 00 00 00", ""},
    {"RegisteredEventOptionalTexts", EM "RegisteredProcessEvent",
     "sha1_hash: 's' md5_hash: 'm' key: 'k' event_time: 0 file_id: 0 event_id: 0 type: ProcessEventStartType",
     "08 01 11 00 00 00 00 00 00 00 00 19 00 00 00 00 00 00 00 00 25 00 00 00 00"
     " 2a 01 6b 32 01 6d 3a 01 73",
     ""},
    {"RegisteredEventEmpty", EM "RegisteredProcessEvent", "", "", "type, event_id, file_id, event_time"},
    {"ProcessEventWithoutTimestamp", EM "ProcessEvent", "event { type: BasicEventType } " PEVENT_REST_TEXT,
     "0a 02 08 01 " PEVENT_REST_HEX, "event.timestamp"},
    {"ProcessEventPayloadIncomplete", EM "ProcessEvent",
     "event { type: BasicEventType timestamp: 0 " START_EXT " { created_process {} } } " PEVENT_REST_TEXT,
     "0a 09 08 01 38 00 c2 3e 02 12 00 " PEVENT_REST_HEX, "event." START_PATH ".create_time"},
    {"ProcessEventAddressAndHostChecked", EM "ProcessEvent",
     "event { type: BasicEventType timestamp: 0 } key: '' public_ip_address { type: V4 } client_info {}",
     "0a 04 08 01 38 00 12 00 1a 02 08 04 22 00", "public_ip_address.address, client_info.hostname"},
    {"ManagerJobResponseWithoutLocalPath", EM "JobResponse",
     "job_response { job_uuid: 'a' job_status: JobStatusFinished } key: 'k' endpoint_uuid: 'e'",
     "0a 05 0a 01 61 10 02 12 01 6b 1a 01 65", ""},
    {"ManagerJobResponseInnerStatusAbsent", EM "JobResponse",
     "job_response { job_uuid: 'a' } key: 'k' endpoint_uuid: 'e' local_fpath: '/'",
     "0a 03 0a 01 61 12 01 6b 1a 01 65 22 01 2f", "job_response.job_status"},
    {"UploadedFileHashChecked", EM "UploadedFile",
     "local_fpath: '' file_info { md5_hash: '' } key: '' fpath_on_endpoint: ''",
     "0a 00 12 02 0a 00 1a 00 22 00", "file_info.sha1_hash"},
    {"UploadedFileEmpty", EM "UploadedFile", "", "", "local_fpath, file_info, key, fpath_on_endpoint"},

    // Endpoint alerts and their queue records.
    {"AlertEmpty", EU "Alert", "", "",
     "type, event_time, client_event_time, key, alert_uuid, public_ip_address, client_info"},
    {"AlertWithoutPayload", EU "Alert", ALERT_TEXT, ALERT_HEX, ""},
    {"AlertBothPayloadsInNumberOrder", EU "Alert",
     IRA_EXT " { " IRA_TEXT " } " PSA_EXT " { " PSA_TEXT " } " ALERT_TEXT,
     ALERT_HEX " c2 3e 0c " PSA_HEX " ca 3e 1a " IRA_HEX, ""},
    {"AlertPayloadOtherThanItsType", EU "Alert", ALERT_TEXT " " IRA_EXT " { " IRA_TEXT " }",
     ALERT_HEX " ca 3e 1a " IRA_HEX, ""},
    {"AlertPayloadWithoutScore", EU "Alert",
     ALERT_TEXT " " PSA_EXT " { image_file_info " FILE_TEXT " detection_type: DetectionTypeHeuristic }",
     ALERT_HEX " c2 3e 0a 1a 06 " FILE_HEX " 38 02", PSA_PATH ".score"},
    {"QueuedAlertPayloadWithoutScore", EU "MQAlert",
     "user_id: 1 access_key_id: 2 subkey_id: 3 timestamp: 4 alert { " ALERT_TEXT " " PSA_EXT
     " { image_file_info " FILE_TEXT " detection_type: DetectionTypeHeuristic } }",
     "08 01 10 02 18 03 25 04 00 00 00 2a 26 " ALERT_HEX " c2 3e 0a 1a 06 " FILE_HEX " 38 02",
     "alert." PSA_PATH ".score"},
    {"ProcessStartAlertNegativeNumbers", EU "ProcessStartAlert",
     "image_file_info " FILE_TEXT " score: -1 process_id: -1 detection_type: DetectionTypeOxhelm",
     "1a 06 " FILE_HEX " 20 " TEN_FF " 30 " TEN_FF " 38 01", ""},
    {"IocResultAlertToolWithoutVersion", EU "IocResultAlert",
     "ioc_uuid: '' ioc_source: '' ioc_matched: false check_time_start: 0 score: 1 "
     "integration_tool { vendor_name: 'v' tool_name: 't' }",
     "0a 00 12 00 18 00 2d 00 00 00 00 3a 06 0a 01 76 12 01 74 40 01", "integration_tool.tool_version"},
    {"IocResultAlertFileChecked", EU "IocResultAlert", IRA_TEXT " file_info { md5_hash: '' }",
     IRA_HEX " 52 02 0a 00", "file_info.sha1_hash"},
    {"StoredAlertEncoding", EU "MQStoredAlert",
     "user_id: 1 alert_id: 2 alert_type: ProcessStartAlertType event_time: 3", "08 01 10 02 18 02 20 03",
     ""},

    // IoC-check task.
    {"IocTaskEncoding", IOC_TASK, "user_id: 1 access_key_id: 2 utc_timestamp: 3 ioc_task_uuid: 'x'",
     "08 01 10 02 25 03 00 00 00 2a 01 78", ""},
    {"IocTaskSensorKey", IOC_TASK,
     "user_id: 1 access_key_id: 2 sensor_key_id: 9 utc_timestamp: 3 ioc_task_uuid: 'x'",
     "08 01 10 02 18 09 25 03 00 00 00 2a 01 78", ""},
    {"IocTaskWithoutUuid", IOC_TASK, "user_id: 1 access_key_id: 2 utc_timestamp: 3",
     "08 01 10 02 25 03 00 00 00", "ioc_task_uuid"},
};

// The first string of each case reads as its test name through CaseName(). gtest rejects duplicate
// parameter names within one instantiation, so these names must stay distinct.
INSTANTIATE_TEST_SUITE_P(EndpointRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each case gives the input hex, whether parsing must succeed, the expected text, the hex written
// back (nullptr where it equals the input), and the unset required paths. Parsing still succeeds
// when required fields are missing. A payload number arriving with the wrong wire type, such as c0
// 3e (field 1000 as a varint), stays an unknown field. Unknowns are written back after all known
// fields, in the order they arrived. A payload seen twice merges, the last scalar winning and
// repeated entries appending. A length running past its enclosing bytes fails the whole parse.
const DecodeCase kDecode[] = {
    // Payload extensions: registered numbers parse into payloads, the rest stays unknown.
    {"TraceEventStartPayloadParsed", EP "TraceEvent", "08 02 38 01 c2 3e 02 08 05", true,
     "type: ProcessStartEventType timestamp: 1 " START_EXT " { create_time: 5 }", nullptr, ""},
    {"TraceEventStartAsVarintStaysUnknown", EP "TraceEvent", "08 01 38 01 c0 3e 01", true,
     "type: BasicEventType timestamp: 1", nullptr, ""},
    {"TraceEventUnknownsWrittenAfterPayloads", EP "TraceEvent",
     "d2 3e 01 61 40 07 ca 3e 04 08 01 10 02 c2 3e 02 08 05 08 02 38 01", true,
     "type: ProcessStartEventType timestamp: 1 " START_EXT " { create_time: 5 } " STOP_EXT
     " { stopped_process_id: 1 exit_code: 2 }",
     "08 02 38 01 c2 3e 02 08 05 ca 3e 04 08 01 10 02 d2 3e 01 61 40 07", ""},
    {"TraceEventTwoStartRecordsMerge", EP "TraceEvent",
     "c2 3e 07 08 01 2a 03 0a 01 61 c2 3e 07 08 02 2a 03 0a 01 62 08 02 38 00", true,
     "type: ProcessStartEventType timestamp: 0 " START_EXT
     " { create_time: 2 shared_libary_file_info { md5_hash: 'a' } shared_libary_file_info { md5_hash: 'b' } }",
     "08 02 38 00 c2 3e 0c 08 02 2a 03 0a 01 61 2a 03 0a 01 62",
     START_PATH ".shared_libary_file_info[0].sha1_hash, " START_PATH
     ".shared_libary_file_info[1].sha1_hash"},
    {"TraceEventPayloadLengthBeyondInput", EP "TraceEvent", "08 01 38 01 c2 3e 03 08 01", false, "",
     nullptr, ""},
    {"TraceEventPayloadTruncatedInside", EP "TraceEvent", "08 01 38 01 c2 3e 01 08", false, "", nullptr,
     ""},
    {"ReportStopPayloadWithoutExitCode", EP "EndpointReport", "0a 00 12 00 22 09 08 03 38 00 ca 3e 02 08 01",
     true,
     "client_uuid: '' net_token: '' trace_events { type: ProcessStopEventType timestamp: 0 " STOP_EXT
     " { stopped_process_id: 1 } }",
     nullptr, "trace_events[0]." STOP_PATH ".exit_code"},
    {"CommandJobUnknownsAfterPayload", EP "ExecuteCommandJob",
     "c0 3e 01 ca 3e 00 3a 00 c2 3e 03 0a 01 78 08 01 20 01 28 01", true,
     "command_source: CommandSourceLocal command_type: CommandTypeBinary send_output: true " LOCAL_EXT
     " { file_path: 'x' }",
     "08 01 20 01 28 01 c2 3e 03 0a 01 78 c0 3e 01 ca 3e 00 3a 00", ""},
    {"CommandJobPayloadsMerge", EP "ExecuteCommandJob", "c2 3e 03 0a 01 78 c2 3e 03 0a 01 79", true,
     LOCAL_EXT " { file_path: 'y' }", "c2 3e 03 0a 01 79", "command_source, command_type, send_output"},
    {"AlertPayloadAsVarintStaysUnknown", EU "Alert", ALERT_HEX " c0 3e 01", true, ALERT_TEXT, nullptr, ""},
    {"AlertUndeclaredNumbersAfterPayloads", EU "Alert",
     ALERT_HEX " d2 3e 01 61 d0 3e 05 c2 3e 0c " PSA_HEX, true,
     ALERT_TEXT " " PSA_EXT " { " PSA_TEXT " }", ALERT_HEX " c2 3e 0c " PSA_HEX " d2 3e 01 61 d0 3e 05",
     ""},
    {"QueuedAlertPayloadMalformed", EU "MQAlert", "08 01 2a 1d " ALERT_HEX " c2 3e 01 30", false, "",
     nullptr, ""},
    {"ProcessEventPayloadParsedInside", EM "ProcessEvent", "0a 07 08 02 38 01 c2 3e 00 " PEVENT_REST_HEX,
     true,
     "event { type: ProcessStartEventType timestamp: 1 " START_EXT " {} } " PEVENT_REST_TEXT, nullptr,
     "event." START_PATH ".create_time"},

    // Closed enums: an undeclared number is kept as an unknown field and the field stays unset.
    {"TraceEventTypeZero", EP "TraceEvent", "08 00 38 01", true, "timestamp: 1", "38 01 08 00", "type"},
    {"TraceEventTypeFour", EP "TraceEvent", "08 04 38 01", true, "timestamp: 1", "38 01 08 04", "type"},
    {"WindowsLevelSix", EP "WindowsTraceEvent", "30 06", true, "", nullptr,
     "activity_id, classic_provider, event_name, level, provider_guid, provider_name, task, task_name"},
    {"ResponseStatusFive", EP "EndpointReportResponse", "08 05 12 03 0a 01 61", true,
     "jobs { job_uuid: 'a' }", "12 03 0a 01 61 08 05", "status"},
    {"CommandTypeFive", EP "ExecuteCommandJob", "08 01 20 05 28 01", true,
     "command_source: CommandSourceLocal send_output: true", "08 01 28 01 20 05", "command_type"},
    {"CommandSourceNegative", EP "ExecuteCommandJob", "08 " TEN_FF " 20 01 28 01", true,
     "command_type: CommandTypeBinary send_output: true", "20 01 28 01 08 " TEN_FF, "command_source"},
    {"ControlRequestTwo", EP "ControlJob", "0a 01 6a 10 02", true, "job_uuid: 'j'", nullptr, "request"},
    {"JobStatusFour", EP "JobResponse", "0a 01 61 10 04 3a 02 08 00", true,
     "job_uuid: 'a' execute_command_response { exit_code: 0 }", "0a 01 61 3a 02 08 00 10 04",
     "job_status"},
    {"LogLevelZero", EP "EndpointLogMessage", "0a 00 12 00 18 00 20 00", true,
     "message_name: '' message: '' timestamp: 0", "0a 00 12 00 20 00 18 00", "level"},
    {"RegisteredEventTypeTwo", EM "RegisteredProcessEvent", "08 02", true, "", nullptr,
     "type, event_id, file_id, event_time"},
    {"EndpointAlertDetectionZero", EM "EndpointAlert", "09 01 00 00 00 00 00 00 00 15 02 00 00 00 18 00",
     true, "endpoint_alert_id: 1 event_time: 2", nullptr, "detection_type"},
    {"AlertTypeZero", EU "Alert", "08 00 " ALERT_REST_HEX, true, ALERT_REST_TEXT, ALERT_REST_HEX " 08 00",
     "type"},
    {"AlertTypeFour", EU "Alert", "08 04 " ALERT_REST_HEX, true, ALERT_REST_TEXT, ALERT_REST_HEX " 08 04",
     "type"},
    {"StoredAlertTypeFour", EU "MQStoredAlert", "08 01 10 02 18 04 20 03", true,
     "user_id: 1 alert_id: 2 event_time: 3", "08 01 10 02 20 03 18 04", "alert_type"},
    {"ProcessStartAlertDetectionThree", EU "ProcessStartAlert", "1a 06 " FILE_HEX " 30 05 38 03", true,
     "image_file_info " FILE_TEXT " score: 5", nullptr, "detection_type"},

    // Known numbers in another wire type, and the forms numbers arrive in.
    {"ClientInfoFieldFourKept", EP "ClientInfo", "22 01 78 2a 03 0a 01 68 42 01 6e", true,
     "hostname { hostname: 'h' } netbios_name: 'n'", "2a 03 0a 01 68 42 01 6e 22 01 78", ""},
    {"ManagerJobResponseAsVarint", EM "JobResponse", "08 01 12 01 6b 1a 01 65", true,
     "key: 'k' endpoint_uuid: 'e'", "12 01 6b 1a 01 65 08 01", "job_response"},
    {"ConfidenceAsVarint", EP "IOCRuleResult", "0a 00 10 00 18 01", true, "name: '' execution_result: false",
     nullptr, "confidence"},
    {"IocTaskTimestampAsVarint", IOC_TASK, "08 01 10 02 20 03 2a 01 78", true,
     "user_id: 1 access_key_id: 2 ioc_task_uuid: 'x'", "08 01 10 02 2a 01 78 20 03", "utc_timestamp"},
    {"IocTaskFieldsOutOfOrder", IOC_TASK, "2a 01 78 25 03 00 00 00 10 02 08 01", true,
     "user_id: 1 access_key_id: 2 utc_timestamp: 3 ioc_task_uuid: 'x'",
     "08 01 10 02 25 03 00 00 00 2a 01 78", ""},
    {"ConfidenceOneFromWire", EP "IOCRuleResult", "0a 00 10 00 1d 00 00 80 3f", true,
     "name: '' execution_result: false confidence: 1", nullptr, ""},
    {"ExitCodeFiveByteForm", EP "ExecuteCommandResponse", "08 ff ff ff ff 0f", true, "exit_code: -1",
     "08 " TEN_FF, ""},
    {"CheckResultTwoReadsTrue", EP "IOCCheckResponse", "0a 00 10 02", true,
     "ioc_uuid: '' check_result: true", "0a 00 10 01", ""},
    {"IocMatchedTwoReadsTrue", EU "IocResultAlert",
     "0a 01 69 12 01 73 18 02 2d 01 00 00 00 3a 09 0a 01 76 12 01 74 1a 01 31 40 00", true, IRA_TEXT,
     IRA_HEX, ""},
    {"StatisticsResultFromUploadResultBytes", EP "SoftwareStatisticsResponse",
     "0a 0c 0a 06 " FILE_HEX " 18 00 22 00", true,
     "upload_file_info { file_info " FILE_TEXT " can_upload: false section_name: '' }", nullptr, ""},
};

// In the closed-enum cases, an undeclared value moves into the unknown fields and is therefore
// written after the known ones. TraceEventTypeZero reads 08 00 38 01, writes back 38 01 08 00, and
// reports type unset. Among number forms, a five-byte -1 for an int32 is written back in ten
// bytes, and a bool varint of 2 reads true and is written back as 01.
INSTANTIATE_TEST_SUITE_P(EndpointRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Every enum field here is required and states no default: unset, it reads
// its enum's first declared value.
const DefaultCase kDefaults[] = {
    {"TraceEventType", EP "TraceEvent", "type", "BasicEventType", false},
    {"WindowsLevel", EP "WindowsTraceEvent", "level", "Always", false},
    {"ResponseStatus", EP "EndpointReportResponse", "status", "StatusSuccess", false},
    {"JobStatus", EP "JobResponse", "job_status", "JobStatusRunning", false},
    {"LogLevel", EP "EndpointLogMessage", "level", "Error", false},
    {"CommandSource", EP "ExecuteCommandJob", "command_source", "CommandSourceLocal", false},
    {"CommandType", EP "ExecuteCommandJob", "command_type", "CommandTypeBinary", false},
    {"ControlRequest", EP "ControlJob", "request", "RequestTerminateJob", false},
    {"RegisteredEventType", EM "RegisteredProcessEvent", "type", "ProcessEventStartType", false},
    {"EndpointAlertDetection", EM "EndpointAlert", "detection_type", "DetectionTypeOxhelm", false},
    {"AlertType", EU "Alert", "type", "BasicEventType", false},
    {"ProcessStartAlertDetection", EU "ProcessStartAlert", "detection_type", "DetectionTypeOxhelm", false},
    {"StoredAlertType", EU "MQStoredAlert", "alert_type", "BasicEventType", false},
};

// The first declared value need not be number zero. JobStatusRunning, StatusSuccess and
// RequestTerminateJob encode as 00 above, while BasicEventType encodes as 01 and Error is nonzero,
// since TraceEventTypeZero and LogLevelZero find 0 undeclared.
INSTANTIATE_TEST_SUITE_P(EndpointRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Each case gives a destination in text, a source merged into it, and the expected result.
// Singular fields take the source value (client_uuid becomes 'b') and repeated fields append
// source entries after the destination's. Nested messages and payload extensions merge field by
// field, and a payload missing from the destination is created by the merge.
const MergeCase kMerges[] = {
    {"TraceEventStopIntoStart", EP "TraceEvent",
     "type: ProcessStartEventType timestamp: 1 " START_EXT " { create_time: 1 }",
     STOP_EXT " { stopped_process_id: 2 exit_code: 3 }",
     "type: ProcessStartEventType timestamp: 1 " START_EXT " { create_time: 1 } " STOP_EXT
     " { stopped_process_id: 2 exit_code: 3 }"},
    {"TraceEventStartPayloadsMerge", EP "TraceEvent",
     START_EXT " { create_time: 1 shared_libary_file_info { md5_hash: 'a' } }",
     START_EXT " { create_time: 2 created_process { user_name: 'u' } shared_libary_file_info { md5_hash: 'b' } }",
     START_EXT " { create_time: 2 created_process { user_name: 'u' } shared_libary_file_info { md5_hash: 'a' } "
               "shared_libary_file_info { md5_hash: 'b' } }"},
    {"CommandJobArgsAppendedPayloadMerged", EP "ExecuteCommandJob", "args: '' args: 'a' " LOCAL_EXT " {}",
     "args: 'b' timeout: 3 " LOCAL_EXT " { file_path: 'x' }",
     "args: '' args: 'a' args: 'b' timeout: 3 " LOCAL_EXT " { file_path: 'x' }"},
    {"AlertIocResultIntoProcessStart", EU "Alert", PSA_EXT " { score: 1 }", IRA_EXT " { score: 2 } key: 'k'",
     "key: 'k' " PSA_EXT " { score: 1 } " IRA_EXT " { score: 2 }"},
    {"AlertProcessStartPayloadsMerge", EU "Alert", PSA_EXT " { score: 1 task_uuid: 't' }",
     PSA_EXT " { score: 2 process_id: 4 }", PSA_EXT " { score: 2 task_uuid: 't' process_id: 4 }"},
    {"ReportListsAppendedClientMerged", EP "EndpointReport",
     "client_uuid: 'a' stats { name: 'x' } client_info { workgroup: 'w' }",
     "client_uuid: 'b' stats { name: 'y' } trace_events { timestamp: 1 } client_info { netbios_name: 'n' }",
     "client_uuid: 'b' stats { name: 'x' } stats { name: 'y' } trace_events { timestamp: 1 } "
     "client_info { workgroup: 'w' netbios_name: 'n' }"},
    {"ManagerJobResponseCreatesInner", EM "JobResponse", "local_fpath: 'a'",
     "job_response { job_uuid: 'j' } local_fpath: 'b'", "job_response { job_uuid: 'j' } local_fpath: 'b'"},
};

// ManagerJobResponseCreatesInner shows that the same creation applies to an ordinary message
// field: the destination had no job_response, and the result holds the source's.
INSTANTIATE_TEST_SUITE_P(EndpointRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

namespace ep = appliance_protocol::zqprotobuf::endpoint;
namespace eu = appliance_protocol::zqprotobuf::endpoint_upload;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::util::MessageDifferencer;

// Each row gives the extension's full name, the record it extends, its field number and the
// payload type it carries. The number 1000 repeats across TraceEvent, ExecuteCommandJob and Alert
// because an extension number need be unique only within the type it extends.
const ExtensionCase kExtensions[] = {
    {"ProcessStart", EP "ProcessStartEvent.trace_event", EP "TraceEvent", 1000, EP "ProcessStartEvent"},
    {"ProcessStop", EP "ProcessStopEvent.trace_event", EP "TraceEvent", 1001, EP "ProcessStopEvent"},
    {"LocalCommand", EP "ExecuteLocalCommandJob.execute_command_job", EP "ExecuteCommandJob", 1000,
     EP "ExecuteLocalCommandJob"},
    {"ProcessStartAlert", EU "ProcessStartAlert.alert", EU "Alert", 1000, EU "ProcessStartAlert"},
    {"IocResultAlert", EU "IocResultAlert.alert", EU "Alert", 1001, EU "IocResultAlert"},
};

INSTANTIATE_TEST_SUITE_P(Endpoint, ExtensionTest, ::testing::ValuesIn(kExtensions), CaseName());

// The generated identifiers must carry the same numbers as the rows above. Every hex case here
// spells these numbers out as the tags c2 3e and ca 3e, so a change of number would break all of
// them.
TEST(EndpointExtensions, GeneratedIdentifiersCarryTheNumbers) {
  EXPECT_EQ(ep::ProcessStartEvent::trace_event.number(), 1000);
  EXPECT_EQ(ep::ProcessStopEvent::trace_event.number(), 1001);
  EXPECT_EQ(ep::ExecuteLocalCommandJob::execute_command_job.number(), 1000);
  EXPECT_EQ(eu::ProcessStartAlert::alert.number(), 1000);
  EXPECT_EQ(eu::IocResultAlert::alert.number(), 1001);
}

// Takes a payload from absent, to present but incomplete, to complete, and then through a
// serialize-and-parse round trip.
TEST(EndpointExtensions, MutableAccessCreatesAPayloadThatMustBeComplete) {
  ep::TraceEvent event;
  event.set_type(ep::TraceEvent::ProcessStartEventType);
  event.set_timestamp(1);
  EXPECT_TRUE(event.IsInitialized());
  // The event is complete while it has no payload, because payloads are optional extensions.
  EXPECT_FALSE(event.HasExtension(ep::ProcessStartEvent::trace_event));
  // GetExtension on an absent payload returns an empty default without making it present, so
  // HasExtension stays false after this call.
  EXPECT_FALSE(event.GetExtension(ep::ProcessStartEvent::trace_event).has_create_time());

  // MutableExtension creates the payload and marks it present, so the event now also needs the
  // payload's required create_time.
  ep::ProcessStartEvent* start = event.MutableExtension(ep::ProcessStartEvent::trace_event);
  EXPECT_TRUE(event.HasExtension(ep::ProcessStartEvent::trace_event));
  EXPECT_FALSE(event.IsInitialized());
  // Any value completes the payload. A negative one also checks that an int64 sign survives the
  // round trip below.
  start->set_create_time(-5);
  EXPECT_TRUE(event.IsInitialized());

  ep::TraceEvent parsed;
  // SerializeAsString requires every required field to be set, which is why create_time is filled
  // in before this point.
  ASSERT_TRUE(parsed.ParseFromString(event.SerializeAsString()));
  EXPECT_EQ(parsed.GetExtension(ep::ProcessStartEvent::trace_event).create_time(), -5);
  // Only the payload that was written comes back; the stop payload at 1001 remains absent after
  // parsing.
  EXPECT_FALSE(parsed.HasExtension(ep::ProcessStopEvent::trace_event));
}

// Clear drops the payloads: none is present or written afterwards, and a
// payload reached again through mutable access starts empty.
TEST(EndpointExtensions, ClearDropsPayloads) {
  // Each case names a type and a text record that carries its own fields together with the
  // payloads kExtensions lists for that type.
  const struct {
    const char* type;
    const char* text;
  } cases[] = {
      {EP "TraceEvent", "type: ProcessStopEventType timestamp: 1 " START_EXT " { create_time: 1 } " STOP_EXT
                        " { stopped_process_id: 1 exit_code: 0 }"},
      {EP "ExecuteCommandJob", "send_output: true args: 'a' " LOCAL_EXT " { file_path: 'x' }"},
      {EU "Alert", ALERT_TEXT " " PSA_EXT " { " PSA_TEXT " } " IRA_EXT " { " IRA_TEXT " }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // ASSERT_NE ends the whole test on failure, so a text that fails to parse skips every later
    // case as well.
    auto message = FromText(c.type, c.text);
    ASSERT_NE(message, nullptr);
    message->Clear();
    std::vector<const FieldDescriptor*> present;
    message->GetReflection()->ListFields(*message, &present);
    // ListFields reports extensions along with ordinary fields, so an empty list means no payload
    // survived Clear.
    EXPECT_TRUE(present.empty());
    EXPECT_EQ(message->ByteSizeLong(), 0u);
    // SerializePartialAsString is needed here because the cleared record lacks its required
    // fields, which SerializeAsString insists on.
    EXPECT_EQ(message->SerializePartialAsString(), "");

    std::vector<const FieldDescriptor*> extensions;
    // The generated pool lists the extensions linked into this binary for the type. The ASSERT
    // keeps the loop from passing without checking anything if none is registered.
    DescriptorPool::generated_pool()->FindAllExtensions(message->GetDescriptor(), &extensions);
    ASSERT_FALSE(extensions.empty());
    for (const FieldDescriptor* ext : extensions) {
      // Each payload must read absent right after Clear. This is checked before MutableMessage
      // below marks it present again.
      EXPECT_FALSE(message->GetReflection()->HasField(*message, ext)) << ext->full_name();
      // MutableMessage recreates the payload, and it must come back empty, so Clear left no old
      // contents to reappear. It also leaves message non-empty once the loop is done.
      auto* payload = message->GetReflection()->MutableMessage(message.get(), ext);
      EXPECT_EQ(payload->ByteSizeLong(), 0u) << ext->full_name();
    }
  }
  // The own enum field is back to its first value.
  eu::Alert alert;
  alert.set_type(eu::Alert::IocResultAlertType);
  alert.MutableExtension(eu::IocResultAlert::alert)->set_score(1);
  alert.Clear();
  // type() reads the first declared value while has_type() is false, so only has_type() tells an
  // unset type apart from a stored BasicEventType.
  EXPECT_EQ(alert.type(), eu::Alert::BasicEventType);
  EXPECT_FALSE(alert.has_type());
}

TEST(EndpointExtensions, CopiesOwnTheirPayloads) {
  auto source = FromText(EU "Alert", ALERT_TEXT " " PSA_EXT " { " PSA_TEXT " }");
  ASSERT_NE(source, nullptr);
  // The cast assumes FromText builds the generated eu::Alert class for this name rather than a
  // dynamic message of the same type.
  const auto& alert = static_cast<const eu::Alert&>(*source);
  // The copy holds its own payloads. Changing one and adding another in copy leaves alert
  // untouched, with its score still the 5 from PSA_TEXT.
  eu::Alert copy(alert);
  copy.MutableExtension(eu::ProcessStartAlert::alert)->set_score(9);
  copy.MutableExtension(eu::IocResultAlert::alert)->set_score(1);
  EXPECT_EQ(alert.GetExtension(eu::ProcessStartAlert::alert).score(), 5);
  EXPECT_FALSE(alert.HasExtension(eu::IocResultAlert::alert));

  // Swap exchanges the payloads with the fields.
  eu::Alert other;
  // Swapping with an empty record moves the own fields and the payloads together: copy ends empty,
  // and other holds score 9 and the ProcessStartAlertType from ALERT_TEXT.
  other.Swap(&copy);
  EXPECT_FALSE(copy.HasExtension(eu::ProcessStartAlert::alert));
  EXPECT_EQ(other.GetExtension(eu::ProcessStartAlert::alert).score(), 9);
  EXPECT_EQ(other.type(), eu::Alert::ProcessStartAlertType);
}

TEST(EndpointExtensions, ReleaseAndHandOverMoveOwnership) {
  ep::ExecuteCommandJob job;
  // The local-command payload is the only extension that kExtensions lists for ExecuteCommandJob.
  job.MutableExtension(ep::ExecuteLocalCommandJob::execute_command_job)->set_file_path("x");
  // ReleaseExtension detaches the payload from job and hands the heap object to the caller, who
  // owns it until it is passed on.
  ep::ExecuteLocalCommandJob* payload =
      job.ReleaseExtension(ep::ExecuteLocalCommandJob::execute_command_job);
  ASSERT_NE(payload, nullptr);
  EXPECT_FALSE(job.HasExtension(ep::ExecuteLocalCommandJob::execute_command_job));
  EXPECT_EQ(payload->file_path(), "x");

  ep::Job holder;
  holder.set_job_uuid("j");
  // SetAllocatedExtension takes ownership of payload, so this test never deletes it; holder frees
  // it when holder is destroyed.
  holder.mutable_execute_command_job()->SetAllocatedExtension(
      ep::ExecuteLocalCommandJob::execute_command_job, payload);
  // The expected bytes are job_uuid (0a 01 6a), then execute_command_job (tag 32, field 6) of
  // length 6 holding c2 3e 03 0a 01 78. A partial serialize is needed because the command job
  // lacks its three required fields. Both sides pass through ToHex so a mismatch prints readable
  // hex.
  EXPECT_EQ(ToHex(holder.SerializePartialAsString()), ToHex(FromHex("0a 01 6a 32 06 c2 3e 03 0a 01 78")));
}

// A confidence value's bit pattern passes through unchanged, NaN included.
TEST(EndpointRecordValues, ConfidenceBitPatternKept) {
  // name (0a 00) and execution_result (10 00) come first, so the four fixed32 bytes after tag 1d
  // start at offset 5.
  const std::string wire = FromHex("0a 00 10 00 1d 01 00 c0 7f");
  ep::IOCRuleResult rule;
  ASSERT_TRUE(rule.ParseFromString(wire));
  const float confidence = rule.confidence();
  // memcmp compares the bits directly, because a NaN never compares equal to itself with ==.
  EXPECT_EQ(std::memcmp(&confidence, wire.data() + 5, sizeof confidence), 0);
  // Writing the record back must reproduce the same four bytes, so the NaN is stored exactly as
  // received.
  EXPECT_EQ(ToHex(rule.SerializeAsString()), ToHex(wire));
}

// Two message types share the short name JobResponse; the manager's wraps the endpoint's.
TEST(EndpointRecordValues, TwoJobResponseTypes) {
  // The two types share the short name JobResponse but sit in different packages, so their
  // descriptors are distinct objects.
  const auto* outer = appliance_protocol::zqprotobuf::endpoint_manager::JobResponse::descriptor();
  const auto* inner = ep::JobResponse::descriptor();
  EXPECT_NE(outer, inner);
  // The manager's job_response field is typed by the endpoint's descriptor, so its bytes form an
  // endpoint JobResponse, as the ManagerJobResponseWithoutLocalPath case encodes them.
  EXPECT_EQ(outer->FindFieldByName("job_response")->message_type(), inner);
  EXPECT_EQ(outer->full_name(), EM "JobResponse");
  EXPECT_EQ(inner->full_name(), EP "JobResponse");
}

}  // namespace
}  // namespace wire_cases
