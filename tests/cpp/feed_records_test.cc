// Encodings, required fields down the record tree, closed enums, delta
// merges and malformed input for the threat-intelligence feeds: the delta
// feeds of blacklists and rules, the customer local blacklist, the reputation
// feed, the location score lookup and the network IoC feed.
#include "wire_cases.h"

namespace wire_cases {
namespace {

// Package prefix joined to a message name by string-literal concatenation, so INTEL "IPAddress"
// becomes a single full type name at compile time. The blacklist, rule and reputation feeds are
// all named from it in the second column of each table row.
#define INTEL "appliance_protocol.zqprotobuf.intel."
// The reputation record is nested in ReputationFeed, hence the dotted suffix. ReputationFeed's add
// and remove lists hold these records: ReputationFeedAddIpWithoutAddress reports its gap as
// add[0].ip.address.
#define ENTRY INTEL "ReputationFeed.Entry"
// One customer blacklist record. last_seen is fixed32 (tag 2d, then four little-endian bytes) and
// block is a bool varint (tag 30). Both are required, as LocalEntryBlockNeverSet and
// LocalEntryLastSeenAsVarint show.
#define LOCAL INTEL "CustomerLocalBlacklistEntry"
// The feed wraps LOCAL records in its repeated entry field (tag 0a). It carries its own fixed32
// timestamp (tag 15), which LocalFeedWithoutTimestamp shows is required even when every entry is
// complete.
#define LOCAL_FEED INTEL "CustomerLocalBlacklistFeed"
// Location score lookup package. Records named from it carry zigzag scores and fixed32 ports and
// timestamps. Their required-field paths run down through Request, LocationInfo and Location.
#define TIC "appliance_protocol.zqprotobuf.tic."
// The network IoC feed sits in a separate sensor package. Its origins, candidates, dumps and MQ
// feeds are therefore named from this prefix rather than INTEL.
#define NIOC "appliance_protocol.sensor.network_ioc_feed."

// The IPv4 address 1.2.3.4 (intel and backend address records alike), 8 bytes.
#define IP_TEXT "{ type: V4 address: '\\001\\002\\003\\004' }"
// Traced: 08 04 is field 1 (type) as varint 4, the number V4 encodes to. 12 04 is field 2
// (address) as a 4-byte length-delimited value, followed by 01 02 03 04. That totals 8 bytes,
// which is why every record embedding an address writes a length of 08 before it, as in 1a 08 or
// 0a 08. A V6 address would start 08 06 instead.
#define IP_HEX "08 04 12 04 01 02 03 04"
// The version pair of a delta from 4 to 5: 18 bytes.
#define VERSIONS_TEXT "old_version: 4 new_version: 5"
// Both versions are fixed64: 09 is field 1 with wire type 1, and 11 is field 2 with wire type 1.
// Each is followed by eight little-endian bytes, so 4 becomes 04 00 00 00 00 00 00 00. That is 9 +
// 9 = 18 bytes. A varint under field 1 (08 05) is therefore not read as a version;
// BlacklistIpFeedVersionAsVarint keeps it as an unknown field written last.
#define VERSIONS_HEX "09 04 00 00 00 00 00 00 00 11 05 00 00 00 00 00 00 00"
// A YARA rule delta removing rule 'r' and adding rule 'n'; the engine's rule
// feed has the same wire form.
#define YARA_HEX VERSIONS_HEX " 1a 01 72 22 06 0a 01 6e 12 01 78"
// A complete origin of an indicator: 12 bytes.
#define ORIGIN_FIELDS "origin_id: 'a' origin_type: ANALYSIS_TASK utc_timestamp: 1 access_key_id: 5"
// Traced: 0a 01 61 is origin_id 'a', and 10 02 is origin_type ANALYSIS_TASK as number 2. 1d 01 00
// 00 00 is field 3 as fixed32 1, and 20 05 is access_key_id 5. That gives 3 + 2 + 5 + 2 = 12
// bytes, hence the 12 0c and 22 0c prefixes where candidates and MQIoCFeed embed an origin. Number
// 3 is undeclared, per OriginTypeThree.
#define ORIGIN_HEX "0a 01 61 10 02 1d 01 00 00 00 20 05"

// Each row gives a name, a type, a text-format record, its expected wire bytes and the required
// fields left unset. That last column uses comma-separated paths with list indices, such as
// add[0].entry_key.address, and is empty for a complete record. Bytes come out in field-number
// order whatever the text order. For example, in BlacklistIpFeedComplete the versions lead even
// though they are written last. There, add is 22 0d: entry_key 0a 08 plus IP_HEX, then impact 300
// as 10 ac 02. That is 2 + 8 + 3 = 13 bytes, since 300 & 127 = 44 | 128 = 0xac and 300 >> 7 = 2.
const EncodeCase kEncode[] = {
    // Blacklist delta feeds and their keys.
    {"IpAddressEmpty", INTEL "IPAddress", "", "", "type, address"},
    {"BlacklistIpFeedVersionsLittleEndian", INTEL "BlacklistIPFeed",
     "old_version: 72623859790382856 new_version: 18446744073709551615",
     "09 08 07 06 05 04 03 02 01 11 ff ff ff ff ff ff ff ff", ""},
    {"BlacklistIpFeedOnlyOldVersion", INTEL "BlacklistIPFeed", "old_version: 4",
     "09 04 00 00 00 00 00 00 00", "new_version"},
    {"BlacklistIpFeedComplete", INTEL "BlacklistIPFeed",
     "add { entry_key " IP_TEXT " impact: 300 } remove " IP_TEXT " " VERSIONS_TEXT,
     VERSIONS_HEX " 1a 08 " IP_HEX " 22 0d 0a 08 " IP_HEX " 10 ac 02", ""},
    {"BlacklistIpFeedEntryKeyWithoutAddress", INTEL "BlacklistIPFeed",
     VERSIONS_TEXT " add { entry_key { type: V4 } impact: 1 }", VERSIONS_HEX " 22 06 0a 02 08 04 10 01",
     "add[0].entry_key.address"},
    {"BlacklistIpFeedRemoveWithoutAddress", INTEL "BlacklistIPFeed", VERSIONS_TEXT " remove { type: V6 }",
     VERSIONS_HEX " 1a 02 08 06", "remove[0].address"},
    {"BlacklistIpEntryWithoutKey", INTEL "BlacklistIPEntry", "impact: 0", "10 00", "entry_key"},
    {"BlacklistDomainFeedComplete", INTEL "BlacklistDomainFeed",
     VERSIONS_TEXT " remove { hostname: 'a' } add { entry_key { hostname: 'b' } impact: 2 }",
     VERSIONS_HEX " 1a 03 0a 01 61 22 07 0a 03 0a 01 62 10 02", ""},
    {"BlacklistDomainEntryEmptyKey", INTEL "BlacklistDomainEntry", "entry_key {} impact: 1", "0a 00 10 01",
     "entry_key.hostname"},
    {"HostnameNotUtf8", INTEL "Hostname", "hostname: '\\377\\376'", "0a 02 ff fe", ""},

    // Rule delta feeds.
    {"IdsRuleVariableEntryEmpty", INTEL "IDSRuleVariableEntry", "", "", "entry_key, value, type"},
    {"IdsRuleVariableEntryPortGroup", INTEL "IDSRuleVariableEntry",
     "type: IDSRuleVariableTypePortGroup value: 'v' entry_key { name: 'n' }", "0a 03 0a 01 6e 12 01 76 18 02",
     ""},
    {"IdsRuleIdLargestRuleId", INTEL "IDSRuleId", "rule_id: 18446744073709551615 group_id: 0",
     "08 ff ff ff ff ff ff ff ff ff 01 10 00", ""},
    {"IdsRuleFeedRemoveWithoutGroup", INTEL "IDSRuleFeed", VERSIONS_TEXT " remove { rule_id: 1 }",
     VERSIONS_HEX " 1a 02 08 01", "remove[0].group_id"},
    {"IdsRuleFeedEntryKeyChecked", INTEL "IDSRuleFeed",
     VERSIONS_TEXT " add { entry_key { group_id: 1 } rule: 'r' }", VERSIONS_HEX " 22 07 0a 02 10 01 12 01 72",
     "add[0].entry_key.rule_id"},
    {"IdsRuleVariableFeedComplete", INTEL "IDSRuleVariableFeed",
     VERSIONS_TEXT
     " remove { name: 'a' } add { entry_key { name: 'b' } value: '' type: IDSRuleVariableTypeAddressGroup }",
     VERSIONS_HEX " 1a 03 0a 01 61 22 09 0a 03 0a 01 62 12 00 18 01", ""},
    {"YaraRuleFeedComplete", INTEL "YaraRuleFeed",
     VERSIONS_TEXT " remove: 'r' add { rule_name: 'n' rule: 'x' }", YARA_HEX, ""},
    {"YaraRuleFeedEmptyRemoveString", INTEL "YaraRuleFeed", VERSIONS_TEXT " remove: ''",
     VERSIONS_HEX " 1a 00", ""},
    {"YaraRuleFeedEntryWithoutRule", INTEL "YaraRuleFeed", VERSIONS_TEXT " add { rule_name: 'n' }",
     VERSIONS_HEX " 22 03 0a 01 6e", "add[0].rule"},
    {"ZqantaRuleFeedNotUtf8", INTEL "ZQAntaRuleFeed",
     VERSIONS_TEXT " remove: '\\377' add { uuid: '\\376' rule: '' }",
     VERSIONS_HEX " 1a 01 ff 22 05 0a 01 fe 12 00", ""},
    {"ZqantaRuleFeedWithoutVersions", INTEL "ZQAntaRuleFeed", "remove: 'a'", "1a 01 61",
     "old_version, new_version"},

    // Reputation feed.
    {"ReputationEntryOnlyAction", ENTRY, "action: LOG", "08 02", ""},
    {"ReputationEntryEmptyMetadata", ENTRY, "action: BLOCK metadata {}", "08 01 12 00", ""},
    {"ReputationEntryEmpty", ENTRY, "", "", "action"},
    {"ReputationEntryIpWithoutAddress", ENTRY, "action: TEST ip { type: V4 }", "08 03 1a 02 08 04",
     "ip.address"},
    {"ReputationEntryDomainChecked", ENTRY, "action: LOG domain {}", "08 02 22 00", "domain.hostname"},
    {"ReputationEntryNetIpChecked", ENTRY, "action: LOG net { ip { address: '' } mask: 8 }",
     "08 02 2a 06 0a 02 12 00 10 08", "net.ip.type"},
    {"ReputationEntryHttpAnyOctets", ENTRY, "action: WHITELIST http { url_path: '\\000\\377/' }",
     "08 04 32 05 0a 03 00 ff 2f", ""},
    {"ReputationEntryEveryIndicator", ENTRY,
     "http { url_path: '/' } net { ip " IP_TEXT " mask: 24 } domain { hostname: 'd' } ip " IP_TEXT
     " metadata { confidence: 1 severity: 2 threat_id: 3 } action: BLOCK",
     "08 01 12 06 08 01 10 02 18 03 1a 08 " IP_HEX " 22 03 0a 01 64 2a 0c 0a 08 " IP_HEX
     " 10 18 32 03 0a 01 2f",
     ""},
    {"ReputationFeedRemoveIpWithoutAddress", INTEL "ReputationFeed", "remove { action: TEST ip { type: V4 } }",
     "0a 06 08 03 1a 02 08 04", "remove[0].ip.address"},
    {"ReputationFeedAddIpWithoutAddress", INTEL "ReputationFeed", "add { action: TEST ip { type: V4 } }",
     "12 06 08 03 1a 02 08 04", "add[0].ip.address"},
    {"ReputationFeedEmpty", INTEL "ReputationFeed", "", "", ""},
    {"ReputationFeedSameEntryInBothLists", INTEL "ReputationFeed",
     "threat_class { threat_class_id: 2 threat_class_name: 'c' } "
     "threat { threat_id: 1 threat_class_id: 2 threat_name: 't' } add { action: LOG } remove { action: LOG }",
     "0a 02 08 02 12 02 08 02 1a 07 08 01 10 02 1a 01 74 22 05 08 02 12 01 63", ""},
    {"ReputationFeedThreatClassChecked", INTEL "ReputationFeed", "threat_class { threat_class_id: 2 }",
     "22 02 08 02", "threat_class[0].threat_class_name"},
    {"CidrNetMaskNotChecked", INTEL "CIDRNet", "ip " IP_TEXT " mask: 200", "0a 08 " IP_HEX " 10 c8 01", ""},
    {"ThreatEmptyName", INTEL "Threat", "threat_id: 1 threat_class_id: 2 threat_name: ''", "08 01 10 02 1a 00",
     ""},
    {"ThreatWithoutName", INTEL "Threat", "threat_id: 1 threat_class_id: 2", "08 01 10 02", "threat_name"},

    // Customer local blacklist.
    {"LocalEntryMinimal", LOCAL, "last_seen: 1 block: true", "2d 01 00 00 00 30 01", ""},
    {"LocalEntryBlockFalse", LOCAL, "last_seen: 1 block: false", "2d 01 00 00 00 30 00", ""},
    {"LocalEntryBlockNeverSet", LOCAL, "last_seen: 1", "2d 01 00 00 00", "block"},
    {"LocalEntryEveryField", LOCAL,
     "block: true last_seen: 2 user_agent: '\\376' url_path: '\\377' domain { hostname: 'd' } ip " IP_TEXT,
     "0a 08 " IP_HEX " 12 03 0a 01 64 1a 01 ff 22 01 fe 2d 02 00 00 00 30 01", ""},
    {"LocalEntryIpChecked", LOCAL, "ip { type: V6 } last_seen: 1 block: true",
     "0a 02 08 06 2d 01 00 00 00 30 01", "ip.address"},
    {"LocalFeedOnlyTimestamp", LOCAL_FEED, "timestamp: 258", "15 02 01 00 00", ""},
    {"LocalFeedWithoutTimestamp", LOCAL_FEED, "entry { last_seen: 1 block: true }",
     "0a 07 2d 01 00 00 00 30 01", "timestamp"},
    {"LocalFeedDomainChecked", LOCAL_FEED, "timestamp: 0 entry { domain {} last_seen: 0 block: false }",
     "0a 09 12 00 2d 00 00 00 00 30 00 15 00 00 00 00", "entry[0].domain.hostname"},

    // Location score lookup: zigzag scores, fixed32 ports, checks down the tree.
    {"LocationInfoScoreMinusOne", TIC "LocationInfo", "location {} score: -1", "0a 00 10 01", ""},
    {"LocationInfoScoreOne", TIC "LocationInfo", "location {} score: 1", "0a 00 10 02", ""},
    {"LocationInfoScoreZeroWritten", TIC "LocationInfo", "location {} score: 0", "0a 00 10 00", ""},
    {"LocationInfoScoreMostNegative", TIC "LocationInfo", "location {} score: -2147483648",
     "0a 00 10 ff ff ff ff 0f", ""},
    {"LocationInfoEmpty", TIC "LocationInfo", "", "", "location, score"},
    {"MetadataScoreMinusThree", TIC "Metadata", "score: -3 tag: 't' source: 's'", "0a 01 73 12 01 74 28 05",
     ""},
    {"LocationEmpty", TIC "Location", "", "", ""},
    {"LocationPort", TIC "Location", "port: 443", "1d bb 01 00 00", ""},
    {"LocationEveryField", TIC "Location",
     "ja3s_hash: '\\376' ja3_hash: 'j' http_proto { hostname: 'h' url: 'u' agent: 'a' referer: 'r' } "
     "timestamp: 2 connection { src_ip " IP_TEXT " dst_ip " IP_TEXT " } port: 1 dns_name: '\\377' ip " IP_TEXT,
     "0a 08 " IP_HEX " 12 01 ff 1d 01 00 00 00 22 14 12 08 " IP_HEX " 22 08 " IP_HEX
     " 2d 02 00 00 00 32 0c 0a 01 68 12 01 75 1a 01 61 22 01 72 3a 01 6a 42 01 fe",
     ""},
    {"LocationHttpProtoWithoutUrl", TIC "Location", "http_proto { hostname: 'h' }", "32 03 0a 01 68",
     "http_proto.url"},
    {"LocationAddressWithoutType", TIC "Location", "ip { address: '' }", "0a 02 12 00", "ip.type"},
    {"TcpProtoComplete", TIC "TCPProto",
     "vlan_id1: 0 vlan_id0: 100 dst_port: 2 dst_ip " IP_TEXT " src_port: 1 src_ip " IP_TEXT,
     "12 08 " IP_HEX " 1d 01 00 00 00 22 08 " IP_HEX " 2d 02 00 00 00 30 64 38 00", ""},
    {"RequestOnlyClient", TIC "Request", "client: 'c'", "0a 01 63", ""},
    {"RequestConnectionWithoutDstIp", TIC "Request", "client: 'c' locations { connection { src_ip " IP_TEXT " } }",
     "0a 01 63 12 0c 22 0a 12 08 " IP_HEX, "locations[0].connection.dst_ip"},
    {"RequestPushedMetadataWithoutTag", TIC "Request",
     "client: 'c' push_location_info { location {} score: 0 metadata { source: 's' } }",
     "0a 01 63 1a 09 0a 00 10 00 1a 03 0a 01 73", "push_location_info[0].metadata[0].tag"},
    {"ResponseLocationInfoChecked", TIC "Response", "location_info { score: 1 }", "0a 02 10 02",
     "location_info[0].location"},

    // Network IoC feed.
    {"OriginWithSubkey", NIOC "NetworkIoCOrigin", ORIGIN_FIELDS " subkey_id: 300", ORIGIN_HEX " 28 ac 02", ""},
    {"NetworkIocOnlyMainThreat", NIOC "NetworkIoC", "main_threat { threat_id: 1 }", "1a 02 08 01", ""},
    {"NetworkIocEveryField", NIOC "NetworkIoC",
     "metadata { query_timestamp: 6 attributes { key: 'k' value: '' } } impact: 5 "
     "additional_threats { threat_id: 4 } main_threat { threat_id: 1 confidence: 2 severity: 3 } "
     "ip: '1.2.3.4' domain: 'd'",
     "0a 01 64 12 07 31 2e 32 2e 33 2e 34 1a 06 08 01 10 02 18 03 22 02 08 04 28 05"
     " 32 0c 0d 06 00 00 00 12 05 0a 01 6b 12 00",
     ""},
    {"NetworkIocMainThreatWithoutId", NIOC "NetworkIoC", "main_threat { confidence: 1 }", "1a 02 10 01",
     "main_threat.threat_id"},
    {"NetworkIocAdditionalThreatWithoutId", NIOC "NetworkIoC",
     "main_threat { threat_id: 1 } additional_threats { threat_id: 2 } additional_threats { severity: 3 }",
     "1a 02 08 01 22 02 08 02 22 02 18 03", "additional_threats[1].threat_id"},
    {"NetworkIocMetadataWithoutTimestamp", NIOC "NetworkIoC", "main_threat { threat_id: 1 } metadata {}",
     "1a 02 08 01 32 00", "metadata.query_timestamp"},
    {"NetworkIocAttributeWithoutValue", NIOC "NetworkIoC",
     "main_threat { threat_id: 1 } metadata { query_timestamp: 1 attributes { key: 'k' } }",
     "1a 02 08 01 32 0a 0d 01 00 00 00 12 03 0a 01 6b", "metadata.attributes[0].value"},
    {"CandidatesWithoutCandidates", NIOC "MQNetworkIoCFeedCandidates", "user_id: 1 origin { " ORIGIN_FIELDS " }",
     "08 01 12 0c " ORIGIN_HEX, ""},
    {"CandidatesCandidateChecked", NIOC "MQNetworkIoCFeedCandidates",
     "user_id: 1 origin { " ORIGIN_FIELDS " } candidates { main_threat {} }",
     "08 01 12 0c " ORIGIN_HEX " 1a 02 1a 00", "candidates[0].main_threat.threat_id"},
    {"CandidatesOriginChecked", NIOC "MQNetworkIoCFeedCandidates", "user_id: 1 origin { origin_id: 'a' }",
     "08 01 12 03 0a 01 61", "origin.origin_type, origin.utc_timestamp, origin.access_key_id"},
    {"JsonDumpEmptyText", NIOC "NetworkIoCFeedJSONDump", "user_id: 1 json_data: '' utc_timestamp: 2",
     "08 01 12 00 1d 02 00 00 00", ""},
    {"IocFeedComplete", NIOC "MQIoCFeed",
     "origin { " ORIGIN_FIELDS " } network_ioc { main_threat { threat_id: 3 } } utc_timestamp: 2 user_id: 1",
     "08 01 15 02 00 00 00 1a 04 1a 02 08 03 22 0c " ORIGIN_HEX, ""},
    {"IocFeedThreatChecked", NIOC "MQIoCFeed",
     "user_id: 1 utc_timestamp: 2 network_ioc { main_threat {} } origin { " ORIGIN_FIELDS " }",
     "08 01 15 02 00 00 00 1a 02 1a 00 22 0c " ORIGIN_HEX, "network_ioc.main_threat.threat_id"},
};

// CaseName() builds each test's name. gtest rejects duplicate parameter names and names with
// characters other than letters, digits and underscores, so each name in kEncode must be distinct
// and written that way.
INSTANTIATE_TEST_SUITE_P(FeedRecords, EncodeTest, ::testing::ValuesIn(kEncode), CaseName());

// Columns are: name, type, input bytes, whether parsing succeeds, expected text, expected
// re-encoding and unset required fields. A nullptr re-encoding expects the input bytes back
// unchanged. Closed enums move an undeclared number into unknown fields, which re-encode after the
// known fields. For example, IpAddressTypeFiveUnknown turns 08 05 12 04 ... into 12 04 ... 08 05
// and reports type as unset. Repeated parses of a message field merge:
// NetworkIocMainThreatTwiceMerges keeps confidence 5 from the first copy and takes threat_id 2
// from the second. Rows expecting failure leave the text and bytes empty.
const DecodeCase kDecode[] = {
    // Closed enums: an undeclared number is kept as an unknown field, written last.
    {"IpAddressTypeFiveUnknown", INTEL "IPAddress", "08 05 12 04 01 02 03 04", true,
     "address: '\\001\\002\\003\\004'", "12 04 01 02 03 04 08 05", "type"},
    {"IpAddressTypeSix", INTEL "IPAddress", "08 06 12 04 01 02 03 04", true,
     "type: V6 address: '\\001\\002\\003\\004'", nullptr, ""},
    {"IpAddressTypeMinusOneTenBytes", INTEL "IPAddress", "08 ff ff ff ff ff ff ff ff ff 01 12 00", true,
     "address: ''", "12 00 08 ff ff ff ff ff ff ff ff ff 01", "type"},
    {"IdsRuleVariableEntryTypeTwo", INTEL "IDSRuleVariableEntry", "0a 03 0a 01 6e 12 01 76 18 02", true,
     "entry_key { name: 'n' } value: 'v' type: IDSRuleVariableTypePortGroup", nullptr, ""},
    {"IdsRuleVariableFeedEntryTypeThree", INTEL "IDSRuleVariableFeed",
     VERSIONS_HEX " 22 0a 18 03 0a 03 0a 01 6e 12 01 76", true,
     VERSIONS_TEXT " add { entry_key { name: 'n' } value: 'v' }",
     VERSIONS_HEX " 22 0a 0a 03 0a 01 6e 12 01 76 18 03", "add[0].type"},
    {"ReputationEntryActionFive", ENTRY, "08 05", true, "", nullptr, "action"},
    {"ReputationEntryActionZeroAfterMetadata", ENTRY, "08 00 12 00", true, "metadata {}", "12 00 08 00",
     "action"},
    {"ReputationEntryActionFiveKeepsLog", ENTRY, "08 02 08 05", true, "action: LOG", nullptr, ""},
    {"OriginEncoding", NIOC "NetworkIoCOrigin", ORIGIN_HEX, true, ORIGIN_FIELDS, nullptr, ""},
    {"OriginTypeThree", NIOC "NetworkIoCOrigin", "0a 01 61 10 03 1d 01 00 00 00 20 05", true,
     "origin_id: 'a' utc_timestamp: 1 access_key_id: 5", "0a 01 61 1d 01 00 00 00 20 05 10 03",
     "origin_type"},
    {"IocFeedOriginTypeThree", NIOC "MQIoCFeed",
     "08 01 15 02 00 00 00 1a 04 1a 02 08 03 22 0c 0a 01 61 10 03 1d 01 00 00 00 20 05", true,
     "user_id: 1 utc_timestamp: 2 network_ioc { main_threat { threat_id: 3 } } "
     "origin { origin_id: 'a' utc_timestamp: 1 access_key_id: 5 }",
     "08 01 15 02 00 00 00 1a 04 1a 02 08 03 22 0c 0a 01 61 1d 01 00 00 00 20 05 10 03",
     "origin.origin_type"},

    // Delta frames: empty keys, versions under another wire type, concatenation.
    {"BlacklistIpFeedEmptyRemoveRecord", INTEL "BlacklistIPFeed", VERSIONS_HEX " 1a 00", true,
     VERSIONS_TEXT " remove {}", nullptr, "remove[0].type, remove[0].address"},
    {"BlacklistIpFeedVersionAsVarint", INTEL "BlacklistIPFeed",
     "08 05 " VERSIONS_HEX " 22 0c 0a 08 " IP_HEX " 10 01", true,
     VERSIONS_TEXT " add { entry_key " IP_TEXT " impact: 1 }",
     VERSIONS_HEX " 22 0c 0a 08 " IP_HEX " 10 01 08 05", ""},
    {"BlacklistIpFeedsConcatenated", INTEL "BlacklistIPFeed",
     "09 01 00 00 00 00 00 00 00 11 02 00 00 00 00 00 00 00 1a 08 " IP_HEX " 22 0c 0a 08 " IP_HEX " 10 07 "
     VERSIONS_HEX " 1a 04 08 06 12 00 22 0c 0a 08 " IP_HEX " 10 01",
     true,
     VERSIONS_TEXT " remove " IP_TEXT " remove { type: V6 address: '' } add { entry_key " IP_TEXT
     " impact: 7 } add { entry_key " IP_TEXT " impact: 1 }",
     VERSIONS_HEX " 1a 08 " IP_HEX " 1a 04 08 06 12 00 22 0c 0a 08 " IP_HEX " 10 07 22 0c 0a 08 " IP_HEX
     " 10 01",
     ""},
    {"YaraFeedReadAsZqantaFeed", INTEL "ZQAntaRuleFeed", YARA_HEX, true,
     VERSIONS_TEXT " remove: 'r' add { uuid: 'n' rule: 'x' }", nullptr, ""},
    {"IocFeedEmptyInput", NIOC "MQIoCFeed", "", true, "", nullptr,
     "user_id, utc_timestamp, network_ioc, origin"},
    {"NetworkIocMainThreatTwiceMerges", NIOC "NetworkIoC", "1a 04 08 01 10 05 1a 02 08 02", true,
     "main_threat { threat_id: 2 confidence: 5 }", "1a 04 08 02 10 05", ""},

    // Scalars: any non-zero bool, zigzag low 32 bits, numbers of no field kept.
    {"LocalEntryBlockVarintTwo", LOCAL, "2d 01 00 00 00 30 02", true, "last_seen: 1 block: true",
     "2d 01 00 00 00 30 01", ""},
    {"LocalEntryLastSeenAsVarint", LOCAL, "28 01 30 01", true, "block: true", "30 01 28 01", "last_seen"},
    {"LocationInfoScoreTenByteVarint", TIC "LocationInfo", "0a 00 10 ff ff ff ff ff ff ff ff ff 01", true,
     "location {} score: -2147483648", "0a 00 10 ff ff ff ff 0f", ""},
    {"MetadataFieldThreeKept", TIC "Metadata", "1a 01 78 0a 01 73 12 01 74 28 05", true,
     "source: 's' tag: 't' score: -3", "0a 01 73 12 01 74 28 05 1a 01 78", ""},
    {"TcpProtoFieldOneKept", TIC "TCPProto", "08 01 12 08 " IP_HEX " 22 08 " IP_HEX, true,
     "src_ip " IP_TEXT " dst_ip " IP_TEXT, "12 08 " IP_HEX " 22 08 " IP_HEX " 08 01", ""},
    {"LocationPortAsVarint", TIC "Location", "18 01", true, "", nullptr, ""},

    // Malformed input, at the top or inside a key, entry or sub-message.
    {"BlacklistIpFeedTruncatedVersion", INTEL "BlacklistIPFeed", "09 01 02 03", false, "", nullptr, ""},
    {"BlacklistIpFeedKeyPastEntry", INTEL "BlacklistIPFeed", "22 04 0a 05 08 04", false, "", nullptr, ""},
    {"BlacklistDomainFeedEndGroupInKey", INTEL "BlacklistDomainFeed", "1a 01 0c", false, "", nullptr, ""},
    {"YaraRuleFeedRemovePastEnd", INTEL "YaraRuleFeed", "1a 05 61", false, "", nullptr, ""},
    {"ReputationFeedEntryVarintCut", INTEL "ReputationFeed", "0a 01 08", false, "", nullptr, ""},
    {"LocalEntryLastSeenTruncated", LOCAL, "2d 01 00 00", false, "", nullptr, ""},
    {"LocationTimestampTruncated", TIC "Location", "2d 01 00", false, "", nullptr, ""},
    {"RequestAddressPastConnection", TIC "Request", "12 04 22 02 12 05", false, "", nullptr, ""},
    {"CandidatesThreatVarintCut", NIOC "MQNetworkIoCFeedCandidates", "1a 03 1a 02 08", false, "", nullptr,
     ""},
};

// Uses the same CaseName() naming as the encode suite. Only the fixture differs, so the shared
// FeedRecords prefix does not clash between suites.
INSTANTIATE_TEST_SUITE_P(FeedRecords, DecodeTest, ::testing::ValuesIn(kDecode), CaseName());

// Every enum field of the feeds reads its enum's first value while unset.
const DefaultCase kDefaults[] = {
    {"IpAddressType", INTEL "IPAddress", "type", "V4", false},
    {"IdsRuleVariableType", INTEL "IDSRuleVariableEntry", "type", "IDSRuleVariableTypeAddressGroup", false},
    {"ReputationAction", ENTRY, "action", "BLOCK", false},
    {"OriginType", NIOC "NetworkIoCOrigin", "origin_type", "NETWORK_EVENT", false},
    {"LocalEntryBlock", LOCAL, "block", "false", false},
    {"LocationInfoScore", TIC "LocationInfo", "score", "0", false},
};

// The last column is false in every row. V4 encodes as 08 04 and BLOCK as 08 01, yet both are the
// unset defaults, so the default is the first declared value rather than number zero.
// ReputationEntryActionZeroAfterMetadata confirms that 0 is not even a declared action. The bool
// block and the zigzag score, neither an enum, read false and 0.
INSTANTIATE_TEST_SUITE_P(FeedRecords, DefaultTest, ::testing::ValuesIn(kDefaults), CaseName());

// Merged deltas are not composed: the later versions win and lists concatenate.
const MergeCase kMerges[] = {
    {"BlacklistIpFeedLaterVersionsWin", INTEL "BlacklistIPFeed",
     "old_version: 4 new_version: 5 remove " IP_TEXT " add { entry_key " IP_TEXT " impact: 1 }",
     "old_version: 5 new_version: 6 remove { type: V6 address: '' } add { entry_key { type: V6 } impact: 2 }",
     "old_version: 5 new_version: 6 remove " IP_TEXT " remove { type: V6 address: '' } "
     "add { entry_key " IP_TEXT " impact: 1 } add { entry_key { type: V6 } impact: 2 }"},
    {"BlacklistDomainFeedOneVersion", INTEL "BlacklistDomainFeed", "old_version: 1 new_version: 2",
     "new_version: 3 remove { hostname: 'a' }", "old_version: 1 new_version: 3 remove { hostname: 'a' }"},
    {"YaraRuleFeedStringsAppend", INTEL "YaraRuleFeed", "remove: 'a' add { rule_name: 'a' rule: 'x' }",
     "old_version: 1 remove: '' remove: 'a'",
     "old_version: 1 remove: 'a' remove: '' remove: 'a' add { rule_name: 'a' rule: 'x' }"},
    {"IdsRuleVariableEntryKeyMerges", INTEL "IDSRuleVariableEntry",
     "entry_key { name: 'a' } value: 'v' type: IDSRuleVariableTypePortGroup",
     "entry_key { name: 'b' } type: IDSRuleVariableTypeAddressGroup",
     "entry_key { name: 'b' } value: 'v' type: IDSRuleVariableTypeAddressGroup"},
    {"ReputationFeedListsAppend", INTEL "ReputationFeed",
     "remove { action: LOG } threat { threat_id: 1 }",
     "remove { action: TEST } add { action: LOG } threat_class { threat_class_id: 2 }",
     "remove { action: LOG } remove { action: TEST } add { action: LOG } threat { threat_id: 1 } "
     "threat_class { threat_class_id: 2 }"},
    {"ReputationEntryIndicatorsMerge", ENTRY, "action: LOG metadata { confidence: 1 } ip { type: V6 }",
     "action: WHITELIST metadata { severity: 2 } ip { address: 'x' } http {}",
     "action: WHITELIST metadata { confidence: 1 severity: 2 } ip { type: V6 address: 'x' } http {}"},
    {"LocalFeedEntriesAppend", LOCAL_FEED, "entry { last_seen: 1 block: true } timestamp: 1",
     "entry { last_seen: 2 block: false } timestamp: 2",
     "entry { last_seen: 1 block: true } entry { last_seen: 2 block: false } timestamp: 2"},
    {"LocationInfoMetadataAppends", TIC "LocationInfo",
     "location { port: 1 } score: -1 metadata { source: 'a' tag: 'b' }",
     "location { dns_name: 'd' } score: 2 metadata { source: 'c' tag: 'd' }",
     "location { port: 1 dns_name: 'd' } score: 2 metadata { source: 'a' tag: 'b' } "
     "metadata { source: 'c' tag: 'd' }"},
    {"NetworkIocThreatsMergeAndAppend", NIOC "NetworkIoC",
     "main_threat { threat_id: 1 confidence: 5 } additional_threats { threat_id: 2 } "
     "metadata { query_timestamp: 1 attributes { key: 'a' value: 'b' } }",
     "domain: 'd' main_threat { threat_id: 3 } additional_threats { threat_id: 4 } "
     "metadata { attributes { key: 'a' value: 'c' } }",
     "domain: 'd' main_threat { threat_id: 3 confidence: 5 } additional_threats { threat_id: 2 } "
     "additional_threats { threat_id: 4 } "
     "metadata { query_timestamp: 1 attributes { key: 'a' value: 'b' } attributes { key: 'a' value: 'c' } }"},
    {"CandidatesAppendOriginMerges", NIOC "MQNetworkIoCFeedCandidates",
     "user_id: 1 origin { origin_id: 'a' origin_type: ANALYSIS_TASK } candidates { impact: 1 }",
     "origin { origin_type: NETWORK_EVENT access_key_id: 5 } candidates { impact: 2 }",
     "user_id: 1 origin { origin_id: 'a' origin_type: NETWORK_EVENT access_key_id: 5 } "
     "candidates { impact: 1 } candidates { impact: 2 }"},
};

// Each row merges a second record into a first and gives the expected text. Scalars set in the
// second replace those in the first, while unset ones leave the first alone. In
// BlacklistDomainFeedOneVersion, old_version 1 survives and new_version becomes 3. A value equal
// to the default still counts as set: IdsRuleVariableEntryKeyMerges takes
// IDSRuleVariableTypeAddressGroup over PortGroup. Sub-messages merge field by field, and repeated
// fields append in order with duplicates kept, as with attributes key 'a' twice.
INSTANTIATE_TEST_SUITE_P(FeedRecords, MergeTest, ::testing::ValuesIn(kMerges), CaseName());

}  // namespace
}  // namespace wire_cases
