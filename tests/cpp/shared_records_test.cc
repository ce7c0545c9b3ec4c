// Encodings, required fields, defaults and malformed input for the shared
// records: sensor/common, zqprotobuf/net and integration, the file record and
// the three transfer records.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// These prefixes are joined to a bare message name by adjacent string-literal concatenation, so
// COMMON "SensorID" compiles to the single literal "appliance_protocol.sensor.common.SensorID".
// The second member of every row is a fully qualified name of this kind. The trailing dot belongs
// to the prefix, so a row appends only the bare name. The integration-tool and transfer rows spell
// their packages out in full instead of using a prefix.
#define COMMON "appliance_protocol.sensor.common."
// The trailing underscore matters because a macro named FILE would rewrite every later use of the
// C library's FILE type in this translation unit. Only the file-record rows use this prefix.
#define FILE_ "appliance_protocol.sensor.file."
// NET's IPAddress uses the same numbers and wire types as the sensor one for type (field 1,
// varint) and address (field 2, bytes), so either parses the other's bytes. It has no field 3, so
// the sensor's anonymized flag survives there only as an unknown field
// (NetAddressKeepsSensorAnonymized).
#define NET "appliance_protocol.zqprotobuf.net."

// A Host holding the IPv4 address 1.2.3.4, as text and as encoding (12 bytes).
#define HOST_TEXT "{ ip_address { type: V4 address: \"\\001\\002\\003\\004\" } }"
// Field 1 (tag 0a) of the Host wraps an 8-byte IPAddress. In it, 08 04 is type V4 as varint 4, and
// 12 04 01 02 03 04 is the address as four raw bytes. Inside a NetworkConnection it is framed
// again as src_host (12 0a) or dst_host (22 0a), so the text and hex macros must change together.
#define HOST_HEX "0a 08 08 04 12 04 01 02 03 04"

