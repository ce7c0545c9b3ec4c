// Encodings, required fields, defaults, closed enums, oneofs, packed input
// and malformed input for the detection records: the normalised alert and its
// details, captures, IDS alerts, events, URLs, downloads, TLS, SMB, DCE-RPC,
// Kerberos and anomaly findings.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// A prefix ending in a dot is completed by adjacent string-literal concatenation, so ALERT "Alert"
// becomes one literal naming appliance_protocol.sensor.alert.Alert; the other Alert rows complete
// it with IDSRule, VerificationInfo, BlacklistReputationMatch and the other detail records, each
// checked on its own.
#define ALERT "appliance_protocol.sensor.alert."
// traffic, field 3, is the capture's one required field: PcapEverythingButTraffic reports only
// "traffic", and "1a 00", an empty value, satisfies it. signature_id at field 6 keeps all 64 bits,
// as PcapSignatureIdMax shows with ten bytes, while detector_id at field 5 keeps only 32.
#define PCAP "appliance_protocol.sensor.pcap.Pcap"
// timestamp is field 1 as fixed32 ("0d 01 00 00 00") and traffic field 2 as bytes; BadDnsNotUtf8
// shows the non-UTF-8 bytes ff 00 written as given. A varint at field 1 does not fill timestamp:
// BadDnsTimestampAsVarint keeps it as an unknown field.
#define BADDNS "appliance_protocol.sensor.baddns.BadDnsPacket"
// Only timespan, field 1, is required: IdsAlertOnlyTimespan reports nothing missing. rule_type is
// field 2, and UNKNOWN_IDS is written as "10 00" once set; priority at field 6 shows 300 as "ac
// 02", 0x2c plus 2 times 128.
#define IDSALERT "appliance_protocol.sensor.idsalert.IDSAlert"
// timestamp, connection, event_type (field 3) and bson (field 4) are all required, as
// IdsEventEmpty lists; EVE_DNS is written as 4 and EVE_TLS as 0x12, 18. An empty bson, "22 00",
// still counts as present.
#define IDSEVENT "appliance_protocol.sensor.idsevent.IDSEvent"
// The prefix is completed by IDSURL, which requires timespan and request and writes counter (field
// 3) even at 0, or by AnalyzedIDSURL, which requires timestamp, connection and url at field 3.
#define URL_ "appliance_protocol.sensor.idsurl."
// timestamp, hash_type and hash are required. Fields from 16 on take two-byte tags: file is "82
// 01" (16), ftp_transfer "8a 01" (17), smb2_transfer "92 01" (18), integration_tool "9a 01" (19),
// action "a0 01" (20), http_transfer "aa 01" (21) and is_client_relevant_host "b0 01" (22).
#define DOWNLOAD "appliance_protocol.sensor.idsdownload.IDSDownload"
// The prefix is completed by JA3, JA3S or IDSTLS. JA3 keeps ssl_version singular at field 1 and
// four lists at fields 2 to 5, written unpacked; JA3S keeps cipher singular and required, so a
// length-delimited cipher there is an unknown field. 771 is written "83 06", 3 plus 6 times 128.
#define TLS "appliance_protocol.sensor.idstls."
// The prefix covers the SMB events, Kerberos, IDSKRB and the DCE-RPC messages. IDSSMB holds its
// event_spec members at fields 9 to 15, Kerberos requires msg_type at field 1, and DCERPC requires
// call_id at field 1 with its two oneofs at fields 4, 5 and 6.
#define SMB "appliance_protocol.sensor.idssmb."
// The finding requires timespan, sensor_id, host and detector_id; domain_names at field 5 is
// repeated and is written after detector_id even when it comes first on the wire, as
// AnomalyDomainNamesFirstOnWire shows.
#define ANOMALY "appliance_protocol.sensor.anomalyalert.AnomalyAlert"

// A Host holding the IPv4 address 1.2.3.4 (12 bytes with its tag and length).
#define HOST_TEXT "{ ip_address { type: V4 address: '\\001\\002\\003\\004' } }"
// "0a 08" opens field 1 (ip_address) with 8 bytes; inside, "08 04" sets type to 4 (V4) and "12 04"
// carries the four address bytes. That is 10 bytes, and embedding it as a host adds a tag and a
// length byte, which gives the 12 of the comment above. Leaving out either the type or the address
// makes the record report ip_address.type or ip_address.address missing.
#define HOST_HEX "0a 08 08 04 12 04 01 02 03 04"
// A complete TCP connection between two such hosts: 26 (0x1a) bytes.
#define CONN_TEXT "transport_protocol: TCP src_host " HOST_TEXT " dst_host " HOST_TEXT
// "08 06" sets transport_protocol to 6 (TCP), "12 0a" opens src_host (field 2) and "22 0a"
// dst_host (field 4), each holding a 10-byte HOST_HEX: 2 + 12 + 12 = 26, written as the length
// 0x1a wherever the connection is embedded. Field 3 is not used. Dropping either host makes the
// enclosing record report connection.src_host or connection.dst_host missing, as the Checked rows
// show.
#define CONN_HEX "08 06 12 0a " HOST_HEX " 22 0a " HOST_HEX
// A time span holding only its start: 5 bytes.
#define SPAN_TEXT "{ timestamp_start: 1 }"
// Tag 0x0d is field 1 with wire type 5, a fixed32, so timestamp_start 1 takes four little-endian
// bytes; with its tag that is 5 bytes, hence the length 05 wherever a span is embedded. A timespan
// holding only timestamp_end, "15" for field 2, reports timespan.timestamp_start missing, so the
// start is required and the end is not.
#define SPAN_HEX "0d 01 00 00 00"

// An alert with its four required fields and nothing else.
#define ALERT_BASE_TEXT "type: IDS action: LOG timespan " SPAN_TEXT " connection { " CONN_TEXT " }"
// "08 05" sets type 5 (IDS), "10 01" action 1 (LOG), "1a 05" the timespan as field 3 and "22 1a"
// the 26-byte connection as field 4. Rows append higher fields after it, such as "30 03" for
// occurrences 3, because the bytes follow field-number order whatever order the text gives;
// AlertEveryField lists its text backwards and still expects this prefix first.
#define ALERT_BASE_HEX "08 05 10 01 1a 05 " SPAN_HEX " 22 1a " CONN_HEX
// The required fields of the records that open with timestamp and connection.
#define STAMP_CONN_TEXT "timestamp: 1 connection { " CONN_TEXT " }"
// "08 01" is timestamp 1 as a varint in field 1 and "12 1a" the 26-byte connection as field 2; the
// records that use it start their own fields at 3, such as url "1a" in AnalyzedIDSURL, event_type
// "18" in IDSEvent and sni "1a" in IDSTLS. A fixed32 at field 1 ("0d") leaves timestamp unset, as
// the AsFixed32 decode rows show.
#define STAMP_CONN_HEX "08 01 12 1a " CONN_HEX
// A download with its three required fields.
#define DOWNLOAD_BASE_TEXT "timestamp: 1 hash_type: SHA1 hash: ''"
// timestamp 1, hash_type 1 (SHA1) and "1a 00", an empty hash that still counts as present;
// together they are the three required fields, so rows built on this report only what their added
// sub-records lack. Leaving hash_type out makes DownloadWithoutHashType report it missing even
// though it reads SHA1 by default.
#define DOWNLOAD_BASE_HEX "08 01 10 01 1a 00"
// An anomaly finding with its four required fields.
#define ANOMALY_BASE_TEXT                                                                  \
  "timespan " SPAN_TEXT " sensor_id { access_key: 'a' sensor_key: 'b' } host " HOST_TEXT \
  " detector_id: 0"
// timespan as field 1 ("0a 05"), sensor_id as field 2 holding access_key "a" and sensor_key "b" (6
// bytes), host as field 3 with its 10 bytes, then "20 00" for detector_id 0: a zero set explicitly
// is written and satisfies the requirement, while leaving detector_id out makes
// AnomalyWithoutDetectorId report it missing.
#define ANOMALY_BASE_HEX "0a 05 " SPAN_HEX " 12 06 0a 01 61 12 01 62 1a 0a " HOST_HEX " 20 00"

