// Encodings, required fields, defaults, closed enums, oneofs, extensions,
// packed input and malformed input for the records of the file and URL
// analysis services: the file prefilter, the URL daemon, the URL fetcher's
// envelope and payloads, the JavaScript daemon, the analysis pipeline, and the
// backend's records of an analysis task (completion, reprocessing, knowledge-
// base matches, history, completion registration).
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Each prefix ends in a dot, so PREFILTER "Request" pastes into the full type name a row looks up;
// the same holds for the six prefixes below.
#define PREFILTER "appliance_protocol.zqprotobuf.prefilter."
// In the daemon's rows its command values appear bare, as in cmd: Status, which is written 08 04
// (field 1, value 4).
#define URLD "appliance_protocol.zqprotobuf.zqurld."
// Message and the three payload types live here; their extensions 1000, 1001 and 1002 appear on
// the wire as the two-byte tags c2 3e, ca 3e and d2 3e, each number << 3 | 2.
#define FETCHER "appliance_protocol.zqprotobuf.zqurl_fetcher."
// JsData's ports are fixed32, so a value above 65535 such as 70000 is written as it is, 15 70 11
// 01 00.
#define JSD "appliance_protocol.zqprotobuf.jsd."
// The pipeline's doubles, such as AnalysisId's first_queued_timestamp, are fixed64: tag 11 is
// field 2 with wire type 1, followed by eight little-endian bytes.
#define SDK "appliance_protocol.sensor.analyst_sdk."
// AnalysisCompleted's task_uuid stays required even when analysis_task_metadata carries one, as
// PostCompletedDeprecatedTaskUuidStillRequired shows.
#define POST "appliance_protocol.zqprotobuf.postprocessing."
// KnwoledgebaseAnalysisIocMatchInstance keeps that spelling as the name it is looked up by.
#define KB "appliance_protocol.zqprotobuf.knowledgebase_alerting."
// A whole type name rather than a prefix, used alone in the type column; its four required fields
// appear in HistoryTimestampAsVarint in field order.
#define HISTORY "appliance_protocol.zqprotobuf.analysis_history.AnalysisHistory"
// Also a whole type name; its five required fields, subkey_id last as field 5 with tag 28, are
// what RegisterEmpty reports.
#define REGISTER "appliance_protocol.zqprotobuf.register_completion_request.MQRegisterCompletionRequest"

// The fetcher's payload extensions as text format names them.
#define EXT_REQUEST "[" FETCHER "FetchRequest.message]"
// Square brackets make text format read the name as an extension; without them it would be taken
// as a field of Message.
#define EXT_RESPONSE "[" FETCHER "FetchResponse.message]"
#define EXT_COMMAND "[" FETCHER "DaemonCommand.message]"

// The address 10.0.0.1 as a backend address record (8 bytes).
#define ADDR_TEXT "{ type: V4 address: '\\n\\000\\000\\001' }"
// Field 1, varint 4, is the V4 type; field 2 has length 4 and holds the address bytes, the text's
// \n being byte 0a.
#define ADDR_HEX "08 04 12 04 0a 00 00 01"
// A JavaScript file record with its eight required fields (39 bytes).
#define JS_TEXT                                                                          \
  "src_ip " ADDR_TEXT " src_port: 80 dst_ip " ADDR_TEXT " dst_port: 443 normalized_uri: '/' " \
  "file_content: '' request_headers_content: '' response_headers_content: ''"
// src_ip as field 1 of length 8 (0a 08), src_port 80 as fixed32 field 2 (15 50 00 00 00), dst_ip
// as field 3, dst_port 443 = 0x1bb as fixed32 field 4 (25 bb 01 00 00), and normalized_uri '/' as
// field 5: 10 + 5 + 10 + 5 + 3 = 33 bytes.
#define JS_HEAD_HEX "0a 08 " ADDR_HEX " 15 50 00 00 00 1a 08 " ADDR_HEX " 25 bb 01 00 00 2a 01 2f"
// The three empty contents as fields 6, 7 and 8, each a tag and a zero length: 33 + 6 = 39 bytes.
#define JS_HEX JS_HEAD_HEX " 32 00 3a 00 42 00"

// An analysis identity: uuid "a", first queued at 1.5 (12 bytes).
#define AID_TEXT "{ submission_uuid: 'a' first_queued_timestamp: 1.5 }"
// uuid 'a' as field 1, then tag 11 and 1.5 as a little-endian double: 3 + 1 + 8 = 12 bytes.
#define AID_HEX "0a 01 61 11 00 00 00 00 00 00 f8 3f"
// A URL subject (7 bytes) and the smallest initialised pipeline request.
#define SUBJECT_TEXT "{ analysis_subject_type: AnalysisSubjectType_URL url_analysis_subject { url: 'u' } }"
// Subject type 2 as field 1, then field 3 of length 3 holding url 'u' as its own field 1.
#define SUBJECT_HEX "08 02 1a 03 0a 01 75"
// client_id and analysis_subject are the two fields SdkRequestOnlyEmptyComponent reports missing,
// so a request needs nothing more to be initialised.
#define SDK_REQUEST_TEXT "client_id: 'x' analysis_subject " SUBJECT_TEXT
// client_id 'x' (0a 01 78), then the subject as field 4 of length 7 (22 07): 12 bytes.
#define SDK_REQUEST_HEX "0a 01 78 22 07 " SUBJECT_HEX

// The smallest initialised completion record, reprocessing command and match.
#define COMPLETED_TEXT "user_id: 1 task_uuid: 't' score: 90"
// user_id 1, task_uuid 't' as field 2, and score 90 as field 3, which as 0x5a fits one varint
// byte.
#define COMPLETED_HEX "08 01 12 01 74 18 5a"
// Dropping the timestamp makes PostReprocessWithoutTimestamp report utc_timestamp_published as
// missing.
#define REPROCESS_TEXT "user_id: 1 utc_timestamp_published: 1"
// user_id 1, then tag 15: utc_timestamp_published is fixed32 field 2, four bytes.
#define REPROCESS_HEX "08 01 15 01 00 00 00"
// These five fields are the ones KbMatchEmpty lists as required.
#define MATCH_TEXT "user_id: 1 rule_uuid: 'r' task_uuid: 't' submission_timestamp: 1 utc_timestamp: 2"
// user_id, rule_uuid 'r' and task_uuid 't' as fields 1 to 3, then tag 3d (field 7, fixed32) for
// submission_timestamp 1 and tag 45 (field 8, fixed32) for utc_timestamp 2.
#define MATCH_HEX "08 01 12 01 72 1a 01 74 3d 01 00 00 00 45 02 00 00 00"
// JsData's eight required fields in field order, the list JsDataEmpty expects from an empty
// record.
#define JS_MISSING \
  "src_ip, src_port, dst_ip, dst_port, normalized_uri, file_content, request_headers_content, " \
  "response_headers_content"