// Each row gives the case name, the full type, the message as text, the bytes expected from
// serializing it and the comma-separated paths of required fields still missing, empty when
// complete. Text order does not matter; output follows field numbers. In
// ConnectionAllFieldsInNumberOrder, src_port 1 is fixed32 field 3 (tag 1d, 01 00 00 00) and
// dst_port 443 = 0x01bb is fixed32 field 5 (tag 2d, bb 01 00 00). A field set to an empty or zero
// value still counts as present and is written, as 12 00 in SensorIdEmptySensorKeyCounts shows.
const EncodeCase kEncode[] = {
    // Identity and addressing.
    {"SensorIdOnlyAccessKey", COMMON "SensorID", "access_key: 'k'", "0a 01 6b", "sensor_key"},
    {"SensorIdEmptySensorKeyCounts", COMMON "SensorID", "access_key: 'k' sensor_key: ''",
     "0a 01 6b 12 00", ""},
    {"SensorIdOnlyInterface", COMMON "SensorID", "interface: 'eth0'", "3a 04 65 74 68 30",
     "access_key, sensor_key"},
    {"SensorIdEmptyApplianceUuidWritten", COMMON "SensorID",
     "access_key: '' sensor_key: '' appliance_uuid: ''", "0a 00 12 00 32 00", ""},
    {"SensorIdAllFields", COMMON "SensorID",
     "access_key: 'a' sensor_key: 'b' access_key_id: 1 sensor_key_id: 300 user_id: 3 "
     "appliance_uuid: 'u' interface: 'i'",
     "0a 01 61 12 01 62 18 01 20 ac 02 28 03 32 01 75 3a 01 69", ""},
    {"SensorApplicationAllZero", COMMON "SensorApplication",
     "tool: 0 tool_version_major: 0 tool_version_minor: 0 tool_version_build: 0",
     "08 00 10 00 18 00 20 00", ""},
    {"SensorApplicationPartial", COMMON "SensorApplication", "tool: 4 tool_version_minor: 2",
     "08 04 18 02", "tool_version_major, tool_version_build"},
    {"SensorHostEmpty", COMMON "SensorHost", "", "", ""},
    {"SensorHostAddressWithoutType", COMMON "SensorHost",
     "hostname: 'h' internal_address { address: '\\001\\002\\003\\004' }",
     "0a 01 68 12 06 12 04 01 02 03 04", "internal_address.type"},
    {"IpAddressAnonymizedFalseWritten", COMMON "IPAddress", "type: V4 address: '' anonymized: false",
     "08 04 12 00 18 00", ""},
    {"IpAddressLengthNotCheckedAgainstType", COMMON "IPAddress",
     "type: V6 address: '\\001\\002\\003\\004'", "08 06 12 04 01 02 03 04", ""},
    {"HostnameAnyOctets", COMMON "Hostname", "hostname: '\\000\\377\\376' anonymized: true",
     "0a 03 00 ff fe 10 01", ""},
    {"MacAddressMissing", COMMON "MACAddress", "anonymized: true", "10 01", "address"},
    {"HostWithoutAddressBytes", COMMON "Host", "ip_address { type: V4 }", "0a 02 08 04",
     "ip_address.address"},
    {"HostChecksOptionalParts", COMMON "Host",
     "ip_address { type: V4 address: '' } mac_address {} hostname {} vm_uuid: 'v'",
     "0a 04 08 04 12 00 12 00 1a 00 22 01 76", "mac_address.address, hostname.hostname"},

    // Connections, spans, ranges, hashes, errors.
    {"ConnectionUnknownProtocolIsTenBytes", COMMON "NetworkConnection", "transport_protocol: UNKNOWN",
     "08 ff ff ff ff ff ff ff ff ff 01", "src_host, dst_host"},
    {"ConnectionWithoutDstHost", COMMON "NetworkConnection",
     "transport_protocol: TCP src_host " HOST_TEXT, "08 06 12 0a " HOST_HEX, "dst_host"},
    {"ConnectionHostWithoutAddress", COMMON "NetworkConnection",
     "transport_protocol: UDP src_host {} dst_host " HOST_TEXT, "08 11 12 00 22 0a " HOST_HEX,
     "src_host.ip_address"},
    {"ConnectionAllFieldsInNumberOrder", COMMON "NetworkConnection",
     "proxy_ip { type: V6 address: '' } interface: 'e' vlan_id1: 3 vlan_id0: 2 version: 1 "
     "dst_port: 443 dst_host " HOST_TEXT " src_port: 1 src_host " HOST_TEXT
     " transport_protocol: TCP",
     "08 06 12 0a " HOST_HEX " 1d 01 00 00 00 22 0a " HOST_HEX
     " 2d bb 01 00 00 30 01 38 02 40 03 4a 01 65 52 04 08 06 12 00",
     ""},
    {"ConnectionProxyWithoutAddress", COMMON "NetworkConnection",
     "transport_protocol: TCP src_host " HOST_TEXT " dst_host " HOST_TEXT " proxy_ip { type: V4 }",
     "08 06 12 0a " HOST_HEX " 22 0a " HOST_HEX " 52 02 08 04", "proxy_ip.address"},
    {"RangeMissingEnd", COMMON "NetworkRange", "start_address { type: V4 address: '' }",
     "0a 04 08 04 12 00", "end_address"},
    {"TimespanBoth", COMMON "Timespan", "timestamp_start: 1 timestamp_end: 0x01020304",
     "0d 01 00 00 00 15 04 03 02 01", ""},
    {"TimespanZeroStart", COMMON "Timespan", "timestamp_start: 0", "0d 00 00 00 00", ""},
    {"TimespanOnlyEnd", COMMON "Timespan", "timestamp_end: 1", "15 01 00 00 00", "timestamp_start"},
    {"HashMd5", COMMON "Hash", "type: MD5 value: '\\001'", "08 02 12 01 01", ""},
    {"ErrorOnlyMessage", COMMON "Error", "message: 'x'", "12 01 78", "code"},

    // HTTP exchange.
    {"WebRequestOnlyDomain", COMMON "WebRequest", "domain { hostname: 'a' }", "0a 03 0a 01 61", ""},
    {"WebRequestDomainWithoutHostname", COMMON "WebRequest", "domain {}", "0a 00", "domain.hostname"},
    {"WebRequestWithoutDomain", COMMON "WebRequest", "path: '/'", "1a 01 2f", "domain"},
    {"WebRequestHeaderWithoutValue", COMMON "WebRequest",
     "domain { hostname: 'a' } request_headers { name: 'n' value: 'v' } "
     "response_headers { name: 'n' }",
     "0a 03 0a 01 61 92 01 06 0a 01 6e 12 01 76 9a 01 03 0a 01 6e", "response_headers[0].value"},
    {"WebRequestEmptyBodyWritten", COMMON "WebRequest", "domain { hostname: 'a' } body: ''",
     "0a 03 0a 01 61 3a 00", ""},
    {"WebRequestTwoByteTags", COMMON "WebRequest",
     "request_body: 'b' response_body_type: 't' response_body_earlyhash: 'e' domain { hostname: 'a' }",
     "0a 03 0a 01 61 82 01 01 74 8a 01 01 65 a2 01 01 62", ""},
    {"WebRequestConnectionChecked", COMMON "WebRequest",
     "domain { hostname: 'a' } method: POST connection { transport_protocol: TCP }",
     "0a 03 0a 01 61 10 02 6a 02 08 06", "connection.src_host, connection.dst_host"},

    // Mail message.
    {"MailOnlyEmptyMessageId", COMMON "MailMessage", "message_id: ''", "0a 00", ""},
    {"MailWritesInNumberOrder", COMMON "MailMessage", "mailbox_id: 'm' message_id: 'i' body: 'b'",
     "0a 01 69 42 01 62 4a 01 6d", ""},
    {"MailReceivedTimestampFixed", COMMON "MailMessage", "message_id: '' received_timestamp: 1",
     "0a 00 75 01 00 00 00", ""},
    {"MailDeprecatedRecipientWritten", COMMON "MailMessage",
     "message_id: '' deprecated_recipient: 'r'", "0a 00 22 01 72", ""},
    {"MailListsInNumberOrder", COMMON "MailMessage",
     "received { unparsed: 'u' } recipients: 'a' to: 't' rcpt_to: 'r' headers: 'h1' headers: 'h2' "
     "message_id: ''",
     "0a 00 32 02 68 31 32 02 68 32 5a 01 72 6a 01 74 7a 01 61 82 01 03 0a 01 75", ""},
    {"MailSpfWithoutServerAddress", COMMON "MailMessage",
     "message_id: '' spf_check { outcome: SPF_FAIL sender: 's' }", "0a 00 8a 01 05 08 03 12 01 73",
     "spf_check.mail_server_ip"},
    {"MailSpfServerAddressChecked", COMMON "MailMessage",
     "message_id: '' spf_check { outcome: SPF_NONE sender: '' mail_server_ip { address: '' } } "
     "dkim_check { details: 'd' }",
     "0a 00 8a 01 08 08 07 12 00 1a 02 12 00 92 01 03 12 01 64",
     "spf_check.mail_server_ip.type, dkim_check.outcome"},
    {"MailReceivedWithoutUnparsed", COMMON "MailMessage",
     "received { unparsed: 'u' } received { parsed_by: 'b' }",
     "82 01 03 0a 01 75 82 01 03 22 01 62", "message_id, received[1].unparsed"},

    // Backend address types and the integration tool.
    {"NetAddressV4", NET "IPAddress", "type: V4 address: '\\001\\002\\003\\004'",
     "08 04 12 04 01 02 03 04", ""},
    {"NetHostnameMissing", NET "Hostname", "", "", "hostname"},
    {"IntegrationToolWithoutVersion", "appliance_protocol.zqprotobuf.integration.IntegrationTool",
     "vendor_name: 'v' tool_name: 't'", "0a 01 76 12 01 74", "tool_version"},

    // File record.
    {"FileEmptyHashesCount", FILE_ "File", "md5_hash: '' sha1_hash: ''", "2a 00 32 00", ""},
    {"FileOnlySha256", FILE_ "File", "sha256_hash: 'x'", "82 01 01 78", "md5_hash, sha1_hash"},
    {"FileArchiveChainChecked", FILE_ "File",
     "md5_hash: '' sha1_hash: '' archive_chain { archive_filename: 'a' } "
     "archive_chain { extracted_filename: 'x' } archive_chain { archive_filename: 'c' }",
     "2a 00 32 00 62 03 0a 01 61 62 03 12 01 78 62 03 0a 01 63", "archive_chain[1].archive_filename"},
    {"FileFeatureChecked", FILE_ "File", "md5_hash: '' sha1_hash: '' features { feature: 'f' }",
     "1a 03 0a 01 66 2a 00 32 00", "features[0].value"},
    {"FileLateFields", FILE_ "File",
     "md5_hash: '' sha1_hash: '' update_timestamp: 300 qoz_score: 1 upload_status: PREFILTER_BENIGN "
     "oxhelm_upload: UPLOADED",
     "2a 00 32 00 48 02 68 07 88 01 01 90 01 ac 02", ""},

    // Transfer details.
    {"FtpPassiveDownload", "appliance_protocol.sensor.ftptransfer.FTPTransfer",
     "mode: FTP_MODE_PASSIVE direction: FTP_DIR_DOWNLOAD path: 'a'", "08 03 10 02 1a 01 61", ""},
    {"FtpUnknownValuesCount", "appliance_protocol.sensor.ftptransfer.FTPTransfer",
     "mode: FTP_MODE_UNKNOWN direction: FTP_DIR_UNKNOWN path: ''", "08 01 10 01 1a 00", ""},
    {"FtpOnlyPath", "appliance_protocol.sensor.ftptransfer.FTPTransfer", "path: 'p'", "1a 01 70",
     "mode, direction"},
    {"HttpUpload", "appliance_protocol.sensor.httptransfer.HTTPTransfer", "direction: HTTP_DIR_UPLOAD",
     "08 02", ""},
    {"HttpDownloadExplicit", "appliance_protocol.sensor.httptransfer.HTTPTransfer",
     "direction: HTTP_DIR_DOWNLOAD", "08 01", ""},
    {"Smb2OnlyMountPoint", "appliance_protocol.sensor.smb2transfer.SMB2Transfer", "mount_point: ''",
     "12 00", "direction"},
};