// Each row gives a name, a type, the text form, the bytes it serializes to, and the missing
// required fields joined by ", ", empty when the record is complete. A field absent despite an
// explicit default is not written (AlertRequiredOnlyOccurrencesNotWritten), but one set to its
// default is ("30 01"). Fields from 16 on take two-byte tags, e.g. confidence 20 as "a0 01 14".
// Nested gaps show as dotted paths with list indexes, such as errors[1].code.
const EncodeCase kEncode[] = {
    // Normalised alert.
    {"AlertEncoding", ALERT "Alert", ALERT_BASE_TEXT " occurrences: 3 confidence: 20",
     ALERT_BASE_HEX " 30 03 a0 01 14", ""},
    {"AlertRequiredOnlyOccurrencesNotWritten", ALERT "Alert",
     "type: IP action: BLOCK timespan " SPAN_TEXT " connection { " CONN_TEXT " }",
     "08 01 10 02 1a 05 " SPAN_HEX " 22 1a " CONN_HEX, ""},
    {"AlertOccurrencesOneWritten", ALERT "Alert", ALERT_BASE_TEXT " occurrences: 1",
     ALERT_BASE_HEX " 30 01", ""},
    {"AlertActionNeverSet", ALERT "Alert",
     "type: IDS timespan " SPAN_TEXT " connection { " CONN_TEXT " }",
     "08 05 1a 05 " SPAN_HEX " 22 1a " CONN_HEX, "action"},
    {"AlertEmpty", ALERT "Alert", "", "", "type, action, timespan, connection"},
    {"AlertOnlyOptionalFields", ALERT "Alert", "detector_id: 2 occurrences: 1", "30 01 40 02",
     "type, action, timespan, connection"},
    {"AlertConnectionHostWithoutAddress", ALERT "Alert",
     "type: IDS action: LOG timespan " SPAN_TEXT
     " connection { transport_protocol: TCP src_host { ip_address { type: V4 } } dst_host " HOST_TEXT
     " }",
     "08 05 10 01 1a 05 " SPAN_HEX " 22 14 08 06 12 04 0a 02 08 04 22 0a " HOST_HEX,
     "connection.src_host.ip_address.address"},
    {"AlertConnectionEmptyDstHost", ALERT "Alert",
     "type: IDS action: LOG timespan " SPAN_TEXT
     " connection { transport_protocol: UDP src_host " HOST_TEXT " dst_host {} }",
     "08 05 10 01 1a 05 " SPAN_HEX " 22 10 08 11 12 0a " HOST_HEX " 22 00",
     "connection.dst_host.ip_address"},
    {"AlertTimespanWithoutStart", ALERT "Alert",
     "type: IDS action: LOG timespan { timestamp_end: 1 } connection { " CONN_TEXT " }",
     "08 05 10 01 1a 05 15 01 00 00 00 22 1a " CONN_HEX, "timespan.timestamp_start"},
    {"AlertBlacklistMatchWithoutLocalEntry", ALERT "Alert",
     ALERT_BASE_TEXT " blacklist_reputation_match { host: 'h' }", ALERT_BASE_HEX " 72 03 0a 01 68",
     "blacklist_reputation_match.local_blacklist_entry"},
    {"AlertIdsRuleWithoutSignature", ALERT "Alert", ALERT_BASE_TEXT " ids_rule { rule: 'r' group_id: 2 }",
     ALERT_BASE_HEX " 5a 05 12 01 72 28 02", "ids_rule.signature_id"},
    {"AlertEmptyZqantaEvidence", ALERT "Alert", ALERT_BASE_TEXT " zqanta_evidence {}",
     ALERT_BASE_HEX " 82 01 00", ""},
    {"AlertEmptyDetailRecordsChecked", ALERT "Alert",
     ALERT_BASE_TEXT
     " verification_info {} intel_zqanta_rule {} analyzed_ids_url_info {} web_request {} "
     "binary_download_info {}",
     ALERT_BASE_HEX " 52 00 62 00 6a 00 7a 00 92 01 00",
     "binary_download_info.ids_download_id, web_request.domain, "
     "analyzed_ids_url_info.analyzed_ids_url_id, intel_zqanta_rule.rule_uuid, verification_info.outcome"},
    {"AlertWebRequestConnectionChecked", ALERT "Alert",
     ALERT_BASE_TEXT " web_request { domain { hostname: 'a' } connection { transport_protocol: TCP } }",
     ALERT_BASE_HEX " 62 09 0a 03 0a 01 61 6a 02 08 06",
     "web_request.connection.src_host, web_request.connection.dst_host"},
    {"AlertEveryField", ALERT "Alert",
     "confidence: 0 qoz_event_uuid: 'q' verification_info { outcome: FAILED verifier_name: 'v' } "
     "is_client_relevant_host: true "
     "zqanta_evidence { evidence_rule: 'e' detector_info { state_type: 's' detector_state: 'd' } } "
     "intel_zqanta_rule { rule_uuid: 'u' revision: 2 } "
     "blacklist_reputation_match { host: 'h' url_path: '/' port: 80 local_blacklist_entry: false } "
     "analyzed_ids_url_info { analyzed_ids_url_id: 7 } web_request { domain { hostname: 'a' } } "
     "ids_rule { signature_id: 1 rule: 'r' classification: 'c' group_id: 5 revision_id: 6 } "
     "binary_download_info { ids_download_id: 300 } deprecated_extra_info: 'x' detector_id: 300 "
     "blacklist_version: 0x01020304 occurrences: 2 deprecated_entry: 'e' "
     "connection { " CONN_TEXT " } timespan " SPAN_TEXT " action: TEST type: DNS",
     "08 03 10 03 1a 05 " SPAN_HEX " 22 1a " CONN_HEX
     " 2a 01 65 30 02 3d 04 03 02 01 40 ac 02 4a 01 78 52 03 08 ac 02"
     " 5a 0c 08 01 12 01 72 1a 01 63 28 05 30 06 62 05 0a 03 0a 01 61 6a 02 08 07"
     " 72 0d 0a 01 68 12 01 2f 1d 50 00 00 00 20 00 7a 05 0a 01 75 10 02"
     " 82 01 0b 0a 01 65 12 06 0a 01 73 12 01 64 88 01 01 92 01 05 08 02 12 01 76"
     " 9a 01 01 71 a0 01 00",
     ""},
    {"AlertRelevantHostFalseWritten", ALERT "Alert", "is_client_relevant_host: false", "88 01 00",
     "type, action, timespan, connection"},
    {"IdsRuleSignatureAbove32Bits", ALERT "IDSRule", "signature_id: 4294967297", "08 81 80 80 80 10",
     ""},
    {"BinaryDownloadInfoEncoding", ALERT "BinaryDownloadInfo", "ids_download_id: 300", "08 ac 02", ""},
    {"AnalyzedUrlInfoZeroCounts", ALERT "AnalyzedIDSUrlInfo", "analyzed_ids_url_id: 0", "08 00", ""},
    {"VerificationInfoEncoding", ALERT "VerificationInfo", "outcome: BLOCKED verifier_name: 'v'",
     "08 03 12 01 76", ""},
    {"VerificationInfoWithoutOutcome", ALERT "VerificationInfo", "verifier_name: 'v'", "12 01 76",
     "outcome"},
    {"BlacklistMatchOnlyLocalEntry", ALERT "BlacklistReputationMatch", "local_blacklist_entry: true",
     "20 01", "host"},
    {"ZqantaRuleWithoutUuid", ALERT "ZQAntaRule", "revision: 2", "10 02", "rule_uuid"},
    {"ZqantaEvidenceEmptyDetectorInfo", ALERT "ZQAntaEvidence", "detector_info {}", "12 00", ""},

    // Captures and flagged DNS packets.
    {"PcapEncoding", PCAP, "traffic: 'ab' type: IDS signature_id: 4294967296",
     "1a 02 61 62 20 05 30 80 80 80 80 10", ""},
    {"PcapOnlyEmptyTraffic", PCAP, "traffic: ''", "1a 00", ""},
    {"PcapEverythingButTraffic", PCAP,
     "packet_counter: 3 uuid: 'u' action: BLOCK entry: 'e' signature_id: 2 detector_id: 1 type: DNS "
     "connection { " CONN_TEXT " } timespan " SPAN_TEXT,
     "0a 05 " SPAN_HEX " 12 1a " CONN_HEX " 20 03 28 01 30 02 3a 01 65 40 02 4a 01 75 50 03",
     "traffic"},
    {"PcapConnectionWithoutDstHost", PCAP,
     "traffic: '' connection { transport_protocol: TCP src_host " HOST_TEXT " }",
     "12 0e 08 06 12 0a " HOST_HEX " 1a 00", "connection.dst_host"},
    {"PcapTimespanWithoutStart", PCAP, "traffic: '' timespan { timestamp_end: 2 }",
     "0a 05 15 02 00 00 00 1a 00", "timespan.timestamp_start"},
    {"PcapSignatureIdMax", PCAP, "traffic: '' signature_id: 18446744073709551615",
     "1a 00 30 ff ff ff ff ff ff ff ff ff 01", ""},
    {"BadDnsEncoding", BADDNS, "traffic: 'ab' timestamp: 1", "0d 01 00 00 00 12 02 61 62", ""},
    {"BadDnsOnlyTimestamp", BADDNS, "timestamp: 1", "0d 01 00 00 00", "traffic"},
    {"BadDnsNotUtf8", BADDNS, "traffic: '\\377\\000'", "12 02 ff 00", ""},

    // IDS alerts and engine events.
    {"IdsAlertOnlyTimespan", IDSALERT, "timespan " SPAN_TEXT, "0a 05 " SPAN_HEX, ""},
    {"IdsAlertEncoding", IDSALERT, "timespan " SPAN_TEXT " rule_type: UNKNOWN_IDS priority: 3",
     "0a 05 " SPAN_HEX " 10 00 30 03", ""},
    {"IdsAlertEveryField", IDSALERT,
     "priority: 300 classification: 'c' connection { " CONN_TEXT " } rule: 'r' rule_type: SNORT "
     "timespan " SPAN_TEXT,
     "0a 05 " SPAN_HEX " 10 02 1a 01 72 22 1a " CONN_HEX " 2a 01 63 30 ac 02", ""},
    {"IdsAlertConnectionWithoutSrcHost", IDSALERT,
     "timespan " SPAN_TEXT " connection { transport_protocol: UDP dst_host " HOST_TEXT " }",
     "0a 05 " SPAN_HEX " 22 0e 08 11 22 0a " HOST_HEX, "connection.src_host"},
    {"IdsAlertWithoutTimespan", IDSALERT, "rule: 'r' connection { " CONN_TEXT " }",
     "1a 01 72 22 1a " CONN_HEX, "timespan"},
    {"IdsEventEncoding", IDSEVENT,
     STAMP_CONN_TEXT " event_type: EVE_TLS bson: '\\005\\000\\000\\000\\000'",
     STAMP_CONN_HEX " 18 12 22 05 05 00 00 00 00", ""},
    {"IdsEventWithoutBson", IDSEVENT, STAMP_CONN_TEXT " event_type: EVE_DNS", STAMP_CONN_HEX " 18 04",
     "bson"},
    {"IdsEventEmptyBsonWritten", IDSEVENT, STAMP_CONN_TEXT " event_type: EVE_DNS bson: ''",
     STAMP_CONN_HEX " 18 04 22 00", ""},
    {"IdsEventEmpty", IDSEVENT, "", "", "timestamp, connection, event_type, bson"},
    {"IdsEventConnectionIncomplete", IDSEVENT,
     "timestamp: 0 connection { transport_protocol: TCP src_host { ip_address { address: '' } } "
     "dst_host " HOST_TEXT " } event_type: EVE_ALERT bson: ''",
     "08 00 12 14 08 06 12 04 0a 02 12 00 22 0a " HOST_HEX " 18 01 22 00",
     "connection.src_host.ip_address.type"},

    // Observed and analysed URLs.
    {"IdsUrlEncoding", URL_ "IDSURL",
     "timespan { timestamp_start: 1 } request { domain { hostname: 'a' } } counter: 2",
     "0a 05 0d 01 00 00 00 12 05 0a 03 0a 01 61 18 02", ""},
    {"IdsUrlCounterZeroWritten", URL_ "IDSURL",
     "timespan { timestamp_start: 1 } request { domain { hostname: 'a' } } counter: 0",
     "0a 05 0d 01 00 00 00 12 05 0a 03 0a 01 61 18 00", ""},
    {"IdsUrlRequestWithoutDomain", URL_ "IDSURL", "timespan " SPAN_TEXT " request { path: '/' }",
     "0a 05 " SPAN_HEX " 12 03 1a 01 2f", "request.domain"},
    {"IdsUrlOnlyCounter", URL_ "IDSURL", "counter: 1", "18 01", "timespan, request"},
    {"AnalyzedUrlEmptyUrlWritten", URL_ "AnalyzedIDSURL", STAMP_CONN_TEXT " url: ''",
     STAMP_CONN_HEX " 1a 00", ""},
    {"AnalyzedUrlEveryField", URL_ "AnalyzedIDSURL",
     "task_uuid: 't' oxhelm_score: 300 analysis_error_code: 4 oxhelm_upload: UPLOADED "
     "request { domain { hostname: 'a' } } url: 'u' " STAMP_CONN_TEXT,
     STAMP_CONN_HEX " 1a 01 75 22 05 0a 03 0a 01 61 28 02 30 04 38 ac 02 42 01 74", ""},
    {"AnalyzedUrlRequestChecked", URL_ "AnalyzedIDSURL", STAMP_CONN_TEXT " url: '' request {}",
     STAMP_CONN_HEX " 1a 00 22 00", "request.domain"},
    {"AnalyzedUrlWithoutConnection", URL_ "AnalyzedIDSURL", "timestamp: 1 url: 'u'", "08 01 1a 01 75",
     "connection"},

    // File downloads.
    {"DownloadEncoding", DOWNLOAD, "timestamp: 1 hash_type: SHA1 hash: 'ab'",
     "08 01 10 01 1a 02 61 62", ""},
    {"DownloadWithoutHashType", DOWNLOAD, "timestamp: 1 hash: 'ab'", "08 01 1a 02 61 62", "hash_type"},
    {"DownloadBlockAndRelevantHost", DOWNLOAD,
     "timestamp: 1 hash_type: MD5 hash: '' action: IDS_DOWNLOAD_BLOCK is_client_relevant_host: true",
     "08 01 10 02 1a 00 a0 01 02 b0 01 01", ""},
    {"DownloadTransfersTogetherTwoByteTags", DOWNLOAD,
     DOWNLOAD_BASE_TEXT
     " http_transfer { direction: HTTP_DIR_UPLOAD } "
     "integration_tool { vendor_name: 'v' tool_name: 't' tool_version: '1' } "
     "smb2_transfer { direction: SMB2_DIR_READ } "
     "ftp_transfer { mode: FTP_MODE_ACTIVE direction: FTP_DIR_UPLOAD } "
     "file { md5_hash: '' sha1_hash: '' } request { domain { hostname: 'a' } }",
     DOWNLOAD_BASE_HEX
     " 32 05 0a 03 0a 01 61 82 01 04 2a 00 32 00 8a 01 04 08 02 10 03 92 01 02 08 03"
     " 9a 01 09 0a 01 76 12 01 74 1a 01 31 aa 01 02 08 02",
     ""},
    {"DownloadPlainFields", DOWNLOAD,
     DOWNLOAD_BASE_TEXT
     " conn_history: 'c' pcap_packets: 9 task_id: 't' size: 7 magic: 'm' filename: 'f'",
     DOWNLOAD_BASE_HEX " 2a 01 66 3a 01 6d 40 07 4a 01 74 70 09 7a 01 63", ""},
    {"DownloadHash2TypeWithoutHash2", DOWNLOAD, DOWNLOAD_BASE_TEXT " hash2_type: MD5",
     DOWNLOAD_BASE_HEX " 50 02", ""},
    {"DownloadHash2WithoutType", DOWNLOAD, DOWNLOAD_BASE_TEXT " hash2: 'x'",
     DOWNLOAD_BASE_HEX " 5a 01 78", ""},
    {"DownloadErrorsMiddleWithoutCode", DOWNLOAD,
     DOWNLOAD_BASE_TEXT " errors { code: 1 } errors { message: 'm' } errors { code: 3 }",
     DOWNLOAD_BASE_HEX " 62 02 08 01 62 03 12 01 6d 62 02 08 03", "errors[1].code"},
    {"DownloadDeprecatedDstHostname", DOWNLOAD, DOWNLOAD_BASE_TEXT " dst_hostname { hostname: 'h' }",
     DOWNLOAD_BASE_HEX " 6a 03 0a 01 68", ""},
    {"DownloadDstHostnameChecked", DOWNLOAD, DOWNLOAD_BASE_TEXT " dst_hostname { anonymized: true }",
     DOWNLOAD_BASE_HEX " 6a 02 10 01", "dst_hostname.hostname"},
    {"DownloadConnectionChecked", DOWNLOAD, DOWNLOAD_BASE_TEXT " connection { transport_protocol: TCP }",
     DOWNLOAD_BASE_HEX " 22 02 08 06", "connection.src_host, connection.dst_host"},
    {"DownloadRequestChecked", DOWNLOAD, DOWNLOAD_BASE_TEXT " request { path: '/' }",
     DOWNLOAD_BASE_HEX " 32 03 1a 01 2f", "request.domain"},
    {"DownloadFileChecked", DOWNLOAD, DOWNLOAD_BASE_TEXT " file { md5_hash: '' }",
     DOWNLOAD_BASE_HEX " 82 01 02 2a 00", "file.sha1_hash"},
    {"DownloadFtpChecked", DOWNLOAD, DOWNLOAD_BASE_TEXT " ftp_transfer { direction: FTP_DIR_DOWNLOAD }",
     DOWNLOAD_BASE_HEX " 8a 01 02 10 02", "ftp_transfer.mode"},
    {"DownloadSmb2Checked", DOWNLOAD, DOWNLOAD_BASE_TEXT " smb2_transfer { mount_point: '' }",
     DOWNLOAD_BASE_HEX " 92 01 02 12 00", "smb2_transfer.direction"},
    {"DownloadIntegrationToolChecked", DOWNLOAD,
     DOWNLOAD_BASE_TEXT " integration_tool { vendor_name: 'v' tool_name: 't' }",
     DOWNLOAD_BASE_HEX " 9a 01 06 0a 01 76 12 01 74", "integration_tool.tool_version"},
    {"DownloadHttpChecked", DOWNLOAD, DOWNLOAD_BASE_TEXT " http_transfer {}", DOWNLOAD_BASE_HEX " aa 01 00",
     "http_transfer.direction"},

    // TLS handshakes.
    {"Ja3Encoding", TLS "JA3", "cipher: 47 cipher: 53", "10 2f 10 35", ""},
    {"Ja3Empty", TLS "JA3", "", "", ""},
    {"Ja3EveryList", TLS "JA3",
     "elliptic_curve_format: 0 elliptic_curve: 29 ssl_extension: 0 ssl_extension: 65281 cipher: 47 "
     "ssl_version: 771",
     "08 83 06 10 2f 18 00 18 81 fe 03 20 1d 28 00", ""},
    {"Ja3sEncoding", TLS "JA3S", "ssl_version: 771 cipher: 47", "08 83 06 10 2f", ""},
    {"Ja3sOnlyVersion", TLS "JA3S", "ssl_version: 771", "08 83 06", "cipher"},
    {"Ja3sExtensionsUnpacked", TLS "JA3S", "ssl_version: 0 cipher: 0 ssl_extension: 5 ssl_extension: 5",
     "08 00 10 00 18 05 18 05", ""},
    {"TlsEmptyJa3Written", TLS "IDSTLS", STAMP_CONN_TEXT " ja3 {}", STAMP_CONN_HEX " 22 00", ""},
    {"TlsJa3sChecked", TLS "IDSTLS", STAMP_CONN_TEXT " ja3s { ssl_version: 771 }",
     STAMP_CONN_HEX " 5a 03 08 83 06", "ja3s.cipher"},
    {"TlsSniChecked", TLS "IDSTLS", STAMP_CONN_TEXT " sni { anonymized: true }",
     STAMP_CONN_HEX " 1a 02 10 01", "sni.hostname"},
    {"TlsListsBetweenFourAndSeven", TLS "IDSTLS",
     "ja3s { ssl_version: 1 cipher: 2 } leaf_certificate_notafter: 2 leaf_certificate_notbefore: 300 "
     "leaf_certificate_issuer_info: 'I' leaf_certificate_subject_info: 'S' "
     "certificates_sha256_chain: 's' certificates_chain: '' certificates_chain: 'c' "
     "ja3 { cipher: 1 } sni { hostname: 'h' } " STAMP_CONN_TEXT,
     STAMP_CONN_HEX
     " 1a 03 0a 01 68 22 02 10 01 2a 00 2a 01 63 32 01 73 3a 01 53 42 01 49 48 ac 02 50 02"
     " 5a 04 08 01 10 02",
     ""},
    {"TlsEmpty", TLS "IDSTLS", "", "", "timestamp, connection"},

    // Kerberos.
    {"KerberosEncoding", SMB "Kerberos", "msg_type: 'x'", "0a 01 78", ""},
    {"KerberosWeakEncryption", SMB "Kerberos", "msg_type: 'x' weak_encryption: true", "0a 01 78 40 01",
     ""},
    {"KerberosEmptyMsgTypeWeakFalse", SMB "Kerberos", "msg_type: '' weak_encryption: false", "0a 00 40 00",
     ""},
    {"KerberosEveryField", SMB "Kerberos",
     "encryption: 'x' realm: 'r' sname: 'a' sname: 'b' sname: 'a' cname: 'c' error_code: 'e' "
     "failed_request: 'f' msg_type: 'm'",
     "0a 01 6d 12 01 66 1a 01 65 22 01 63 2a 01 61 2a 01 62 2a 01 61 32 01 72 3a 01 78", ""},
    {"KerberosWithoutMsgType", SMB "Kerberos", "cname: 'c'", "22 01 63", "msg_type"},
    {"IdsKrbWithoutKerberos", SMB "IDSKRB", STAMP_CONN_TEXT, STAMP_CONN_HEX, ""},
    {"IdsKrbKerberosChecked", SMB "IDSKRB", STAMP_CONN_TEXT " kerberos { realm: 'r' }",
     STAMP_CONN_HEX " 1a 03 32 01 72", "kerberos.msg_type"},

    // SMB events.
    {"SmbCreateEncoding", SMB "SMBCreateEvent", "path: 'a' is_directory: true create_ts: 1 size: 300",
     "0a 01 61 10 01 2d 01 00 00 00 48 ac 02", ""},
    {"SmbCreateEveryField", SMB "SMBCreateEvent",
     "fuid: 'f' size: 1 last_changed_ts: 8 last_modified_ts: 7 last_access_ts: 6 create_ts: 5 "
     "delete_on_close: false disposition: 'd' is_directory: false path: ''",
     "0a 00 10 00 1a 01 64 20 00 2d 05 00 00 00 35 06 00 00 00 3d 07 00 00 00 45 08 00 00 00 48 01"
     " 52 01 66",
     ""},
    {"SmbCreateOnlyPath", SMB "SMBCreateEvent", "path: 'p'", "0a 01 70", ""},
    {"SmbCreateWithoutPath", SMB "SMBCreateEvent", "fuid: 'f'", "52 01 66", "path"},
    {"SmbTreeConnectEncoding", SMB "SMBTreeConnectEvent", "share: 's' share_type: TYPE_PIPE",
     "0a 01 73 10 02", ""},
    {"SmbTreeConnectTypeFileWritten", SMB "SMBTreeConnectEvent",
     "service_response: 'r' service_request: 'q' share_type: TYPE_FILE share: ''",
     "0a 00 10 01 1a 01 71 22 01 72", ""},
    {"SmbTreeConnectWithoutType", SMB "SMBTreeConnectEvent", "share: 's'", "0a 01 73", "share_type"},
    {"SmbFileWithoutFuid", SMB "SMBFileEvent", "filename: 'n' share: 's'", "12 01 6e 1a 01 73", "fuid"},
    {"SmbRenameOnlyFuid", SMB "SMBRenameEvent", "fuid: 'f'", "0a 01 66", ""},
    {"SmbRenameFromTo", SMB "SMBRenameEvent", "to: 'b' from: 'a' fuid: 'f'", "0a 01 66 12 01 61 1a 01 62",
     ""},
    {"SmbRenameWithoutFuid", SMB "SMBRenameEvent", "from: 'a'", "12 01 61", "fuid"},
    {"SmbNegotiateDialectsKept", SMB "SMBNegotiateEvent",
     "server_guid: '' client_guid: '\\001' client_dialects: '2.02' client_dialects: '' "
     "client_dialects: '2.02'",
     "0a 04 32 2e 30 32 0a 00 0a 04 32 2e 30 32 12 01 01 1a 00", ""},
    {"NtlmsspEveryField", SMB "NTLMSSP", "version: 'v' host: 'h' user: 'u' domain: 'd'",
     "0a 01 64 12 01 75 1a 01 68 22 01 76", ""},
    {"SessionSetupEveryPart", SMB "SMBSessionSetupEvent",
     "response_host { native_lm: 'l' } request_host { native_os: 'o' } kerberos { msg_type: 'k' } "
     "ntlmssp { user: 'u' }",
     "0a 03 12 01 75 12 03 0a 01 6b 1a 03 0a 01 6f 22 03 12 01 6c", ""},
    {"SessionSetupEmpty", SMB "SMBSessionSetupEvent", "", "", ""},
    {"SessionSetupKerberosChecked", SMB "SMBSessionSetupEvent", "kerberos {}", "12 00",
     "kerberos.msg_type"},

    // SMB transactions and the held event.
    {"IdsSmbNoMember", SMB "IDSSMB",
     STAMP_CONN_TEXT
     " status: 's' command: 'c' dialect: 'd' tree_id: 3 session_id: 2 tx_id: 4294967296",
     STAMP_CONN_HEX " 18 80 80 80 80 10 20 02 28 03 32 01 64 3a 01 63 42 01 73", ""},
    {"IdsSmbEmptyNegotiateWritten", SMB "IDSSMB", STAMP_CONN_TEXT " negotiate {}",
     STAMP_CONN_HEX " 4a 00", ""},
    {"IdsSmbMemberAfterPlainFields", SMB "IDSSMB", "negotiate {} status: 's' timestamp: 0",
     "08 00 42 01 73 4a 00", "connection"},
    {"IdsSmbTreeConnectChecked", SMB "IDSSMB", STAMP_CONN_TEXT " tree_connect { share: 's' }",
     STAMP_CONN_HEX " 5a 03 0a 01 73", "tree_connect.share_type"},
    {"IdsSmbEmptyDcerpcChecked", SMB "IDSSMB", STAMP_CONN_TEXT " dcerpc {}", STAMP_CONN_HEX " 7a 00",
     "dcerpc.dceprc"},
    {"IdsSmbSessionSetupOnlyNtlmssp", SMB "IDSSMB", STAMP_CONN_TEXT " session_setup { ntlmssp {} }",
     STAMP_CONN_HEX " 52 02 0a 00", ""},
    {"IdsSmbSessionSetupKerberosChecked", SMB "IDSSMB", STAMP_CONN_TEXT " session_setup { kerberos {} }",
     STAMP_CONN_HEX " 52 02 12 00", "session_setup.kerberos.msg_type"},
    {"IdsSmbCreateChecked", SMB "IDSSMB", STAMP_CONN_TEXT " create { size: 1 }",
     STAMP_CONN_HEX " 62 02 48 01", "create.path"},
    {"IdsSmbFileChecked", SMB "IDSSMB", STAMP_CONN_TEXT " file {}", STAMP_CONN_HEX " 6a 00", "file.fuid"},
    {"IdsSmbRenameChecked", SMB "IDSSMB", STAMP_CONN_TEXT " rename { to: 't' }",
     STAMP_CONN_HEX " 72 03 1a 01 74", "rename.fuid"},
    {"IdsSmbDcerpcEncoding", SMB "IDSSMB", STAMP_CONN_TEXT " dcerpc { dceprc { call_id: 1 } }",
     STAMP_CONN_HEX " 7a 04 0a 02 08 01", ""},
    {"IdsSmbDcerpcRequestChecked", SMB "IDSSMB",
     STAMP_CONN_TEXT " dcerpc { dceprc { call_id: 1 generic_request { frag_cnt: 2 } } }",
     STAMP_CONN_HEX " 7a 08 0a 06 08 01 22 02 10 02", "dcerpc.dceprc.generic_request.opnum"},
    {"IdsSmbConnectionChecked", SMB "IDSSMB",
     "timestamp: 1 connection { transport_protocol: TCP src_host " HOST_TEXT " dst_host {} }",
     "08 01 12 10 08 06 12 0a " HOST_HEX " 22 00", "connection.dst_host.ip_address"},

    // DCE-RPC calls.
    {"GenericRequestEncoding", SMB "DCERPCGenericRequest", "opnum: 2", "08 02", ""},
    {"GenericRequestWithoutOpnum", SMB "DCERPCGenericRequest", "stub_data_size: 2 frag_cnt: 1",
     "10 01 18 02", "opnum"},
    {"GenericResponseNumbers", SMB "DCERPCGenericResponse", "stub_data_size: 2 frag_cnt: 1", "08 01 10 02",
     ""},
    {"BindInterfaceEveryField", SMB "DCERPCBindInterface",
     "ack_reason: 18446744073709551615 ack_result: 3 version_minor: 2 version_major: 1 uuid: ''",
     "0a 00 10 01 18 02 20 03 28 ff ff ff ff ff ff ff ff ff 01", ""},
    {"DcerpcEmptyGenericRequest", SMB "DCERPC", "call_id: 1 generic_request {}", "08 01 22 00",
     "generic_request.opnum"},
    {"DcerpcRequestAndResponse", SMB "DCERPC",
     "generic_response {} generic_request { opnum: 3 } response_cmd: 'r' request_cmd: 'q' call_id: 1",
     "08 01 12 01 71 1a 01 72 22 02 08 03 32 00", ""},
    {"DcerpcResponseOfAnyContent", SMB "DCERPC", "call_id: 1 generic_response { frag_cnt: 1 }",
     "08 01 32 02 08 01", ""},
    {"DcerpcBindWithoutInterfaces", SMB "DCERPC", "call_id: 0 bind_request {}", "08 00 2a 00", ""},
    {"DcerpcBindInterfaceChecked", SMB "DCERPC",
     "call_id: 0 bind_request { interfaces { uuid: '' } interfaces { version_major: 1 } }",
     "08 00 2a 08 0a 02 0a 00 0a 02 10 01", "bind_request.interfaces[1].uuid"},
    {"DcerpcWithoutCallId", SMB "DCERPC", "generic_response {}", "32 00", "call_id"},
    {"DcerpcEventEncoding", SMB "SMBDCERPCEvent", "dceprc { call_id: 1 }", "0a 02 08 01", ""},
    {"DcerpcEventEmptyCall", SMB "SMBDCERPCEvent", "dceprc {}", "0a 00", "dceprc.call_id"},
    {"DcerpcEventEmpty", SMB "SMBDCERPCEvent", "", "", "dceprc"},

    // Anomaly findings.
    {"AnomalyComplete", ANOMALY, ANOMALY_BASE_TEXT, ANOMALY_BASE_HEX, ""},
    {"AnomalyDomainNamesAfterDetector", ANOMALY,
     "domain_names: 'x.com' domain_names: '' domain_names: 'x.com' " ANOMALY_BASE_TEXT,
     ANOMALY_BASE_HEX " 2a 05 78 2e 63 6f 6d 2a 00 2a 05 78 2e 63 6f 6d", ""},
    {"AnomalyWithoutDetectorId", ANOMALY,
     "timespan " SPAN_TEXT " sensor_id { access_key: 'a' sensor_key: 'b' } host " HOST_TEXT,
     "0a 05 " SPAN_HEX " 12 06 0a 01 61 12 01 62 1a 0a " HOST_HEX, "detector_id"},
    {"AnomalySensorIdWithoutKey", ANOMALY,
     "timespan " SPAN_TEXT " sensor_id { access_key: 'a' } host " HOST_TEXT " detector_id: 1",
     "0a 05 " SPAN_HEX " 12 03 0a 01 61 1a 0a " HOST_HEX " 20 01", "sensor_id.sensor_key"},
    {"AnomalyHostAddressWithoutBytes", ANOMALY,
     "timespan " SPAN_TEXT
     " sensor_id { access_key: 'a' sensor_key: 'b' } host { ip_address { type: V4 } } detector_id: 1",
     "0a 05 " SPAN_HEX " 12 06 0a 01 61 12 01 62 1a 04 0a 02 08 04 20 01", "host.ip_address.address"},
    {"AnomalyOnlyDomainNames", ANOMALY, "domain_names: 'd'", "2a 01 64",
     "timespan, sensor_id, host, detector_id"},
};