// Each row gives a case name, a message type's full name, a text-format value, the bytes it should
// serialise to and the required fields expected missing, empty when the value is initialised.
// Expected bytes follow field-number order whatever order the text uses, as
// PrefilterResponseEveryField shows. Byte 08 is field 1 as a varint (1 << 3 | 0); 85 01 is the
// varint 133, field 16 as fixed32 (16 << 3 | 5), since tags of 128 and above need two bytes. Rows
// ending in Empty list every required field of their type.
const EncodeCase kEncode[] = {
    // File prefilter.
    {"PrefilterRequestEmpty", PREFILTER "Request", "", "", ""},
    {"PrefilterRequestQueryEncoding", PREFILTER "Request", "query_request { uuid: 'a' }",
     "12 03 0a 01 61", ""},
    {"PrefilterRequestAnalysisEncoding", PREFILTER "Request",
     "analysis_request { path: '/f' submit: true }", "0a 06 0a 02 2f 66 10 01", ""},
    {"PrefilterRequestAnalysisWithoutSubmit", PREFILTER "Request", "analysis_request { path: '/f' }",
     "0a 04 0a 02 2f 66", "analysis_request.submit"},
    {"PrefilterRequestEmptyQueryChecked", PREFILTER "Request", "query_request {}", "12 00",
     "query_request.uuid"},
    {"PrefilterAnalysisEmptyOriginInfo", PREFILTER "AnalysisRequest",
     "origin_info {} submit: false path: ''", "0a 00 10 00 1a 00", ""},
    {"PrefilterResponseEmpty", PREFILTER "Response", "", "", "status"},
    {"PrefilterResponseScoreMinusOne", PREFILTER "Response", "status: DONE score: -1", "08 04 30 01", ""},
    {"PrefilterResponseScoreMinusTwo", PREFILTER "Response", "status: DONE score: -2", "08 04 30 03", ""},
    {"PrefilterResponseTs", PREFILTER "Response", "status: NEW ts: 1", "08 05 25 01 00 00 00", ""},
    {"PrefilterResponseEveryField", PREFILTER "Response",
     "hash_sha256: '6' hash_md5: '5' task_uuid: 't' score: 2 zqfiletype: 'z' ts: 2 msg: 'm' uuid: 'u' "
     "status: PENDING",
     "08 02 12 01 75 1a 01 6d 25 02 00 00 00 2a 01 7a 30 04 3a 01 74 42 01 35 4a 01 36", ""},
    {"PrefilterResponseErrorWritten", PREFILTER "Response", "status: ERROR", "08 01", ""},
    {"PrefilterOriginTsTwoByteTag", PREFILTER "OriginInfo", "ts: 1", "85 01 01 00 00 00", ""},
    {"PrefilterOriginFileState", PREFILTER "OriginInfo", "file_state: STATE_CLOSED", "90 01 04", ""},
    {"PrefilterOriginServerPort", PREFILTER "OriginInfo", "server_port: 80", "1d 50 00 00 00", ""},
    {"PrefilterOriginBlockAction", PREFILTER "OriginInfo", "block_action { in_cache: true }",
     "8a 01 02 08 01", ""},
    {"PrefilterOriginEveryField", PREFILTER "OriginInfo",
     "file_state: STATE_ERROR block_action {} ts: 3 delete_after_analysis: false password: 'w' "
     "download_request: 'g' download_referer: 'r' download_agent: 'a' download_path: 'q' "
     "download_host: 'h' content_type: 't' is_download: true protocol: 'p' client_port: 2 "
     "client_ip: 'c' server_port: 1 server_ip: 's' filename: 'f'",
     "0a 01 66 12 01 73 1d 01 00 00 00 22 01 63 2d 02 00 00 00 32 01 70 38 01 42 01 74 4a 01 68"
     " 52 01 71 5a 01 61 62 01 72 6a 01 67 72 01 77 78 00 85 01 03 00 00 00 8a 01 00 90 01 02",
     ""},
    {"PrefilterSubmissionEncoding", PREFILTER "AnalystSDKSubmission", "uuid: 'a' submission_uuid: 'b'",
     "0a 01 61 12 01 62", ""},
    {"PrefilterSubmissionWithoutSubmissionUuid", PREFILTER "AnalystSDKSubmission", "uuid: 'a'", "0a 01 61",
     "submission_uuid"},
    {"PrefilterSubmissionOpaqueBytes", PREFILTER "AnalystSDKSubmission",
     "ids_download_pb_serialized: '\\377\\000' submission_uuid: 'b' uuid: 'a'",
     "0a 01 61 12 01 62 1a 02 ff 00", ""},

    // URL daemon.
    {"UrldRequestStatus", URLD "ZqurldRequest", "cmd: Status", "08 04", ""},
    {"UrldRequestAnalyze", URLD "ZqurldRequest", "cmd: Analyze url: 'a' timeout: 300",
     "08 01 12 01 61 28 ac 02", ""},
    {"UrldRequestAgentPlugin", URLD "ZqurldRequest", "plugin: 'p' agent: 'g' cmd: Reload",
     "08 02 1a 01 67 22 01 70", ""},
    {"UrldRequestEmpty", URLD "ZqurldRequest", "", "", "cmd"},
    {"UrldReplyReload", URLD "ZqurldReply", "success: true reload_data {}", "08 01 2a 00", ""},
    {"UrldReplyStatusEncoding", URLD "ZqurldReply",
     "success: true status_data { agents { name: 'a' plugins { name: 'p' num_entries: 3 } } }",
     "08 01 3a 0c 0a 0a 0a 01 61 12 05 0a 01 70 10 03", ""},
    {"UrldReplyPluginWithoutEntries", URLD "ZqurldReply",
     "success: true status_data { agents { name: 'a' plugins { name: 'p' } } }",
     "08 01 3a 0a 0a 08 0a 01 61 12 03 0a 01 70", "status_data.agents[0].plugins[0].num_entries"},
    {"UrldReplyAnalysis", URLD "ZqurldReply", "success: false analysis_data { score: 5 plugins: 'x' }",
     "08 00 22 05 08 05 12 01 78", ""},
    {"UrldReplyAnalysisWithoutScore", URLD "ZqurldReply", "success: true analysis_data { plugins: 'x' }",
     "08 01 22 03 12 01 78", "analysis_data.score"},
    {"UrldReplyEveryPayloadInFieldOrder", URLD "ZqurldReply",
     "status_data {} update_data {} reload_data {} analysis_data { score: 1 } error: 'e' error_code: 2 "
     "success: true",
     "08 01 10 02 1a 01 65 22 02 08 01 2a 00 32 00 3a 00", ""},
    {"UrldReplyEmpty", URLD "ZqurldReply", "", "", "success"},
    {"UrldStatusNoAgents", URLD "ZqurldStatus", "", "", ""},
    {"UrldStatusSecondAgentWithoutName", URLD "ZqurldStatus",
     "agents { name: 'a' } agents { plugins { name: 'p' num_entries: 0 } }",
     "0a 03 0a 01 61 0a 07 12 05 0a 01 70 10 00", "agents[1].name"},

    // URL fetcher: the envelope and its payload extensions.
    {"FetcherEnvelopeEmpty", FETCHER "Message", "", "", "type, message_id"},
    {"FetcherEnvelopeFetchRequest", FETCHER "Message",
     "type: FetchRequestType message_id: 1 " EXT_REQUEST " { url: 'u' headless: true }",
     "08 01 10 01 c2 3e 05 0a 01 75 10 01", ""},
    {"FetcherEnvelopeFetchResponse", FETCHER "Message",
     "type: FetchResponseType message_id: 7 " EXT_RESPONSE " { code: FETCH_FAILURE error_message: 'x' }",
     "08 02 10 07 ca 3e 05 08 02 12 01 78", ""},
    {"FetcherEnvelopeDaemonCommand", FETCHER "Message",
     "type: DaemonCommandType message_id: 1 " EXT_COMMAND " { command: 'x' }",
     "08 03 10 01 d2 3e 03 0a 01 78", ""},
    {"FetcherEnvelopeNegativeId", FETCHER "Message", "type: FetchRequestType message_id: -1",
     "08 01 10 ff ff ff ff ff ff ff ff ff 01", ""},
    {"FetcherEnvelopeTypeAndPayloadDisagree", FETCHER "Message",
     "type: FetchResponseType message_id: 3 " EXT_REQUEST " { url: 'u' headless: false }",
     "08 02 10 03 c2 3e 05 0a 01 75 10 00", ""},
    {"FetcherEnvelopeIncompletePayload", FETCHER "Message",
     "type: FetchRequestType message_id: 1 " EXT_REQUEST " { url: 'u' }", "08 01 10 01 c2 3e 03 0a 01 75",
     "(" FETCHER "FetchRequest.message).headless"},
    {"FetcherEnvelopeThreePayloadsInNumberOrder", FETCHER "Message",
     EXT_COMMAND " { command: 'c' } " EXT_RESPONSE " { code: FETCH_SUCCESS } " EXT_REQUEST
     " { url: 'u' headless: true } message_id: 2 type: DaemonCommandType",
     "08 03 10 02 c2 3e 05 0a 01 75 10 01 ca 3e 02 08 01 d2 3e 03 0a 01 63", ""},
    {"FetcherEnvelopeOnlyPayload", FETCHER "Message", EXT_COMMAND " { command: '' }", "d2 3e 02 0a 00",
     "type, message_id"},
    {"FetcherEnvelopeEveryPayloadIncomplete", FETCHER "Message",
     EXT_REQUEST " { headless: true } " EXT_RESPONSE " {} " EXT_COMMAND " {}",
     "c2 3e 02 10 01 ca 3e 00 d2 3e 00",
     "type, message_id, (" FETCHER "FetchRequest.message).url, (" FETCHER
     "FetchResponse.message).code, (" FETCHER "DaemonCommand.message).command"},
    {"FetcherRequestRequiredOnly", FETCHER "FetchRequest", "url: 'u' headless: false", "0a 01 75 10 00", ""},
    {"FetcherRequestHookingInvasive", FETCHER "FetchRequest", "hooking_mode: INVASIVE", "38 02",
     "url, headless"},
    {"FetcherRequestHookingPassiveSetIsWritten", FETCHER "FetchRequest",
     "url: 'u' headless: true hooking_mode: PASSIVE", "0a 01 75 10 01 38 01", ""},
    {"FetcherRequestEveryField", FETCHER "FetchRequest",
     "referer: 'r' user_agent: 'a' hooking_mode: INVASIVE output_trace_file_path: 'o' "
     "dumped_artifacts_dir_path: 'd' proxy: 'p' browser: 'b' headless: true url: 'u'",
     "0a 01 75 10 01 1a 01 62 22 01 70 2a 01 64 32 01 6f 38 02 42 01 61 4a 01 72", ""},
    {"FetcherResponseWithoutCode", FETCHER "FetchResponse", "error_message: 'e'", "12 01 65", "code"},
    {"FetcherCommandEmpty", FETCHER "DaemonCommand", "", "", "command"},

    // JavaScript daemon.
    {"JsDataEncoding", JSD "JsData", JS_TEXT, JS_HEX, ""},
    {"JsDataWithoutFileContent", JSD "JsData",
     "src_ip " ADDR_TEXT " src_port: 80 dst_ip " ADDR_TEXT " dst_port: 443 normalized_uri: '/' "
     "request_headers_content: '' response_headers_content: ''",
     JS_HEAD_HEX " 3a 00 42 00", "file_content"},
    {"JsDataSrcIpOnlyAddress", JSD "JsData",
     "src_ip { address: '\\n\\000\\000\\001' } src_port: 80 dst_ip " ADDR_TEXT
     " dst_port: 443 normalized_uri: '/' file_content: '' request_headers_content: '' "
     "response_headers_content: ''",
     "0a 06 12 04 0a 00 00 01 15 50 00 00 00 1a 08 " ADDR_HEX " 25 bb 01 00 00 2a 01 2f 32 00 3a 00 42 00",
     "src_ip.type"},
    {"JsDataAlertsAndResult", JSD "JsData", "analysis_result { score: 7 } alerts: 'a' alerts: '' " JS_TEXT,
     JS_HEX " 4a 01 61 4a 00 52 02 08 07", ""},
    {"JsDataResultWithoutScore", JSD "JsData", JS_TEXT " analysis_result {}", JS_HEX " 52 00",
     "analysis_result.score"},
    {"JsDataPluginWithoutName", JSD "JsData",
     JS_TEXT " analysis_result { score: 1 plugin_scores { score: 2 } }", JS_HEX " 52 06 08 01 12 02 10 02",
     "analysis_result.plugin_scores[0].name"},
    {"JsDataPort70000", JSD "JsData", "src_port: 70000", "15 70 11 01 00",
     "src_ip, dst_ip, dst_port, normalized_uri, file_content, request_headers_content, "
     "response_headers_content"},
    {"JsDataEmpty", JSD "JsData", "", "", JS_MISSING},
    {"JsPluginScoreEncoding", JSD "PluginScoreEntry", "name: 'p' score: 300", "0a 01 70 10 ac 02", ""},
    {"JsPluginScoreWithoutScore", JSD "PluginScoreEntry", "name: 'p'", "0a 01 70", "score"},
    {"JsResultEncoding", JSD "JsAnalysisResult", "score: 7 plugin_scores { name: 'p' score: 300 }",
     "08 07 12 06 0a 01 70 10 ac 02", ""},

    // Analysis pipeline: identities, typed values, votes and subjects.
    {"SdkAnalysisIdEncoding", SDK "AnalysisId", "submission_uuid: 'a' first_queued_timestamp: 1.5",
     AID_HEX, ""},
    {"SdkAnalysisIdWithoutTimestamp", SDK "AnalysisId", "submission_uuid: 'a'", "0a 01 61",
     "first_queued_timestamp"},
    {"SdkValueEmpty", SDK "KeyValuePair", "", "", "key, type"},
    {"SdkValueWithoutValueField", SDK "KeyValuePair", "key: 'k' type: ValueType_None", "0a 01 6b 10 01", ""},
    {"SdkValueOtherFieldThanType", SDK "KeyValuePair", "key: 'k' type: ValueType_Int value_string: 's'",
     "0a 01 6b 10 03 1a 01 73", ""},
    {"SdkValueIntegersUnpacked", SDK "KeyValuePair",
     "key: 'k' type: ValueType_ListOfIntegers value_list_of_integers: 1 value_list_of_integers: 2",
     "0a 01 6b 10 08 4d 01 00 00 00 4d 02 00 00 00", ""},
    {"SdkValueDouble", SDK "KeyValuePair", "key: 'k' type: ValueType_Double value_double: 1.5",
     "0a 01 6b 10 05 31 00 00 00 00 00 00 f8 3f", ""},
    {"SdkValueIntMax", SDK "KeyValuePair", "key: 'k' type: ValueType_Int value_int: 4294967295",
     "0a 01 6b 10 03 25 ff ff ff ff", ""},
    {"SdkValueEveryFieldNegativeZero", SDK "KeyValuePair",
     "value_list_of_integers: 7 value_set_of_strings: 'a' value_set_of_strings: 'a' "
     "value_list_of_strings: 'a' value_list_of_strings: '' value_double: -0.0 value_bool: true "
     "value_int: 1 value_string: 's' type: ValueType_SetOfStrings key: 'k'",
     "0a 01 6b 10 07 1a 01 73 25 01 00 00 00 28 01 31 00 00 00 00 00 00 00 80 3a 01 61 3a 00"
     " 42 01 61 42 01 61 4d 07 00 00 00",
     ""},
    {"SdkVoteEncoding", SDK "ComponentVote", "component_name: 'c' vote: 'v'", "0a 01 63 12 01 76", ""},
    {"SdkVoteWithoutVote", SDK "ComponentVote", "component_name: 'c'", "0a 01 63", "vote"},
    {"SdkComponentDataChecked", SDK "ComponentData", "component_name: 'c' data { key: 'k' }",
     "0a 01 63 12 03 0a 01 6b", "data[0].type"},
    {"SdkFileSubjectEveryField", SDK "FileAnalysisSubject",
     "zqfile_class_name: 'c' file_sha1: 's' storage_file_path: 'p'", "0a 01 70 12 01 73 1a 01 63", ""},
    {"SdkSubjectUrl", SDK "AnalysisSubject",
     "analysis_subject_type: AnalysisSubjectType_URL url_analysis_subject { url: 'u' }", SUBJECT_HEX, ""},
    {"SdkSubjectUrlBodyEmpty", SDK "AnalysisSubject",
     "analysis_subject_type: AnalysisSubjectType_URL url_analysis_subject {}", "08 02 1a 00",
     "url_analysis_subject.url"},
    {"SdkSubjectFileBodyBesideUrlChecked", SDK "AnalysisSubject",
     "analysis_subject_type: AnalysisSubjectType_URL url_analysis_subject { url: 'u' } "
     "file_analysis_subject { file_sha1: 'x' }",
     "08 02 12 03 12 01 78 1a 03 0a 01 75", "file_analysis_subject.storage_file_path"},
    {"SdkSubjectMetadataChecked", SDK "AnalysisSubject",
     "analysis_subject_type: AnalysisSubjectType_File metadata { type: ValueType_None }", "08 01 22 02 10 01",
     "metadata[0].key"},

    // Analysis pipeline: requests, completion and task manager.
    {"SdkRequestEncoding", SDK "AnalysisRequest", SDK_REQUEST_TEXT, SDK_REQUEST_HEX, ""},
    {"SdkRequestRunTypeSetIsWritten", SDK "AnalysisRequest",
     SDK_REQUEST_TEXT " analysis_run_type: AnalysisRunType_dynamic", SDK_REQUEST_HEX " 58 01", ""},
    {"SdkRequestEveryField", SDK "AnalysisRequest",
     "analysis_run_type: AnalysisRunType_static_local_only was_completed: true "
     "is_follow_up_to_analysis_id " AID_TEXT " follow_up_analysis_id " AID_TEXT
     " pipeline_data { component_name: 'd' } pipeline_votes { component_name: 'c' vote: 'v' } "
     "pipeline_components: 'p' pipeline_components: '' analysis_subject " SUBJECT_TEXT
     " analysis_id " AID_TEXT " context_type: 'c' client_id: 'x'",
     "0a 01 78 12 01 63 1a 0c " AID_HEX " 22 07 " SUBJECT_HEX " 2a 01 70 2a 00 32 06 0a 01 63 12 01 76"
     " 3a 03 0a 01 64 42 0c " AID_HEX " 4a 0c " AID_HEX " 50 01 58 05",
     ""},
    {"SdkRequestAnalysisIdWithoutTimestamp", SDK "AnalysisRequest",
     SDK_REQUEST_TEXT " analysis_id { submission_uuid: 'a' }", "0a 01 78 1a 03 0a 01 61 22 07 " SUBJECT_HEX,
     "analysis_id.first_queued_timestamp"},
    {"SdkRequestVoteWithoutVote", SDK "AnalysisRequest",
     SDK_REQUEST_TEXT " pipeline_votes { component_name: 'c' }", SDK_REQUEST_HEX " 32 03 0a 01 63",
     "pipeline_votes[0].vote"},
    {"SdkRequestSubjectWithoutType", SDK "AnalysisRequest", "client_id: 'x' analysis_subject {}",
     "0a 01 78 22 00", "analysis_subject.analysis_subject_type"},
    {"SdkRequestFollowUpChecked", SDK "AnalysisRequest",
     SDK_REQUEST_TEXT " is_follow_up_to_analysis_id { first_queued_timestamp: 0 }",
     SDK_REQUEST_HEX " 4a 09 11 00 00 00 00 00 00 00 00", "is_follow_up_to_analysis_id.submission_uuid"},
    {"SdkRequestOnlyEmptyComponent", SDK "AnalysisRequest", "pipeline_components: ''", "2a 00",
     "client_id, analysis_subject"},
    {"SdkResumeEncoding", SDK "ResumeAnalysisMessage", "analysis_id " AID_TEXT, "0a 0c " AID_HEX, ""},
    {"SdkResumeEmptyId", SDK "ResumeAnalysisMessage", "analysis_id {}", "0a 00",
     "analysis_id.submission_uuid, analysis_id.first_queued_timestamp"},
    {"SdkCompleteEncoding", SDK "AnalysisCompleteMessage",
     "analysis_id " AID_TEXT " outcome: AnalysisOutcomeType_Skipped outcome_skipped_code: 7",
     "0a 0c " AID_HEX " 10 03 1d 07 00 00 00", ""},
    {"SdkCompleteMessageAndMetadata", SDK "AnalysisCompleteMessage",
     "metadata { key: 'k' type: ValueType_Bool value_bool: true } outcome_skipped_message: 'm' "
     "outcome: AnalysisOutcomeType_Queued analysis_id " AID_TEXT,
     "0a 0c " AID_HEX " 10 04 22 01 6d 2a 07 0a 01 6b 10 04 28 01", ""},
    {"SdkCompleteEmpty", SDK "AnalysisCompleteMessage", "", "", "analysis_id, outcome"},
    {"SdkApiEventEncoding", SDK "AnalysisCompleteApiEventMessage",
     "submission_uuid: 'a' outcome: AnalysisOutcomeType_Benign event_id: 5 first_queued_timestamp: 1.5",
     "0a 01 61 10 01 1d 05 00 00 00 21 00 00 00 00 00 00 f8 3f", ""},
    {"SdkApiEventWithoutEventId", SDK "AnalysisCompleteApiEventMessage",
     "submission_uuid: 'a' outcome: AnalysisOutcomeType_Malicious first_queued_timestamp: 1.5",
     "0a 01 61 10 02 21 00 00 00 00 00 00 f8 3f", "event_id"},
    {"SdkApiEventMetadataChecked", SDK "AnalysisCompleteApiEventMessage",
     "metadata { key: 'k' } outcome_skipped_message: 'm' submission_uuid: 'a' "
     "outcome: AnalysisOutcomeType_Benign event_id: 5 first_queued_timestamp: 1.5",
     "0a 01 61 10 01 1d 05 00 00 00 21 00 00 00 00 00 00 f8 3f 2a 01 6d 32 03 0a 01 6b",
     "metadata[0].type"},
    {"SdkTaskEncoding", SDK "OxhelmTaskManager_Task", "oxhelm_task_uuid: 't' analysis_ids " AID_TEXT,
     "0a 01 74 12 0c " AID_HEX, ""},
    {"SdkTaskWithoutAnalyses", SDK "OxhelmTaskManager_Task", "oxhelm_task_uuid: 't'", "0a 01 74", ""},
    {"SdkTaskAnalysisIdChecked", SDK "OxhelmTaskManager_Task",
     "oxhelm_task_uuid: 't' analysis_ids " AID_TEXT " analysis_ids { first_queued_timestamp: 0 }",
     "0a 01 74 12 0c " AID_HEX " 12 09 11 00 00 00 00 00 00 00 00", "analysis_ids[1].submission_uuid"},
    {"SdkStatusEncoding", SDK "OxhelmTaskManager_Status", "resume_timestamp: 1", "0d 01 00 00 00", ""},
    {"SdkStatusEmpty", SDK "OxhelmTaskManager_Status", "", "", "resume_timestamp"},

    // Completion records.
    {"PostCompletedEncoding", POST "AnalysisCompleted", COMPLETED_TEXT, COMPLETED_HEX, ""},
    {"PostCompletedKeyIdsUnpacked", POST "AnalysisCompleted",
     COMPLETED_TEXT " deprecated_access_key_ids: 5 deprecated_access_key_ids: 300",
     COMPLETED_HEX " 20 05 20 ac 02", ""},
    {"PostCompletedLicense", POST "AnalysisCompleted", COMPLETED_TEXT " full_licenses { access_key_id: 7 }",
     COMPLETED_HEX " 42 02 08 07", ""},
    {"PostCompletedLicenseWithoutKey", POST "AnalysisCompleted",
     COMPLETED_TEXT " full_licenses { access_key_id: 7 } full_licenses { subkey_id: 9 }",
     COMPLETED_HEX " 42 02 08 07 42 02 10 09", "full_licenses[1].access_key_id"},
    {"PostCompletedEmptyNetworkTagAllowed", POST "AnalysisCompleted",
     COMPLETED_TEXT " analysis_task_network_ioc_tags {}", COMPLETED_HEX " 32 00", ""},
    {"PostCompletedTypedTagWithoutValue", POST "AnalysisCompleted",
     COMPLETED_TEXT " analysis_task_typed_tags { type: 'a' }", COMPLETED_HEX " 2a 03 0a 01 61",
     "analysis_task_typed_tags[0].value"},
    {"PostCompletedCandidateWithoutValue", POST "AnalysisCompleted",
     COMPLETED_TEXT " candidate_network_iocs { ioc_type: 'd' }", COMPLETED_HEX " 3a 03 0a 01 64",
     "candidate_network_iocs[0].ioc_value"},
    {"PostCompletedDeprecatedTaskUuidStillRequired", POST "AnalysisCompleted",
     "user_id: 1 score: 90 analysis_task_metadata { task_uuid: 't' }", "08 01 18 5a 4a 03 0a 01 74",
     "task_uuid"},
    {"PostCompletedMetadataWithoutUuid", POST "AnalysisCompleted",
     COMPLETED_TEXT " analysis_task_metadata { task_type: ANALYSIS_TASK_TYPE_URL }",
     COMPLETED_HEX " 4a 02 10 02", "analysis_task_metadata.task_uuid"},
    {"PostCompletedMetadataAfterLists", POST "AnalysisCompleted",
     "analysis_task_metadata { task_uuid: 'u' task_type: ANALYSIS_TASK_TYPE_URL } "
     "full_licenses { access_key_id: 7 subkey_id: 0 } "
     "candidate_network_iocs { ioc_type: 'd' ioc_value: 'v' tags: 'x' tags: 'x' } "
     "analysis_task_network_ioc_tags { url: 'u' host: 'h' detector: 'd' score: 1 } "
     "analysis_task_typed_tags { type: 't' value: 'v' score: 2 } deprecated_access_key_ids: 0 " COMPLETED_TEXT,
     COMPLETED_HEX " 20 00 2a 08 0a 01 74 12 01 76 18 02 32 0b 0a 01 75 12 01 68 1a 01 64 20 01"
     " 3a 0c 0a 01 64 12 01 76 1a 01 78 1a 01 78 42 04 08 07 10 00 4a 05 0a 01 75 10 02",
     ""},
    {"PostCompletedEmpty", POST "AnalysisCompleted", "", "", "user_id, task_uuid, score"},
    {"PostMetadataEveryField", POST "AnalysisTaskMetadata",
     "referer: 'r' url: 'w' filename: 'f' file_mime_type: 't' file_sha256: 'h' file_sha1: 's' "
     "file_md5: 'm' task_type: ANALYSIS_TASK_TYPE_FILE task_uuid: 'u'",
     "0a 01 75 10 01 1a 01 6d 22 01 73 2a 01 68 32 01 74 3a 01 66 42 01 77 4a 01 72", ""},

    // Reprocessing and knowledge-base pull commands.
    {"PostReprocessEncoding", POST "ReprocessCommand",
     REPROCESS_TEXT " reprocess_event_commands { event_id: 10 event_time: 20 }",
     REPROCESS_HEX " 1a 0a 0d 0a 00 00 00 15 14 00 00 00", ""},
    {"PostReprocessWithOverrides", POST "ReprocessCommand",
     "reprocess_event_overrides { set_overrides: true event_overrides { override_key: 'k' "
     "override_value: 'v' } } reprocess_event_commands { event_id: 10 event_time: 20 } " REPROCESS_TEXT,
     REPROCESS_HEX " 1a 0a 0d 0a 00 00 00 15 14 00 00 00 22 0a 08 01 12 06 0a 01 6b 12 01 76", ""},
    {"PostReprocessNoEvents", POST "ReprocessCommand", REPROCESS_TEXT, REPROCESS_HEX, ""},
    {"PostReprocessEventWithoutTime", POST "ReprocessCommand",
     REPROCESS_TEXT " reprocess_event_commands { event_id: 10 }", REPROCESS_HEX " 1a 05 0d 0a 00 00 00",
     "reprocess_event_commands[0].event_time"},
    {"PostReprocessOverridesWithoutFlag", POST "ReprocessCommand",
     REPROCESS_TEXT " reprocess_event_overrides {}", REPROCESS_HEX " 22 00",
     "reprocess_event_overrides.set_overrides"},
    {"PostReprocessWithoutTimestamp", POST "ReprocessCommand", "user_id: 1", "08 01",
     "utc_timestamp_published"},
    {"PostOverridesFalseWritten", POST "ReprocessEventOverrides", "set_overrides: false", "08 00", ""},
    {"PostOverridesWithoutFlag", POST "ReprocessEventOverrides",
     "event_overrides { override_key: 'k' override_value: 'v' }", "12 06 0a 01 6b 12 01 76",
     "set_overrides"},
    {"PostOverrideWithoutValue", POST "ReprocessEventOverrides",
     "set_overrides: true event_overrides { override_key: 'k' }", "08 01 12 03 0a 01 6b",
     "event_overrides[0].override_value"},
    {"PostTriggerEncoding", POST "MQTriggerHostZQKBDataPull", "user_id: 1 utc_timestamp: 1 domain: 'd'",
     "08 01 15 01 00 00 00 1a 01 64", ""},
    {"PostTriggerNeitherHostName", POST "MQTriggerHostZQKBDataPull", "user_id: 1 utc_timestamp: 1",
     "08 01 15 01 00 00 00", ""},
    {"PostTriggerIp", POST "MQTriggerHostZQKBDataPull", "ip: 'i' user_id: 1 utc_timestamp: 1",
     "08 01 15 01 00 00 00 22 01 69", ""},
    {"PostTriggerWithoutTimestamp", POST "MQTriggerHostZQKBDataPull", "user_id: 1 domain: 'd'",
     "08 01 1a 01 64", "utc_timestamp"},

    // Knowledge-base IoC matches.
    {"KbMatchEncoding", KB "KnowledgebaseAnalysisIocMatch", MATCH_TEXT, MATCH_HEX, ""},
    {"KbMatchFileInfoBeforeInstances", KB "KnowledgebaseAnalysisIocMatch",
     "instances { expression_type: 'a' expression: 'b' instance: 'c' } "
     "file_info { md5_hash: 'm' sha1_hash: 's' } " MATCH_TEXT,
     MATCH_HEX " 4a 06 12 01 6d 1a 01 73 52 09 0a 01 61 12 01 62 1a 01 63", ""},
    {"KbMatchInstanceWithoutInstance", KB "KnowledgebaseAnalysisIocMatch",
     MATCH_TEXT " instances { expression_type: 'a' expression: 'b' }",
     MATCH_HEX " 52 06 0a 01 61 12 01 62", "instances[0].instance"},
    {"KbMatchFileInfoWithoutSha1", KB "KnowledgebaseAnalysisIocMatch",
     MATCH_TEXT " file_info { md5_hash: 'm' }", MATCH_HEX " 4a 03 12 01 6d", "file_info.sha1_hash"},
    {"KbMatchWithoutUtcTimestamp", KB "KnowledgebaseAnalysisIocMatch",
     "user_id: 1 rule_uuid: 'r' task_uuid: 't' submission_timestamp: 1",
     "08 01 12 01 72 1a 01 74 3d 01 00 00 00", "utc_timestamp"},
    {"KbMatchOptionalFields", KB "KnowledgebaseAnalysisIocMatch",
     "report_uuid: 'u' av_label: 'l' oxhelm_score: 300 " MATCH_TEXT,
     "08 01 12 01 72 1a 01 74 20 ac 02 2a 01 6c 32 01 75 3d 01 00 00 00 45 02 00 00 00", ""},
    {"KbMatchEmpty", KB "KnowledgebaseAnalysisIocMatch", "", "",
     "user_id, rule_uuid, task_uuid, submission_timestamp, utc_timestamp"},
    {"KbFileMatchEncoding", KB "KnowledgebaseAnalysisIocFileMatch",
     "size: 300 md5_hash: 'm' sha1_hash: 's' zqfiletype: 'x'", "08 ac 02 12 01 6d 1a 01 73 22 01 78", ""},
    {"KbFileMatchOnlySize", KB "KnowledgebaseAnalysisIocFileMatch", "size: 1", "08 01",
     "md5_hash, sha1_hash"},
    {"KbInstanceEmpty", KB "KnwoledgebaseAnalysisIocMatchInstance", "", "",
     "expression_type, expression, instance"},

    // Analysis history and completion registration.
    {"HistoryEncoding", HISTORY, "user_id: 1 submitter_username: 'u' task_uuid: 't' timestamp: 1",
     "08 01 12 01 75 1a 01 74 25 01 00 00 00", ""},
    {"HistoryUrl", HISTORY, "task_url: 'w' user_id: 1 submitter_username: 'u' task_uuid: 't' timestamp: 1",
     "08 01 12 01 75 1a 01 74 25 01 00 00 00 2a 01 77", ""},
    {"HistoryUrlAndFile", HISTORY,
     "task_filename: 'f' task_sha1: 's' task_md5: 'm' task_url: 'w' user_id: 1 submitter_username: 'u' "
     "task_uuid: 't' timestamp: 1",
     "08 01 12 01 75 1a 01 74 25 01 00 00 00 2a 01 77 32 01 6d 3a 01 73 42 01 66", ""},
    {"HistoryWithoutSubmitter", HISTORY, "user_id: 1 task_uuid: 't' timestamp: 1",
     "08 01 1a 01 74 25 01 00 00 00", "submitter_username"},
    {"RegisterEncodingSubkeyLast", REGISTER,
     "subkey_id: 9 task_uuid: 'ab' utc_timestamp: 1 access_key_id: 8 user_id: 7",
     "08 07 10 08 1d 01 00 00 00 22 02 61 62 28 09", ""},
    {"RegisterSubkeyZero", REGISTER, "user_id: 7 access_key_id: 8 utc_timestamp: 1 task_uuid: 'ab' subkey_id: 0",
     "08 07 10 08 1d 01 00 00 00 22 02 61 62 28 00", ""},
    {"RegisterWithoutSubkey", REGISTER, "user_id: 7 access_key_id: 8 utc_timestamp: 1 task_uuid: 'ab'",
     "08 07 10 08 1d 01 00 00 00 22 02 61 62", "subkey_id"},
    {"RegisterEmpty", REGISTER, "", "", "user_id, access_key_id, utc_timestamp, task_uuid, subkey_id"},
};