// gtest creates one EncodeTest instance per kEncode row and names each through CaseName() under
// the SharedRecords prefix. The other file instantiates the same fixtures under UploadRecords, so
// equal case names in the two files yield distinct test names. Within one instantiation, the names
// CaseName() returns must stay unique and use only letters, digits and underscores. A new row
// therefore needs a fresh identifier-like name.
INSTANTIATE_TEST_SUITE_P(SharedRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Each row gives the case name, the type, the input bytes, whether parsing must succeed, the
// expected text, the expected re-encoding and the missing required paths. The re-encoding is
// nullptr on every failing row, and on succeeding rows only where the input already has the order
// serialization gives. An undeclared enum number is kept as an unknown field and written after all
// known fields: 08 05 12 01 01 leaves type unset and returns as 12 01 01 08 05.
// LongVarintKeepsLow32Bits reads 81 80 80 80 10 as 1 + 2^32 and keeps 1.
const DecodeCase kDecode[] = {
    {"EmptyInput", COMMON "SensorID", "", true, "", "", "access_key, sensor_key"},
    {"UndeclaredEnumKeptUnknownAndWrittenLast", COMMON "IPAddress", "08 05 12 01 01", true,
     "address: '\\001'", "12 01 01 08 05", "type"},
    {"UndeclaredEnumKeepsEarlierValue", COMMON "IPAddress", "08 06 08 05 12 00", true,
     "type: V6 address: ''", "08 06 12 00 08 05", ""},
    {"TransportMinusOne", COMMON "NetworkConnection", "08 ff ff ff ff ff ff ff ff ff 01", true,
     "transport_protocol: UNKNOWN", nullptr, "src_host, dst_host"},
    {"TransportUndeclaredAfterProxy", COMMON "NetworkConnection", "08 01 52 02 08 04", true,
     "proxy_ip { type: V4 }", "52 02 08 04 08 01", "transport_protocol, src_host, dst_host, proxy_ip.address"},
    {"NegativeUndeclaredKeptTenBytes", COMMON "Hash", "08 fb ff ff ff ff ff ff ff ff 01 12 00", true,
     "value: ''", "12 00 08 fb ff ff ff ff ff ff ff ff 01", "type"},
    {"HashTypeThree", COMMON "Hash", "08 03 12 01 01", true, "value: '\\001'", "12 01 01 08 03", "type"},
    {"WrongWireTypeVarintForMessage", COMMON "NetworkConnection", "10 05", true, "", nullptr,
     "transport_protocol, src_host, dst_host"},
    {"WrongWireTypeFixedForEnum", COMMON "NetworkConnection", "0d 01 02 03 04", true, "", nullptr,
     "transport_protocol, src_host, dst_host"},
    {"TimespanVarintStartIsUnknown", COMMON "Timespan", "08 05 15 01 00 00 00", true,
     "timestamp_end: 1", "15 01 00 00 00 08 05", "timestamp_start"},
    {"SubMessagesMerge", COMMON "NetworkConnection", "12 04 1a 02 0a 00 12 06 0a 04 08 04 12 00", true,
     "src_host { ip_address { type: V4 address: '' } hostname { hostname: '' } }",
     "12 0a 0a 04 08 04 12 00 1a 02 0a 00", "transport_protocol, dst_host"},
    {"LastScalarWins", COMMON "Timespan", "0d 01 00 00 00 0d 02 00 00 00", true, "timestamp_start: 2",
     "0d 02 00 00 00", ""},
    {"HighFieldNumberKept", COMMON "SensorID", "0a 00 12 00 82 01 01 78", true,
     "access_key: '' sensor_key: ''", nullptr, ""},
    {"UnknownGroupKept", COMMON "Timespan", "0d 00 00 00 00 1b 08 01 1c", true, "timestamp_start: 0",
     nullptr, ""},
    {"UnknownFixed64Kept", COMMON "Timespan", "0d 00 00 00 00 19 01 02 03 04 05 06 07 08", true,
     "timestamp_start: 0", nullptr, ""},
    {"LongVarintKeepsLow32Bits", COMMON "SensorID", "18 81 80 80 80 10", true, "access_key_id: 1",
     "18 01", "access_key, sensor_key"},
    {"BoolNonZeroIsTrue", COMMON "IPAddress", "18 02", true, "anonymized: true", "18 01",
     "type, address"},
    {"NetAddressUndeclaredType", NET "IPAddress", "08 05 12 00", true, "address: ''", "12 00 08 05",
     "type"},
    {"NetAddressKeepsSensorAnonymized", NET "IPAddress", "08 04 12 00 18 01", true,
     "type: V4 address: ''", nullptr, ""},
    {"SensorAddressFromNetEncoding", COMMON "IPAddress", "08 04 12 04 01 02 03 04", true,
     "type: V4 address: '\\001\\002\\003\\004'", nullptr, ""},
    {"NetHostnameNotUtf8Checked", NET "Hostname", "0a 02 c3 28", true, "hostname: '\\303('", nullptr,
     ""},
    {"WebMethodZero", COMMON "WebRequest", "10 00 0a 03 0a 01 61", true, "domain { hostname: 'a' }",
     "0a 03 0a 01 61 10 00", ""},
    {"WebMethodTen", COMMON "WebRequest", "10 0a 0a 03 0a 01 61", true, "domain { hostname: 'a' }",
     "0a 03 0a 01 61 10 0a", ""},
    {"WebMethodNegative", COMMON "WebRequest", "10 ff ff ff ff ff ff ff ff ff 01 0a 03 0a 01 61", true,
     "domain { hostname: 'a' }", "0a 03 0a 01 61 10 ff ff ff ff ff ff ff ff ff 01", ""},
    {"WebDomainTwiceMerges", COMMON "WebRequest", "0a 03 0a 01 61 0a 02 10 01", true,
     "domain { hostname: 'a' anonymized: true }", "0a 05 0a 01 61 10 01", ""},
    {"WebHeaderAsVarintIsUnknown", COMMON "WebRequest", "0a 03 0a 01 61 90 01 05", true,
     "domain { hostname: 'a' }", nullptr, ""},
    {"FileUploadStatusFifteen", FILE_ "File", "2a 00 32 00 68 0f", true, "md5_hash: '' sha1_hash: ''",
     nullptr, ""},
    {"FileUploadStatusZero", FILE_ "File", "68 00 2a 00 32 00", true, "md5_hash: '' sha1_hash: ''",
     "2a 00 32 00 68 00", ""},
    {"FileOxhelmUploadFive", FILE_ "File", "48 05 2a 00 32 00", true, "md5_hash: '' sha1_hash: ''",
     "2a 00 32 00 48 05", ""},
    {"FileTimestampAsFixed32", FILE_ "File", "95 01 01 00 00 00", true, "", nullptr,
     "md5_hash, sha1_hash"},
    {"HttpEmptyInput", "appliance_protocol.sensor.httptransfer.HTTPTransfer", "", true, "", nullptr,
     "direction"},
    {"HttpDirectionThree", "appliance_protocol.sensor.httptransfer.HTTPTransfer", "08 03", true, "",
     nullptr, "direction"},
    {"Smb2DirectionFour", "appliance_protocol.sensor.smb2transfer.SMB2Transfer", "08 04 12 00", true,
     "mount_point: ''", "12 00 08 04", "direction"},
    {"Smb2DirectionZero", "appliance_protocol.sensor.smb2transfer.SMB2Transfer", "08 00", true, "",
     nullptr, "direction"},
    {"FtpModeTwiceLastWins", "appliance_protocol.sensor.ftptransfer.FTPTransfer", "08 02 08 03 10 01",
     true, "mode: FTP_MODE_PASSIVE direction: FTP_DIR_UNKNOWN", "08 03 10 01", ""},
    {"FtpModeInvalidSecondKeepsFirst", "appliance_protocol.sensor.ftptransfer.FTPTransfer",
     "08 02 08 07 10 01", true, "mode: FTP_MODE_ACTIVE direction: FTP_DIR_UNKNOWN", "08 02 10 01 08 07",
     ""},
    {"SpfOutcomeEight", COMMON "SpfCheck", "08 08", true, "", nullptr,
     "outcome, sender, mail_server_ip"},
    {"SpfOutcomeZero", COMMON "SpfCheck", "08 00", true, "", nullptr, "outcome, sender, mail_server_ip"},
    {"DkimOutcomeFour", COMMON "DkimCheck", "08 04", true, "", nullptr, "outcome"},
    {"MailTimestampAsVarint", COMMON "MailMessage", "0a 00 70 01", true, "message_id: ''", nullptr, ""},

    // Malformed input fails the parse.
    {"EndGroupAtTopLevel", COMMON "NetworkConnection", "0c", false, "", nullptr, ""},
    {"ZeroTagAtTopLevel", COMMON "Timespan", "0d 00 00 00 00 00", false, "", nullptr, ""},
    {"FieldNumberZero", COMMON "Timespan", "02 00", false, "", nullptr, ""},
    {"WireTypeSix", COMMON "Timespan", "0e 00", false, "", nullptr, ""},
    {"WireTypeSeven", COMMON "Timespan", "0f 00", false, "", nullptr, ""},
    {"TruncatedVarint", COMMON "SensorID", "18 ff", false, "", nullptr, ""},
    {"TruncatedTag", COMMON "WebRequest", "82", false, "", nullptr, ""},
    {"OverlongVarint", COMMON "SensorID", "18 ff ff ff ff ff ff ff ff ff ff 01", false, "", nullptr, ""},
    {"TruncatedFixed32", COMMON "Timespan", "0d 01 02", false, "", nullptr, ""},
    {"StringLengthPastEnd", COMMON "SensorID", "0a 05 61 62", false, "", nullptr, ""},
    {"HugeStringLength", COMMON "SensorID", "0a ff ff ff ff 0f", false, "", nullptr, ""},
    {"SubMessageLengthPastEnd", COMMON "NetworkConnection", "12 05 0a 00", false, "", nullptr, ""},
    {"ZeroByteInsideSubMessage", COMMON "NetworkConnection", "12 01 00", false, "", nullptr, ""},
    {"EndGroupInsideSubMessage", COMMON "NetworkConnection", "12 01 0c", false, "", nullptr, ""},
    {"UnmatchedStartGroup", COMMON "Timespan", "1b 08 01", false, "", nullptr, ""},
    {"MalformedUnknownInsideHeader", COMMON "WebRequest", "0a 03 0a 01 61 92 01 02 0a 05", false, "",
     nullptr, ""},
};

// In the malformed rows above, 0c is an end-group tag for field 1 with no open group, and 02 00
// uses field number 0. A lone trailing 00 is a zero tag. Tag bytes 0e and 0f carry wire types 6
// and 7, which the format does not define. OverlongVarint's value is eleven bytes, one more than a
// varint may take. HugeStringLength claims ff ff ff ff 0f, that is 2^32 - 1 bytes.
INSTANTIATE_TEST_SUITE_P(SharedRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Each row names a field that is read while unset, with the text it must read as. The final flag
// is true where the schema states the default outright rather than leaving it implied, matching
// how the upload file's comments pair its rows. An enum with no stated default reads as its first
// declared value, which need not be number zero. IPAddress.type reads V4 although V4 encodes as 4
// and V6 as 6, and HTTPTransfer.direction reads HTTP_DIR_DOWNLOAD, written 08 01 in
// HttpDownloadExplicit.
const DefaultCase kDefaults[] = {
    {"IpAddressType", COMMON "IPAddress", "type", "V4", false},
    {"IpAddressAnonymized", COMMON "IPAddress", "anonymized", "false", true},
    {"MacAnonymized", COMMON "MACAddress", "anonymized", "false", true},
    {"HostnameAnonymized", COMMON "Hostname", "anonymized", "false", true},
    {"TransportProtocol", COMMON "NetworkConnection", "transport_protocol", "UNKNOWN", false},
    {"HashType", COMMON "Hash", "type", "SHA1", false},
    {"WebMethod", COMMON "WebRequest", "method", "GET", false},
    {"SpfOutcome", COMMON "SpfCheck", "outcome", "SPF_PASS", false},
    {"DkimOutcome", COMMON "DkimCheck", "outcome", "DKIM_PASS", false},
    {"MailSize", COMMON "MailMessage", "size", "0", false},
    {"FileOxhelmUpload", FILE_ "File", "oxhelm_upload", "STATUS_UNKNOWN", false},
    {"FileUploadStatus", FILE_ "File", "upload_status", "FILE_EXTRACTION_INCOMPLETE", false},
    {"FtpMode", "appliance_protocol.sensor.ftptransfer.FTPTransfer", "mode", "FTP_MODE_UNKNOWN", false},
    {"FtpDirection", "appliance_protocol.sensor.ftptransfer.FTPTransfer", "direction", "FTP_DIR_UNKNOWN",
     false},
    {"Smb2Direction", "appliance_protocol.sensor.smb2transfer.SMB2Transfer", "direction",
     "SMB2_DIR_UNKNOWN", false},
    {"HttpDirection", "appliance_protocol.sensor.httptransfer.HTTPTransfer", "direction",
     "HTTP_DIR_DOWNLOAD", false},
    {"NetIpAddressType", NET "IPAddress", "type", "V4", false},
};

// A default is only what an unset field reads as; it does not put bytes on the wire. HashMd5
// writes its type explicitly, while a Hash whose type is unset writes no type field, as
// HashTypeThree's re-encoding shows, yet reads SHA1. These rows therefore cover behaviour the
// encode and decode suites cannot see.
INSTANTIATE_TEST_SUITE_P(SharedRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

}  // namespace
}  // namespace wire_cases