// One EncodeTest runs per row. Varints grow by seven bits a byte: 4294967297, 2^32 + 1, is "81 80
// 80 80 10", and 18446744073709551615 needs nine bytes of ff and a final 01 to carry its 64 bits.
// Fixed-width fields such as create_ts or blacklist_version are written little-endian whatever
// their value, so 0x01020304 appears as "04 03 02 01" after the tag 0x3d.
INSTANTIATE_TEST_SUITE_P(DetectionRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each row gives a name, a type, the input bytes, whether the parse succeeds, the expected text,
// the bytes written back (nullptr in rows whose input is already in that form) and the missing
// fields. An enum number outside its closed enum is not stored; it becomes an unknown field
// written after the known ones, and the field counts as missing unless an earlier valid value
// stays, as in AlertTypeNineteenKeepsEarlier, where 5 stays and "08 13" is appended. A field seen
// with the wrong wire type is also kept unknown.
const DecodeCase kDecode[] = {
    // Normalised alert: closed enums, merged details, unknown fields inside details.
    {"AlertTypeZeroUnknown", ALERT "Alert", "08 00 10 01 1a 05 " SPAN_HEX " 22 1a " CONN_HEX, true,
     "action: LOG timespan " SPAN_TEXT " connection { " CONN_TEXT " }",
     "10 01 1a 05 " SPAN_HEX " 22 1a " CONN_HEX " 08 00", "type"},
    {"AlertTypeNineteenKeepsEarlier", ALERT "Alert",
     "08 05 08 13 10 01 1a 05 " SPAN_HEX " 22 1a " CONN_HEX, true, ALERT_BASE_TEXT,
     ALERT_BASE_HEX " 08 13", ""},
    {"AlertActionMinusOneKeptTenBytes", ALERT "Alert",
     "08 05 10 ff ff ff ff ff ff ff ff ff 01 1a 05 " SPAN_HEX " 22 1a " CONN_HEX, true,
     "type: IDS timespan " SPAN_TEXT " connection { " CONN_TEXT " }",
     "08 05 1a 05 " SPAN_HEX " 22 1a " CONN_HEX " 10 ff ff ff ff ff ff ff ff ff 01", "action"},
    {"AlertActionFiveKeepsBlock", ALERT "Alert", "10 02 10 05", true, "action: BLOCK", nullptr,
     "type, timespan, connection"},
    {"AlertIdsRuleFieldFourUnknown", ALERT "Alert", "5a 06 08 01 20 07 30 02", true,
     "ids_rule { signature_id: 1 revision_id: 2 }", "5a 06 08 01 30 02 20 07",
     "type, action, timespan, connection"},
    {"AlertIdsRuleTwiceMerges", ALERT "Alert", "5a 02 08 07 5a 03 12 01 72", true,
     "ids_rule { signature_id: 7 rule: 'r' }", "5a 05 08 07 12 01 72",
     "type, action, timespan, connection"},
    {"AlertVerificationOutcomeZero", ALERT "Alert", ALERT_BASE_HEX " 92 01 02 08 00", true,
     ALERT_BASE_TEXT " verification_info {}", nullptr, "verification_info.outcome"},
    {"AlertOccurrencesLastWins", ALERT "Alert", "30 05 30 01", true, "occurrences: 1", "30 01",
     "type, action, timespan, connection"},
    {"AlertRelevantHostVarintTwo", ALERT "Alert", "88 01 02", true, "is_client_relevant_host: true",
     "88 01 01", "type, action, timespan, connection"},
    {"AlertBlacklistVersionAsVarint", ALERT "Alert", "38 05", true, "", nullptr,
     "type, action, timespan, connection"},
    {"AlertEvidenceTwoByteTag", ALERT "Alert", "82 01 05 12 03 0a 01 73", true,
     "zqanta_evidence { detector_info { state_type: 's' } }", nullptr,
     "type, action, timespan, connection"},
    {"BlacklistPortAsVarint", ALERT "BlacklistReputationMatch", "18 50 0a 01 68 20 01", true,
     "host: 'h' local_blacklist_entry: true", "0a 01 68 20 01 18 50", ""},
    {"IdsRuleSignatureAsFixed64", ALERT "IDSRule", "09 01 00 00 00 00 00 00 00", true, "", nullptr,
     "signature_id"},
    {"VerificationOutcomeFourKeepsFailed", ALERT "VerificationInfo", "08 02 08 04", true,
     "outcome: FAILED", nullptr, ""},

    // Captures and flagged DNS packets.
    {"PcapTypeZeroUnknown", PCAP, "20 00 1a 00", true, "traffic: ''", "1a 00 20 00", ""},
    {"PcapTypeNineteenKeepsEarlier", PCAP, "20 03 20 13 1a 00", true, "type: DNS traffic: ''",
     "1a 00 20 03 20 13", ""},
    {"PcapActionFiveUnknown", PCAP, "40 05 1a 00", true, "traffic: ''", "1a 00 40 05", ""},
    {"PcapSignatureIdAbove32Bits", PCAP, "30 81 80 80 80 10 1a 00", true,
     "signature_id: 4294967297 traffic: ''", "1a 00 30 81 80 80 80 10", ""},
    {"PcapDetectorIdKeepsLow32Bits", PCAP, "28 81 80 80 80 10 1a 00", true, "detector_id: 1 traffic: ''",
     "1a 00 28 01", ""},
    {"PcapTimespanTwiceMerges", PCAP, "0a 05 0d 01 00 00 00 0a 05 15 02 00 00 00 1a 00", true,
     "timespan { timestamp_start: 1 timestamp_end: 2 } traffic: ''",
     "0a 0a 0d 01 00 00 00 15 02 00 00 00 1a 00", ""},
    {"BadDnsTimestampAsVarint", BADDNS, "08 01 12 00", true, "traffic: ''", "12 00 08 01", ""},
    {"BadDnsOnlyTimestamp", BADDNS, "0d 01 00 00 00", true, "timestamp: 1", nullptr, "traffic"},

    // IDS alerts and engine events.
    {"IdsAlertRuleTypeZeroIsSet", IDSALERT, "0a 05 " SPAN_HEX " 10 00", true,
     "timespan " SPAN_TEXT " rule_type: UNKNOWN_IDS", nullptr, ""},
    {"IdsAlertRuleTypeThreeKeepsSnort", IDSALERT, "10 02 10 03 0a 05 " SPAN_HEX, true,
     "rule_type: SNORT timespan " SPAN_TEXT, "0a 05 " SPAN_HEX " 10 02 10 03", ""},
    {"IdsAlertRuleTypeMinusOne", IDSALERT, "10 ff ff ff ff ff ff ff ff ff 01 0a 05 " SPAN_HEX, true,
     "timespan " SPAN_TEXT, "0a 05 " SPAN_HEX " 10 ff ff ff ff ff ff ff ff ff 01", ""},
    {"IdsEventTypeZero", IDSEVENT, "18 00", true, "", nullptr, "timestamp, connection, event_type, bson"},
    {"IdsEventTypeNineteen", IDSEVENT, STAMP_CONN_HEX " 18 13 22 00", true, STAMP_CONN_TEXT " bson: ''",
     STAMP_CONN_HEX " 22 00 18 13", "event_type"},
    {"IdsEventTimestampAsFixed32", IDSEVENT, "0d 01 00 00 00 18 01 22 00", true,
     "event_type: EVE_ALERT bson: ''", "18 01 22 00 0d 01 00 00 00", "timestamp, connection"},
    {"IdsEventBsonNotUtf8", IDSEVENT, "22 02 ff fe", true, "bson: '\\377\\376'", nullptr,
     "timestamp, connection, event_type"},

    // Observed and analysed URLs.
    {"AnalyzedUrlUploadZero", URL_ "AnalyzedIDSURL", "28 00 08 01 1a 00", true, "timestamp: 1 url: ''",
     "08 01 1a 00 28 00", "connection"},
    {"AnalyzedUrlUploadFiveKeepsEarlier", URL_ "AnalyzedIDSURL", "28 03 28 05", true,
     "oxhelm_upload: NOT_UPLOADED", nullptr, "timestamp, connection, url"},
    {"AnalyzedUrlUploadMinusOne", URL_ "AnalyzedIDSURL", "28 ff ff ff ff ff ff ff ff ff 01", true, "",
     nullptr, "timestamp, connection, url"},
    {"AnalyzedUrlTimestampAsFixed32", URL_ "AnalyzedIDSURL", "0d 01 00 00 00 1a 00", true, "url: ''",
     "1a 00 0d 01 00 00 00", "timestamp, connection"},
    {"IdsUrlCounterAsFixed32", URL_ "IDSURL", "1d 02 00 00 00", true, "", nullptr, "timespan, request"},

    // File downloads.
    {"DownloadHashTypeThree", DOWNLOAD, "08 01 10 03 1a 00", true, "timestamp: 1 hash: ''",
     "08 01 1a 00 10 03", "hash_type"},
    {"DownloadHashTypeZeroKeepsMd5", DOWNLOAD, "10 02 10 00 08 01 1a 00", true,
     "hash_type: MD5 timestamp: 1 hash: ''", "08 01 10 02 1a 00 10 00", ""},
    {"DownloadActionZero", DOWNLOAD, DOWNLOAD_BASE_HEX " a0 01 00", true, DOWNLOAD_BASE_TEXT, nullptr, ""},
    {"DownloadActionThree", DOWNLOAD, "a0 01 03 " DOWNLOAD_BASE_HEX, true, DOWNLOAD_BASE_TEXT,
     DOWNLOAD_BASE_HEX " a0 01 03", ""},
    {"DownloadHash2TypeThree", DOWNLOAD, "50 03 " DOWNLOAD_BASE_HEX, true, DOWNLOAD_BASE_TEXT,
     DOWNLOAD_BASE_HEX " 50 03", ""},
    {"DownloadRelevantHostVarintTwo", DOWNLOAD, DOWNLOAD_BASE_HEX " b0 01 02", true,
     DOWNLOAD_BASE_TEXT " is_client_relevant_host: true", DOWNLOAD_BASE_HEX " b0 01 01", ""},
    {"DownloadErrorsInWireOrder", DOWNLOAD, "62 02 08 02 62 00 62 02 08 01", true,
     "errors { code: 2 } errors {} errors { code: 1 }", nullptr,
     "timestamp, hash_type, hash, errors[1].code"},

    // TLS: packed and unpacked lists, written unpacked.
    {"Ja3PackedEncoding", TLS "JA3", "12 02 2f 35", true, "cipher: 47 cipher: 53", "10 2f 10 35", ""},
    {"Ja3PackedAndUnpackedMixed", TLS "JA3", "10 01 12 02 02 03 10 04", true,
     "cipher: 1 cipher: 2 cipher: 3 cipher: 4", "10 01 10 02 10 03 10 04", ""},
    {"Ja3EveryListPacked", TLS "JA3", "2a 01 00 22 01 1d 1a 02 00 05 12 03 81 fe 03", true,
     "cipher: 65281 ssl_extension: 0 ssl_extension: 5 elliptic_curve: 29 elliptic_curve_format: 0",
     "10 81 fe 03 18 00 18 05 20 1d 28 00", ""},
    {"Ja3EmptyPackedRun", TLS "JA3", "12 00", true, "", "", ""},
    {"Ja3VersionAsFixed32", TLS "JA3", "0d 01 00 00 00", true, "", nullptr, ""},
    {"Ja3sPackedExtensions", TLS "JA3S", "08 01 10 02 1a 02 05 06", true,
     "ssl_version: 1 cipher: 2 ssl_extension: 5 ssl_extension: 6", "08 01 10 02 18 05 18 06", ""},
    {"Ja3sSingleCipherNotPacked", TLS "JA3S", "12 01 2f 08 01", true, "ssl_version: 1",
     "08 01 12 01 2f", "cipher"},
    {"TlsNotBeforeAsFixed32", TLS "IDSTLS", "4d 01 00 00 00", true, "", nullptr, "timestamp, connection"},
    {"TlsEmptyChainElementsKept", TLS "IDSTLS", "2a 00 2a 00 32 01 61", true,
     "certificates_chain: '' certificates_chain: '' certificates_sha256_chain: 'a'", nullptr,
     "timestamp, connection"},
    {"TlsListsMovedToTheirPlace", TLS "IDSTLS", "32 01 61 50 02 2a 01 62 08 01", true,
     "timestamp: 1 certificates_chain: 'b' certificates_sha256_chain: 'a' leaf_certificate_notafter: 2",
     "08 01 2a 01 62 32 01 61 50 02", "connection"},
    {"TlsJa3TwiceConcatenates", TLS "IDSTLS", "22 04 08 01 10 02 22 03 12 01 03", true,
     "ja3 { ssl_version: 1 cipher: 2 cipher: 3 }", "22 06 08 01 10 02 10 03", "timestamp, connection"},

    // Kerberos.
    {"KerberosWeakVarintTwo", SMB "Kerberos", "0a 00 40 02", true, "msg_type: '' weak_encryption: true",
     "0a 00 40 01", ""},
    {"KerberosErrorCodeAsVarint", SMB "Kerberos", "18 05 0a 00", true, "msg_type: ''", "0a 00 18 05", ""},
    {"KerberosSnameOrderAndDuplicates", SMB "Kerberos", "2a 01 61 2a 01 62 2a 01 61", true,
     "sname: 'a' sname: 'b' sname: 'a'", nullptr, "msg_type"},
    {"IdsKrbKerberosBeforeTimestamp", SMB "IDSKRB", "1a 02 0a 00 08 01", true,
     "timestamp: 1 kerberos { msg_type: '' }", "08 01 1a 02 0a 00", "connection"},

    // SMB: the last member on the wire is the one held.
    {"IdsSmbNegotiateThenTreeConnect", SMB "IDSSMB", "4a 00 5a 05 0a 01 73 10 02", true,
     "tree_connect { share: 's' share_type: TYPE_PIPE }", "5a 05 0a 01 73 10 02",
     "timestamp, connection"},
    {"IdsSmbCreateTwiceMerges", SMB "IDSSMB", "62 05 0a 01 61 48 01 62 03 0a 01 62", true,
     "create { path: 'b' size: 1 }", "62 05 0a 01 62 48 01", "timestamp, connection"},
    {"IdsSmbCreateFileCreateStartsAfresh", SMB "IDSSMB", "62 02 48 01 6a 00 62 03 0a 01 62", true,
     "create { path: 'b' }", "62 03 0a 01 62", "timestamp, connection"},
    {"IdsSmbMemberBeforePlainFields", SMB "IDSSMB", "4a 00 42 01 73 08 01", true,
     "timestamp: 1 status: 's' negotiate {}", "08 01 42 01 73 4a 00", "connection"},
    {"IdsSmbHeldMemberChecked", SMB "IDSSMB", "6a 03 0a 01 66 72 00", true, "rename {}", "72 00",
     "timestamp, connection, rename.fuid"},
    {"IdsSmbMemberAsVarintIsUnknown", SMB "IDSSMB", "4a 00 60 01", true, "negotiate {}", nullptr,
     "timestamp, connection"},
    {"TreeConnectShareTypeZero", SMB "SMBTreeConnectEvent", "10 00 0a 00", true, "share: ''",
     "0a 00 10 00", "share_type"},
    {"TreeConnectShareTypeFiveKeepsPipe", SMB "SMBTreeConnectEvent", "10 02 10 05 0a 00", true,
     "share_type: TYPE_PIPE share: ''", "0a 00 10 02 10 05", ""},
    {"TreeConnectShareTypeFourDeclared", SMB "SMBTreeConnectEvent", "10 04", true,
     "share_type: TYPE_UNKNOWN", nullptr, "share"},
    {"TreeConnectShareTypeMinusOne", SMB "SMBTreeConnectEvent", "10 ff ff ff ff ff ff ff ff ff 01", true,
     "", nullptr, "share, share_type"},
    {"SmbCreateFlagsAnyNonZero", SMB "SMBCreateEvent", "0a 00 10 05 20 80 01", true,
     "path: '' is_directory: true delete_on_close: true", "0a 00 10 01 20 01", ""},
    {"SmbCreateTimestampAsVarint", SMB "SMBCreateEvent", "28 01 0a 00", true, "path: ''", "0a 00 28 01",
     ""},

    // DCE-RPC: two independent oneofs.
    {"DcerpcGenericThenBind", SMB "DCERPC", "08 01 22 02 08 03 2a 00", true, "call_id: 1 bind_request {}",
     "08 01 2a 00", ""},
    {"DcerpcBindThenGeneric", SMB "DCERPC", "2a 04 0a 02 0a 00 22 02 08 03", true,
     "generic_request { opnum: 3 }", "22 02 08 03", "call_id"},
    {"DcerpcTwoBindsMerge", SMB "DCERPC", "2a 04 0a 02 0a 00 2a 07 0a 05 0a 01 78 10 01 08 01", true,
     "call_id: 1 bind_request { interfaces { uuid: '' } interfaces { uuid: 'x' version_major: 1 } }",
     "08 01 2a 0b 0a 02 0a 00 0a 05 0a 01 78 10 01", ""},
    {"DcerpcResponseLeavesRequest", SMB "DCERPC", "22 02 08 03 32 00 22 02 10 04", true,
     "generic_request { opnum: 3 frag_cnt: 4 } generic_response {}", "22 04 08 03 10 04 32 00",
     "call_id"},
    {"GenericResponseReadAsRequest", SMB "DCERPCGenericRequest", "08 05 10 07", true,
     "opnum: 5 frag_cnt: 7", nullptr, ""},
    {"DcerpcEventTwiceMerges", SMB "SMBDCERPCEvent", "0a 02 08 01 0a 03 12 01 71", true,
     "dceprc { call_id: 1 request_cmd: 'q' }", "0a 05 08 01 12 01 71", ""},
    {"BindInterfaceUuidAsVarint", SMB "DCERPCBindInterface", "08 01", true, "", nullptr, "uuid"},

    // Anomaly findings.
    {"AnomalyDomainNamesFirstOnWire", ANOMALY, "2a 01 64 " ANOMALY_BASE_HEX, true,
     ANOMALY_BASE_TEXT " domain_names: 'd'", ANOMALY_BASE_HEX " 2a 01 64", ""},
    {"AnomalyDetectorIdAsFixed32", ANOMALY, "25 00 00 00 00", true, "", nullptr,
     "timespan, sensor_id, host, detector_id"},

    // Malformed input inside nested records fails the whole parse.
    {"AlertTimespanTruncatedFixed32", ALERT "Alert", "1a 03 0d 01 02", false, "", nullptr, ""},
    {"AlertZeroByteInsideHost", ALERT "Alert", "22 03 12 01 00", false, "", nullptr, ""},
    {"AlertDetectorInfoPastEvidence", ALERT "Alert", "82 01 03 12 05 0a", false, "", nullptr, ""},
    {"AlertIdsRuleVarintCutAtLimit", ALERT "Alert", "5a 02 08 ff 30 01", false, "", nullptr, ""},
    {"AlertEndGroupInsideVerification", ALERT "Alert", "92 01 01 0c", false, "", nullptr, ""},
    {"AlertHeaderLengthMissingInsideRequest", ALERT "Alert", "62 07 0a 03 0a 01 61 92 01", false, "",
     nullptr, ""},
    {"PcapZeroByteInsideConnection", PCAP, "1a 00 12 03 12 01 00", false, "", nullptr, ""},
    {"PcapTruncatedTimespan", PCAP, "0a 02 0d 01", false, "", nullptr, ""},
    {"BadDnsTrafficPastEnd", BADDNS, "12 05 61", false, "", nullptr, ""},
    {"IdsAlertVarintCutInsideConnection", IDSALERT, "22 02 08 ff 0a 05 " SPAN_HEX, false, "", nullptr,
     ""},
    {"IdsEventWireTypeSixInsideConnection", IDSEVENT, "12 01 0e", false, "", nullptr, ""},
    {"IdsUrlHostnamePastDomain", URL_ "IDSURL", "12 05 0a 03 0a 05 61 18 01", false, "", nullptr, ""},
    {"DownloadErrorVarintCut", DOWNLOAD, "62 02 08 ff 08 01", false, "", nullptr, ""},
    {"DownloadFeatureLengthPastFile", DOWNLOAD, "82 01 03 1a 05 0a", false, "", nullptr, ""},
    {"DownloadWireTypeSevenInsideHttp", DOWNLOAD, "aa 01 01 0f", false, "", nullptr, ""},
    {"Ja3PackedRunPastEnd", TLS "JA3", "12 03 2f 35", false, "", nullptr, ""},
    {"Ja3PackedLastVarintCut", TLS "JA3", "12 01 ff", false, "", nullptr, ""},
    {"TlsPackedRunPastJa3", TLS "IDSTLS", "22 04 12 03 2f 35 48 01", false, "", nullptr, ""},
    {"TlsPackedVarintCutAtJa3End", TLS "IDSTLS", "22 03 12 01 ff 48 01", false, "", nullptr, ""},
    {"IdsSmbStringPastCreate", SMB "IDSSMB", "62 03 0a 05 61", false, "", nullptr, ""},
    {"IdsSmbVarintCutInsideDcerpc", SMB "IDSSMB", "7a 04 0a 02 08 ff 08 01", false, "", nullptr, ""},
    {"IdsSmbEndGroupInsideKerberos", SMB "IDSSMB", "52 03 12 01 0c", false, "", nullptr, ""},
    {"DcerpcInterfacePastBind", SMB "DCERPC", "2a 02 0a 05 0a 00 08 01", false, "", nullptr, ""},
    {"IdsKrbZeroByteInsideKerberos", SMB "IDSKRB", "1a 01 00", false, "", nullptr, ""},
    {"AnomalySensorKeyPastSensorId", ANOMALY, "12 02 0a 05 20 01", false, "", nullptr, ""},
};

// One DecodeTest runs per row. In PcapDetectorIdKeepsLow32Bits, "81 80 80 80 10" is 2^32 + 1;
// detector_id keeps only the low 32 bits and writes back "28 01", whereas signature_id keeps all
// 64. Any non-zero bool varint reads true and is written back as 01, even 128 ("80 01"). Packed
// runs come back unpacked: "12 02 2f 35" becomes "10 2f 10 35". A second copy of a singular
// message merges into the first, while a different oneof member starts afresh.
INSTANTIATE_TEST_SUITE_P(DetectionRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Each row names a field and the text of the value it reads while absent. Alert occurrences 1,
// download hash_type SHA1 and tree-connect share_type TYPE_FILE are declared non-zero defaults,
// the same values the class tests see return after Clear, while confidence and size read 0 and the
// bools read false.
const DefaultCase kDefaults[] = {
    {"AlertType", ALERT "Alert", "type", "IP", false},
    {"AlertAction", ALERT "Alert", "action", "LOG", true},
    {"AlertOccurrences", ALERT "Alert", "occurrences", "1", true},
    {"AlertConfidence", ALERT "Alert", "confidence", "0", false},
    {"AlertRelevantHost", ALERT "Alert", "is_client_relevant_host", "false", false},
    {"VerificationOutcome", ALERT "VerificationInfo", "outcome", "SUCCESSFUL", false},
    {"PcapType", PCAP, "type", "IP", false},
    {"PcapAction", PCAP, "action", "LOG", false},
    {"IdsAlertRuleType", IDSALERT, "rule_type", "UNKNOWN_IDS", false},
    {"IdsEventType", IDSEVENT, "event_type", "EVE_ALERT", false},
    {"AnalyzedUrlUpload", URL_ "AnalyzedIDSURL", "oxhelm_upload", "STATUS_UNKNOWN", false},
    {"DownloadHashType", DOWNLOAD, "hash_type", "SHA1", false},
    {"DownloadHash2Type", DOWNLOAD, "hash2_type", "SHA1", false},
    {"DownloadAction", DOWNLOAD, "action", "IDS_DOWNLOAD_LOG", false},
    {"KerberosWeakEncryption", SMB "Kerberos", "weak_encryption", "false", false},
    {"TreeConnectShareType", SMB "SMBTreeConnectEvent", "share_type", "TYPE_FILE", false},
    {"CreateSize", SMB "SMBCreateEvent", "size", "0", false},
};

// One DefaultTest runs per row; every enum default named here is a valid number of its enum, e.g.
// UNKNOWN_IDS, written as "10 00" in the encode table, falls within RuleType's Range(0, 2).
INSTANTIATE_TEST_SUITE_P(DetectionRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

}  // namespace
}  // namespace wire_cases