// Traced from the rows: Response's score writes -1 as 01 and -2 as 03, the zig-zag form of a
// signed varint; timeout 300 becomes ac 02 (300 & 0x7f = 44 plus the continuation bit 0x80, then
// 300 >> 7 = 2); message_id -1 takes ten bytes, being sign-extended to 64 bits; repeated integers
// are written unpacked with one tag per element, 4d for each fixed32 and 20 for each varint.
INSTANTIATE_TEST_SUITE_P(AnalysisRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each row gives a case name, a type, input bytes, whether parsing should succeed, the parsed
// value as text, the bytes expected when it is written again and the required fields expected
// missing. In every succeeding row with a null output the input is already in the writer's order.
// Repeated scalars are read packed or unpacked and written unpacked: the packed 4a 08 run of two
// fixed32 values becomes two 4d elements, an empty run 4a 00 adds nothing, and a run of length 6,
// not a multiple of four, fails.
const DecodeCase kDecode[] = {
    // File prefilter: the last member of the oneof on the wire is held.
    {"PrefilterAnalysisThenEmptyQuery", PREFILTER "Request", "0a 00 12 00", true, "query_request {}", "12 00",
     "query_request.uuid"},
    {"PrefilterQueryTwiceMerges", PREFILTER "Request", "12 03 0a 01 61 12 00", true,
     "query_request { uuid: 'a' }", "12 03 0a 01 61", ""},
    {"PrefilterQueryThenAnalysis", PREFILTER "Request", "12 03 0a 01 61 0a 06 0a 02 2f 66 10 01", true,
     "analysis_request { path: '/f' submit: true }", "0a 06 0a 02 2f 66 10 01", ""},
    {"PrefilterAnalysisTwiceMerges", PREFILTER "Request", "0a 04 0a 02 2f 66 0a 02 10 01", true,
     "analysis_request { path: '/f' submit: true }", "0a 06 0a 02 2f 66 10 01", ""},
    {"PrefilterMemberAsVarintUnknown", PREFILTER "Request", "08 01", true, "", nullptr, ""},
    {"PrefilterFieldThreeWrittenAfterMember", PREFILTER "Request", "1a 01 78 12 03 0a 01 61", true,
     "query_request { uuid: 'a' }", "12 03 0a 01 61 1a 01 78", ""},
    {"PrefilterResponseStatusZero", PREFILTER "Response", "08 00", true, "", nullptr, "status"},
    {"PrefilterResponseStatusSixKeepsDone", PREFILTER "Response", "08 04 08 06", true, "status: DONE",
     nullptr, ""},
    {"PrefilterResponseTsAsVarint", PREFILTER "Response", "20 01 08 01", true, "status: ERROR",
     "08 01 20 01", ""},
    {"PrefilterOriginFileStateFive", PREFILTER "OriginInfo", "90 01 05", true, "", nullptr, ""},
    {"PrefilterOriginFileStateFiveKeepsClosed", PREFILTER "OriginInfo", "90 01 05 0a 00 90 01 04 90 01 00",
     true, "filename: '' file_state: STATE_CLOSED", "0a 00 90 01 04 90 01 05 90 01 00", ""},
    {"PrefilterQueryUuidPastEnd", PREFILTER "Request", "12 03 0a 05 61", false, "", nullptr, ""},
    {"PrefilterAnalysisPastEnd", PREFILTER "Request", "0a 05 0a", false, "", nullptr, ""},
    {"PrefilterEndGroupInsideBlockAction", PREFILTER "OriginInfo", "8a 01 01 0c", false, "", nullptr, ""},
    {"PrefilterResponseTsCut", PREFILTER "Response", "08 01 25 01 00", false, "", nullptr, ""},

    // URL daemon.
    {"UrldRequestCmdFive", URLD "ZqurldRequest", "08 05", true, "", nullptr, "cmd"},
    {"UrldRequestCmdZeroKeepsStatus", URLD "ZqurldRequest", "08 04 08 00", true, "cmd: Status", nullptr, ""},
    {"UrldReloadKeepsEverything", URLD "ZqurldReload", "08 01 12 01 61", true, "", nullptr, ""},
    {"UrldUpdateKeepsEverything", URLD "ZqurldUpdate", "0a 00", true, "", nullptr, ""},
    {"UrldReplyPayloadTwiceMerges", URLD "ZqurldReply", "08 01 2a 02 08 07 2a 00", true,
     "success: true reload_data {}", "08 01 2a 02 08 07", ""},
    {"UrldReplyAgentsInWireOrder", URLD "ZqurldReply", "3a 05 0a 03 0a 01 62 3a 05 0a 03 0a 01 61 08 01",
     true, "success: true status_data { agents { name: 'b' } agents { name: 'a' } }",
     "08 01 3a 0a 0a 03 0a 01 62 0a 03 0a 01 61", ""},
    {"UrldAgentPastStatus", URLD "ZqurldReply", "3a 02 0a 05 0a", false, "", nullptr, ""},
    {"UrldAnalysisScoreCut", URLD "ZqurldAnalysis", "08 ff", false, "", nullptr, ""},

    // URL fetcher: extensions found by number, other numbers kept as unknown.
    {"FetcherField1003AfterExtensions", FETCHER "Message", "da 3e 01 78 08 01 10 01 c2 3e 05 0a 01 75 10 01",
     true, "type: FetchRequestType message_id: 1 " EXT_REQUEST " { url: 'u' headless: true }",
     "08 01 10 01 c2 3e 05 0a 01 75 10 01 da 3e 01 78", ""},
    {"FetcherField999AfterExtensions", FETCHER "Message", "ba 3e 01 78 08 03 10 01 d2 3e 03 0a 01 78", true,
     "type: DaemonCommandType message_id: 1 " EXT_COMMAND " { command: 'x' }",
     "08 03 10 01 d2 3e 03 0a 01 78 ba 3e 01 78", ""},
    {"FetcherExtensionTwiceMerges", FETCHER "Message", "c2 3e 03 0a 01 75 c2 3e 02 10 00", true,
     EXT_REQUEST " { url: 'u' headless: false }", "c2 3e 05 0a 01 75 10 00", "type, message_id"},
    {"FetcherExtensionAsVarintUnknown", FETCHER "Message", "c8 3e 05 08 01 10 01", true,
     "type: FetchRequestType message_id: 1", "08 01 10 01 c8 3e 05", ""},
    {"FetcherExtensionsReadInAnyOrder", FETCHER "Message",
     "d2 3e 03 0a 01 63 ca 3e 02 08 01 10 02 c2 3e 05 0a 01 75 10 01 08 03", true,
     EXT_COMMAND " { command: 'c' } " EXT_RESPONSE " { code: FETCH_SUCCESS } " EXT_REQUEST
     " { url: 'u' headless: true } message_id: 2 type: DaemonCommandType",
     "08 03 10 02 c2 3e 05 0a 01 75 10 01 ca 3e 02 08 01 d2 3e 03 0a 01 63", ""},
    {"FetcherPayloadMissingFieldParses", FETCHER "Message", "08 02 10 01 ca 3e 02 12 00", true,
     "type: FetchResponseType message_id: 1 " EXT_RESPONSE " { error_message: '' }", nullptr,
     "(" FETCHER "FetchResponse.message).code"},
    {"FetcherPayloadUnknownFieldKept", FETCHER "Message", "08 01 10 01 d2 3e 05 0a 01 78 18 05", true,
     "type: FetchRequestType message_id: 1 " EXT_COMMAND " { command: 'x' }", nullptr, ""},
    {"FetcherTypeFourUnknown", FETCHER "Message", "08 04 10 01", true, "message_id: 1", "10 01 08 04", "type"},
    {"FetcherMessageIdLow32Bits", FETCHER "Message", "08 01 10 81 80 80 80 10", true,
     "type: FetchRequestType message_id: 1", "08 01 10 01", ""},
    {"FetcherPayloadCodeZero", FETCHER "Message", "08 02 10 01 ca 3e 02 08 00", true,
     "type: FetchResponseType message_id: 1 " EXT_RESPONSE " {}", nullptr,
     "(" FETCHER "FetchResponse.message).code"},
    {"FetcherRequestHookingThree", FETCHER "FetchRequest", "0a 01 75 10 01 38 03", true,
     "url: 'u' headless: true", nullptr, ""},
    {"FetcherRequestHeadlessVarintTwo", FETCHER "FetchRequest", "10 02 0a 01 75", true,
     "url: 'u' headless: true", "0a 01 75 10 01", ""},
    {"FetcherResponseCodeZero", FETCHER "FetchResponse", "08 00", true, "", nullptr, "code"},
    {"FetcherPayloadPastEnd", FETCHER "Message", "c2 3e 05 0a 05 75", false, "", nullptr, ""},
    {"FetcherPayloadLengthPastEnvelope", FETCHER "Message", "08 01 c2 3e 09 0a 01 75", false, "", nullptr, ""},
    {"FetcherEndGroupInsidePayload", FETCHER "Message", "d2 3e 01 0c", false, "", nullptr, ""},
    {"FetcherUnregisteredNumberCut", FETCHER "Message", "da 3e 05 78", false, "", nullptr, ""},

    // JavaScript daemon.
    {"JsDataAddressTypeFive", JSD "JsData",
     "0a 08 08 05 12 04 0a 00 00 01 15 50 00 00 00 1a 08 " ADDR_HEX
     " 25 bb 01 00 00 2a 01 2f 32 00 3a 00 42 00",
     true,
     "src_ip { address: '\\n\\000\\000\\001' } src_port: 80 dst_ip " ADDR_TEXT
     " dst_port: 443 normalized_uri: '/' file_content: '' request_headers_content: '' "
     "response_headers_content: ''",
     "0a 08 12 04 0a 00 00 01 08 05 15 50 00 00 00 1a 08 " ADDR_HEX
     " 25 bb 01 00 00 2a 01 2f 32 00 3a 00 42 00",
     "src_ip.type"},
    {"JsDataSrcPortAsVarint", JSD "JsData",
     "0a 08 " ADDR_HEX " 10 50 1a 08 " ADDR_HEX " 25 bb 01 00 00 2a 01 2f 32 00 3a 00 42 00", true,
     "src_ip " ADDR_TEXT " dst_ip " ADDR_TEXT
     " dst_port: 443 normalized_uri: '/' file_content: '' request_headers_content: '' "
     "response_headers_content: ''",
     "0a 08 " ADDR_HEX " 1a 08 " ADDR_HEX " 25 bb 01 00 00 2a 01 2f 32 00 3a 00 42 00 10 50",
     "src_port"},
    {"JsResultScoreLastWinsListAppends", JSD "JsAnalysisResult", "08 07 12 02 10 01 08 09 12 03 0a 01 70", true,
     "score: 9 plugin_scores { score: 1 } plugin_scores { name: 'p' }", "08 09 12 02 10 01 12 03 0a 01 70",
     "plugin_scores[0].name, plugin_scores[1].score"},
    {"JsDataPortCut", JSD "JsData", "15 50 00", false, "", nullptr, ""},
    {"JsDataAddressPastEnd", JSD "JsData", "0a 05 12 09 0a", false, "", nullptr, ""},
    {"JsResultPluginPastEnd", JSD "JsAnalysisResult", "12 02 0a 05", false, "", nullptr, ""},

    // Analysis pipeline: packed and unpacked integer lists, closed enums.
    {"SdkValueIntegersPacked", SDK "KeyValuePair", "0a 01 6b 10 08 4a 08 01 00 00 00 02 00 00 00", true,
     "key: 'k' type: ValueType_ListOfIntegers value_list_of_integers: [1, 2]",
     "0a 01 6b 10 08 4d 01 00 00 00 4d 02 00 00 00", ""},
    {"SdkValueIntegersPackedAndUnpackedMixed", SDK "KeyValuePair",
     "4d 01 00 00 00 4a 08 02 00 00 00 03 00 00 00 4d 04 00 00 00 4a 00", true,
     "value_list_of_integers: [1, 2, 3, 4]", "4d 01 00 00 00 4d 02 00 00 00 4d 03 00 00 00 4d 04 00 00 00",
     "key, type"},
    {"SdkValueIntegersAsVarint", SDK "KeyValuePair", "48 01 0a 01 6b", true, "key: 'k'", "0a 01 6b 48 01",
     "type"},
    {"SdkValueIntAsVarint", SDK "KeyValuePair", "20 05", true, "", nullptr, "key, type"},
    {"SdkValueTypeNine", SDK "KeyValuePair", "0a 01 6b 10 09", true, "key: 'k'", nullptr, "type"},
    {"SdkValueTypeZeroKeepsString", SDK "KeyValuePair", "10 02 10 00 0a 01 6b", true,
     "key: 'k' type: ValueType_String", "0a 01 6b 10 02 10 00", ""},
    {"SdkValueBoolVarintTwo", SDK "KeyValuePair", "0a 01 6b 10 04 28 02", true,
     "key: 'k' type: ValueType_Bool value_bool: true", "0a 01 6b 10 04 28 01", ""},
    {"SdkValueSetDuplicatesKept", SDK "KeyValuePair", "42 01 61 42 01 61", true,
     "value_set_of_strings: ['a', 'a']", nullptr, "key, type"},
    {"SdkAnalysisIdTimestampAsVarint", SDK "AnalysisId", "0a 01 61 10 01", true, "submission_uuid: 'a'",
     nullptr, "first_queued_timestamp"},
    {"SdkSubjectTypeThree", SDK "AnalysisSubject", "08 03", true, "", nullptr, "analysis_subject_type"},
    {"SdkRequestRunTypeSix", SDK "AnalysisRequest", "58 06", true, "", nullptr, "client_id, analysis_subject"},
    {"SdkRequestAnalysisIdTwiceMerges", SDK "AnalysisRequest", "1a 03 0a 01 61 1a 09 11 00 00 00 00 00 00 f8 3f",
     true, "analysis_id " AID_TEXT, "1a 0c " AID_HEX, "client_id, analysis_subject"},
    {"SdkCompleteOutcomeZero", SDK "AnalysisCompleteMessage", "0a 0c " AID_HEX " 10 00", true,
     "analysis_id " AID_TEXT, nullptr, "outcome"},
    {"SdkCompleteOutcomeFive", SDK "AnalysisCompleteMessage", "10 05 0a 0c " AID_HEX, true,
     "analysis_id " AID_TEXT, "0a 0c " AID_HEX " 10 05", "outcome"},
    {"SdkApiEventOutcomeFiveKeepsQueued", SDK "AnalysisCompleteApiEventMessage", "10 04 10 05", true,
     "outcome: AnalysisOutcomeType_Queued", nullptr, "submission_uuid, event_id, first_queued_timestamp"},
    {"SdkValueIntegersPackedLengthSix", SDK "KeyValuePair", "0a 01 6b 10 08 4a 06 01 00 00 00 02 00", false,
     "", nullptr, ""},
    {"SdkValueIntegersPackedPastEnd", SDK "KeyValuePair", "4a 08 01 00 00 00", false, "", nullptr, ""},
    {"SdkAnalysisIdDoubleCut", SDK "AnalysisId", "11 00 00 00", false, "", nullptr, ""},
    {"SdkRequestSubjectPastEnd", SDK "AnalysisRequest", "22 05 08 02 1a 05 0a", false, "", nullptr, ""},
    {"SdkTaskIdDoubleCut", SDK "OxhelmTaskManager_Task", "12 03 11 00 00", false, "", nullptr, ""},

    // Completion records: the deprecated key ids in either form.
    {"PostCompletedKeyIdsPacked", POST "AnalysisCompleted", COMPLETED_HEX " 22 03 05 ac 02", true,
     COMPLETED_TEXT " deprecated_access_key_ids: [5, 300]", COMPLETED_HEX " 20 05 20 ac 02", ""},
    {"PostCompletedKeyIdsMixed", POST "AnalysisCompleted", "20 01 22 02 02 03 20 04 22 00", true,
     "deprecated_access_key_ids: [1, 2, 3, 4]", "20 01 20 02 20 03 20 04", "user_id, task_uuid, score"},
    {"PostCompletedLicensesInWireOrder", POST "AnalysisCompleted",
     "42 02 08 02 " COMPLETED_HEX " 42 02 08 01", true,
     COMPLETED_TEXT " full_licenses { access_key_id: 2 } full_licenses { access_key_id: 1 }",
     COMPLETED_HEX " 42 02 08 02 42 02 08 01", ""},
    {"PostMetadataTaskTypeThree", POST "AnalysisTaskMetadata", "0a 01 75 10 03", true, "task_uuid: 'u'",
     nullptr, ""},
    {"PostMetadataTaskTypeWrittenLast", POST "AnalysisTaskMetadata", "10 03 0a 01 75 10 02", true,
     "task_uuid: 'u' task_type: ANALYSIS_TASK_TYPE_URL", "0a 01 75 10 02 10 03", ""},
    {"PostOverridesFlagVarintTwo", POST "ReprocessEventOverrides", "08 02", true, "set_overrides: true",
     "08 01", ""},
    {"PostEventIdAsVarint", POST "ReprocessEventCommand", "08 0a 15 14 00 00 00", true, "event_time: 20",
     "15 14 00 00 00 08 0a", "event_id"},
    {"PostCompletedPackedRunCutInsideVarint", POST "AnalysisCompleted", "22 02 05 ac", false, "", nullptr,
     ""},
    {"PostCompletedLicensePastEnd", POST "AnalysisCompleted", "42 04 08", false, "", nullptr, ""},
    {"PostReprocessEventCut", POST "ReprocessCommand", "1a 0a 0d 0a 00", false, "", nullptr, ""},
    {"PostTriggerTimestampCut", POST "MQTriggerHostZQKBDataPull", "08 01 15 01 00", false, "", nullptr, ""},

    // Knowledge-base matches, history and completion registration.
    {"KbMatchTimestampAsVarint", KB "KnowledgebaseAnalysisIocMatch", "38 01", true, "", nullptr,
     "user_id, rule_uuid, task_uuid, submission_timestamp, utc_timestamp"},
    {"KbMatchInstanceBeforeFileInfoOnWire", KB "KnowledgebaseAnalysisIocMatch",
     "52 03 0a 01 61 4a 03 12 01 6d " MATCH_HEX, true,
     MATCH_TEXT " file_info { md5_hash: 'm' } instances { expression_type: 'a' }",
     MATCH_HEX " 4a 03 12 01 6d 52 03 0a 01 61",
     "file_info.sha1_hash, instances[0].expression, instances[0].instance"},
    {"KbMatchTimestampCut", KB "KnowledgebaseAnalysisIocMatch", "3d 01 00", false, "", nullptr, ""},
    {"KbMatchInstancePastEnd", KB "KnowledgebaseAnalysisIocMatch", "52 05 0a 01", false, "", nullptr, ""},
    {"RegisterSubkeyFirstOnWire", REGISTER, "28 09 08 07 10 08 1d 01 00 00 00 22 02 61 62", true,
     "user_id: 7 access_key_id: 8 utc_timestamp: 1 task_uuid: 'ab' subkey_id: 9",
     "08 07 10 08 1d 01 00 00 00 22 02 61 62 28 09", ""},
    {"RegisterTimestampAsVarint", REGISTER, "18 01", true, "", nullptr,
     "user_id, access_key_id, utc_timestamp, task_uuid, subkey_id"},
    {"HistoryTimestampAsVarint", HISTORY, "20 01", true, "", nullptr,
     "user_id, submitter_username, task_uuid, timestamp"},
    {"RegisterTimestampCut", REGISTER, "1d 01 00 00", false, "", nullptr, ""},
    {"HistoryUsernamePastEnd", HISTORY, "12 05 61", false, "", nullptr, ""},
};

// Enums are closed: a number naming no value, such as status 6 or file_state 5 and 0, leaves the
// field as it was and is kept as unknown, so 90 01 05 0a 00 90 01 04 90 01 00 is written back as
// the filename, file_state 04, then 05 and 00. A field under the wrong wire type, like 20 01 for
// the fixed32 ts, is unknown too and written last. Failing rows end inside a value: a length past
// the bytes left, a cut fixed-width value, a varint still continuing (08 ff), or an end-group tag
// 0c with no group open.
INSTANTIATE_TEST_SUITE_P(AnalysisRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Each row gives a case name, a type, a field, the value its getter should return while unset, as
// text, and a flag set only in the hooking_mode row. Every enum default here that a kEncode row
// writes out is the number 1, not 0: status ERROR and Analyze and FetchRequestType as 08 01,
// ValueType_None 10 01, AnalysisSubjectType_File 08 01, AnalysisRunType_dynamic 58 01, PASSIVE 38
// 01; and 0 is no value of FetchResponse's code, so 08 00 is read as unknown.
const DefaultCase kDefaults[] = {
    {"PrefilterResponseStatus", PREFILTER "Response", "status", "ERROR", false},
    {"PrefilterOriginFileState", PREFILTER "OriginInfo", "file_state", "STATE_UNKNOWN", false},
    {"PrefilterResponseScore", PREFILTER "Response", "score", "0", false},
    {"UrldRequestCmd", URLD "ZqurldRequest", "cmd", "Analyze", false},
    {"FetcherEnvelopeType", FETCHER "Message", "type", "FetchRequestType", false},
    {"FetcherEnvelopeMessageId", FETCHER "Message", "message_id", "0", false},
    {"FetcherRequestHookingMode", FETCHER "FetchRequest", "hooking_mode", "PASSIVE", true},
    {"FetcherRequestHeadless", FETCHER "FetchRequest", "headless", "false", false},
    {"FetcherResponseCode", FETCHER "FetchResponse", "code", "FETCH_SUCCESS", false},
    {"SdkValueType", SDK "KeyValuePair", "type", "ValueType_None", false},
    {"SdkSubjectType", SDK "AnalysisSubject", "analysis_subject_type", "AnalysisSubjectType_File", false},
    {"SdkRequestRunType", SDK "AnalysisRequest", "analysis_run_type", "AnalysisRunType_dynamic", false},
    {"SdkRequestWasCompleted", SDK "AnalysisRequest", "was_completed", "false", false},
    {"SdkCompleteOutcome", SDK "AnalysisCompleteMessage", "outcome", "AnalysisOutcomeType_Benign", false},
    {"SdkApiEventOutcome", SDK "AnalysisCompleteApiEventMessage", "outcome", "AnalysisOutcomeType_Benign",
     false},
    {"SdkAnalysisIdTimestamp", SDK "AnalysisId", "first_queued_timestamp", "0", false},
    {"PostMetadataTaskType", POST "AnalysisTaskMetadata", "task_type", "ANALYSIS_TASK_TYPE_FILE", false},
    {"PostOverridesFlag", POST "ReprocessEventOverrides", "set_overrides", "false", false},
};

// Presence is tracked apart from the value, so setting a field to its default still writes it, as
// PrefilterResponseErrorWritten (08 01) and FetcherRequestHookingPassiveSetIsWritten (38 01) show,
// while an unset field writes nothing.
INSTANTIATE_TEST_SUITE_P(AnalysisRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Each row gives a case name, a type, a starting value, a value merged into it and the expected
// result; an empty second value leaves the first unchanged, as PrefilterEmptySourceKeepsMember
// shows. Scalars set in the source overwrite even when set to their defaults, so was_completed:
// false replaces true; repeated fields append, duplicates included; singular messages merge field
// by field, so origin_info ends with both ts and block_action; a oneof member of the other kind
// replaces the held one.
const MergeCase kMerges[] = {
    // The prefilter's oneof: a member of the other kind replaces, the same kind merges.
    {"PrefilterOtherMemberReplaces", PREFILTER "Request", "analysis_request { path: 'a' submit: true }",
     "query_request { uuid: 'q' }", "query_request { uuid: 'q' }"},
    {"PrefilterSameMemberMerges", PREFILTER "Request", "analysis_request { path: 'a' origin_info { ts: 1 } }",
     "analysis_request { submit: false origin_info { block_action { in_cache: true } } }",
     "analysis_request { path: 'a' submit: false origin_info { ts: 1 block_action { in_cache: true } } }"},
    {"PrefilterEmptySourceKeepsMember", PREFILTER "Request", "query_request { uuid: 'q' }", "",
     "query_request { uuid: 'q' }"},
    {"UrldReplyPayloadsCombine", URLD "ZqurldReply",
     "success: true status_data { agents { name: 'a' } } analysis_data { plugins: 'x' }",
     "success: false analysis_data { score: 2 plugins: 'x' } status_data { agents { name: 'b' } }",
     "success: false analysis_data { score: 2 plugins: ['x', 'x'] } "
     "status_data { agents { name: 'a' } agents { name: 'b' } }"},
    {"FetcherPayloadsMerge", FETCHER "Message",
     "type: FetchRequestType message_id: 1 " EXT_REQUEST " { url: 'u' hooking_mode: INVASIVE }",
     "message_id: 2 " EXT_REQUEST " { headless: true browser: 'b' } " EXT_COMMAND " { command: 'c' }",
     "type: FetchRequestType message_id: 2 " EXT_REQUEST
     " { url: 'u' headless: true browser: 'b' hooking_mode: INVASIVE } " EXT_COMMAND " { command: 'c' }"},
    {"SdkValueListsAppend", SDK "KeyValuePair",
     "key: 'k' type: ValueType_SetOfStrings value_set_of_strings: 'a' value_list_of_integers: 1",
     "value_set_of_strings: 'a' value_list_of_integers: 1 value_bool: false",
     "key: 'k' type: ValueType_SetOfStrings value_set_of_strings: ['a', 'a'] "
     "value_list_of_integers: [1, 1] value_bool: false"},
    {"SdkSubjectBodiesMerge", SDK "AnalysisSubject",
     "analysis_subject_type: AnalysisSubjectType_File file_analysis_subject { storage_file_path: 'p' }",
     "analysis_subject_type: AnalysisSubjectType_URL file_analysis_subject { file_sha1: 's' } "
     "url_analysis_subject { url: 'u' }",
     "analysis_subject_type: AnalysisSubjectType_URL file_analysis_subject { storage_file_path: 'p' "
     "file_sha1: 's' } url_analysis_subject { url: 'u' }"},
    {"SdkRequestSetDefaultsOverwrite", SDK "AnalysisRequest",
     "client_id: 'a' was_completed: true analysis_run_type: AnalysisRunType_static_full "
     "pipeline_components: 'p'",
     "was_completed: false analysis_run_type: AnalysisRunType_dynamic pipeline_components: 'p' "
     "analysis_id { submission_uuid: 'x' }",
     "client_id: 'a' was_completed: false analysis_run_type: AnalysisRunType_dynamic "
     "pipeline_components: ['p', 'p'] analysis_id { submission_uuid: 'x' }"},
    {"PostCompletedListsAppend", POST "AnalysisCompleted",
     COMPLETED_TEXT " deprecated_access_key_ids: 5 full_licenses { access_key_id: 1 } "
     "analysis_task_metadata { task_uuid: 'u' }",
     "score: 10 deprecated_access_key_ids: 5 full_licenses { access_key_id: 2 } "
     "analysis_task_metadata { task_type: ANALYSIS_TASK_TYPE_URL }",
     "user_id: 1 task_uuid: 't' score: 10 deprecated_access_key_ids: [5, 5] "
     "full_licenses { access_key_id: 1 } full_licenses { access_key_id: 2 } "
     "analysis_task_metadata { task_uuid: 'u' task_type: ANALYSIS_TASK_TYPE_URL }"},
    {"PostReprocessOverridesMerge", POST "ReprocessCommand",
     REPROCESS_TEXT " reprocess_event_overrides { set_overrides: true event_overrides { override_key: 'a' } }",
     "reprocess_event_overrides { set_overrides: false event_overrides { override_key: 'b' } }",
     REPROCESS_TEXT " reprocess_event_overrides { set_overrides: false event_overrides { override_key: 'a' } "
     "event_overrides { override_key: 'b' } }"},
    {"KbMatchFileInfoMerges", KB "KnowledgebaseAnalysisIocMatch", MATCH_TEXT " file_info { md5_hash: 'm' }",
     "oxhelm_score: 0 file_info { sha1_hash: 's' } instances { instance: 'i' }",
     MATCH_TEXT " oxhelm_score: 0 file_info { md5_hash: 'm' sha1_hash: 's' } instances { instance: 'i' }"},
};

// UrldReplyPayloadsCombine appends both agents and both plugins while success: false replaces
// true; SdkSubjectBodiesMerge keeps the file and URL bodies together, since they are separate
// fields and not one oneof, and takes the source's subject type; KbMatchFileInfoMerges adds
// sha1_hash beside the kept md5_hash.
INSTANTIATE_TEST_SUITE_P(AnalysisRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

}  // namespace
}  // namespace wire_cases
