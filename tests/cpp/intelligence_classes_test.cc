// The intelligence pipeline's proto3 classes used directly: UTF-8 checks of
// every string field, map merging and deterministic order, no presence for
// scalars, Clear deleting sub-messages, the union's accessors, Any and Struct
// payloads, the two flow-record generations, and the files' imports.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/any.pb.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/struct.pb.h>
#include <google/protobuf/util/message_differencer.h>

#include "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/core/v1/core_types.pb.h"
#include "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/intelligence_pubsub.pb.h"
#include "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/nta/v1/nta.pb.h"
#include "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/nta/v1/nta_core_types.pb.h"
#include "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/pubsub/v1/pubsub.pb.h"
#include "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/pubsub/v1/pubsub_notification.pb.h"
#include "wire_cases.h"

namespace intel = appliance_protocol::qoz_vesk::tavrel::qoz::intelligence;
namespace core = intel::core::v1;
namespace nta = intel::nta::v1;
namespace v1 = intel::pubsub::v1;

using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using wire_cases::CaseName;
using wire_cases::EnumCase;
using wire_cases::EnumTest;
using wire_cases::FromHex;
using wire_cases::FromText;
using wire_cases::MergePartial;
using wire_cases::NewMessage;
using wire_cases::Range;
using wire_cases::ToHex;

namespace {

// Exercises the generated intelligence classes through tables of cases and through reflection,
// checking behaviour by exact bytes, logged text and object identity rather than by printed
// values. LogCapture swaps in a process-wide log handler, so each UTF-8 check reads the runtime's
// reports through Take while a capture is alive. Deterministic writes with cached sizes, so every
// caller runs ByteSizeLong on the message first. Parsed turns text into a record that is safe to
// merge into. The Utf8, MapMerge and Enum tables each feed one parameterized suite, and the other
// tests drive single records by hand.
#define INTEL "appliance_protocol.qoz_vesk.tavrel.qoz.intelligence."
// The macros join string literals into full names; for example, CORE "FqdnMsg" becomes
// "appliance_protocol.qoz_vesk.tavrel.qoz.intelligence.core.v1.FqdnMsg", the form both NewMessage
// and the runtime's UTF-8 reports use.
#define CORE INTEL "core.v1."
#define NTA INTEL "nta.v1."
#define V1 INTEL "pubsub.v1."

// Collects what the runtime logs while it lives (the UTF-8 reports).
class LogCapture {
 public:
  // The handler is process-wide, so the one it replaces is kept for the destructor, and the shared
  // store is emptied so that output logged before this capture existed is not taken.
  LogCapture() : previous_(google::protobuf::SetLogHandler(&Collect)) { messages().clear(); }
  ~LogCapture() { google::protobuf::SetLogHandler(previous_); }
  // The log, joined, and emptied.
  std::string Take() {
    // Each message is followed by a newline, so a quiet runtime yields exactly the empty string,
    // which several tests compare against.
    std::string all;
    for (const std::string& m : messages()) all += m + "\n";
    messages().clear();
    return all;
  }

 private:
  // The store is a function-local static because Collect is a plain function pointer with no
  // object to reach; every LogCapture shares it.
  static std::vector<std::string>& messages() {
    static std::vector<std::string> collected;
    return collected;
  }
  // The signature matches the runtime's LogHandler; the level, source file and line are dropped
  // and only the text is kept.
  static void Collect(google::protobuf::LogLevel, const char*, int, const std::string& message) {
    messages().push_back(message);
  }
  google::protobuf::LogHandler* previous_;
};

// SerializeWithCachedSizes uses the sizes stored by the message's last ByteSizeLong call, so
// callers must call ByteSizeLong after their last change; deterministic mode writes map entries in
// sorted key order.
std::string Deterministic(const Message& message) {
  std::string out;
  google::protobuf::io::StringOutputStream stream(&out);
  google::protobuf::io::CodedOutputStream coded(&stream);
  coded.SetSerializationDeterministic(true);
  message.SerializeWithCachedSizes(&coded);
  return out;
}

// ---------------------------------------------------------------------------
// Every string field is checked as UTF-8 under its full name: a parse fails
// (keeping what it read), a write goes on and is only reported.

struct Utf8Case {
  // The suffix of the generated test name, printed by PrintTo.
  const char* name;
  // The full type name handed to NewMessage.
  const char* type;
  const char* input;   // hex: a well-formed record holding the byte FF in one string
  const char* field;   // the name the runtime reports
  const char* output;  // what the record writes after the failed parse; nullptr: the input
};

// A fixture that has no state of its own; each test reads its case through GetParam.
class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};
// Makes gtest print a failing case by its name instead of dumping the struct's pointers.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

// Each use yields two cases, one for each flow-record generation, that share the same tag bytes.
// For example, FLOW_UTF8("2a", src_compute_id) gives "src_compute_idUnversioned" and
// "src_compute_idV1", both with the input "2a 01 ff": the tag, a length of one, then the byte FF.
#define FLOW_UTF8(tag, field)                                                                      \
  {#field "Unversioned", INTEL "FlowRecordMsg", tag " 01 ff", INTEL "FlowRecordMsg." #field, nullptr}, \
  {#field "V1", V1 "FlowRecordMsg", tag " 01 ff", V1 "FlowRecordMsg." #field, nullptr}

// Where the bad string sits inside a nested record, the report names the field of the record that
// declares it, not the outer one; for example, CoreFqdnInCompute reads a ComputeMsg but expects
// FqdnMsg.fqdn. Cases with an output are the map cases, where the bad entry is dropped and only
// the rest is written back.
const Utf8Case kUtf8[] = {
    {"CoreTypeUrl", CORE "TypedStruct", "0a 01 ff", CORE "TypedStruct.type_url", nullptr},
    {"CoreFqdn", CORE "FqdnMsg", "0a 01 ff", CORE "FqdnMsg.fqdn", nullptr},
    {"CoreApplicationProtocol", CORE "ApplicationProtocolMsg", "0a 01 ff", CORE "ApplicationProtocolMsg.protocol", nullptr},
    {"CoreFqdnInCompute", CORE "ComputeMsg", "08 01 22 03 0a 01 ff", CORE "FqdnMsg.fqdn", nullptr},
    {"FlowSrcIp", NTA "Flow", "0a 01 ff", NTA "Flow.src_ip", nullptr},
    {"FlowDstIp", NTA "Flow", "12 01 ff", NTA "Flow.dst_ip", nullptr},
    {"ConnectionSrcCompute", NTA "Connection", "12 01 ff", NTA "Connection.src_compute", nullptr},
    {"ConnectionDstCompute", NTA "Connection", "1a 01 ff", NTA "Connection.dst_compute", nullptr},
    {"ConnectionInterfaces", NTA "Connection", "32 00 32 01 ff", NTA "Connection.interfaces", nullptr},
    {"ListString", NTA "ListString", "0a 01 ff", NTA "ListString.list_string_value", nullptr},
    {"UnionJson", NTA "UnionValue", "22 01 ff", NTA "UnionValue.json_value", nullptr},
    {"MergePlanDedupKey", NTA "MergePlan", "0a 01 ff", NTA "MergePlan.dedup_key", nullptr},
    // A map entry whose key or value fails is not kept.
    {"MergePlanKey", NTA "MergePlan", "0a 01 64 12 05 0a 01 ff 10 03",
     NTA "MergePlan.MetadataKeyMergeOperationEntry.key", "0a 01 64"},
    {"EvidenceKey", NTA "EventMetadata", "0a 05 0a 01 ff 12 00", NTA "EventMetadata.KvStoreEntry.key", ""},
    {"EvidenceValue", NTA "Event", "32 0a 0a 08 0a 01 6b 12 03 22 01 ff", NTA "UnionValue.json_value", "32 00"},
    {"EventVersion", NTA "Event", "0a 01 ff", NTA "Event.version", nullptr},
    {"EventDetectorName", NTA "Event", "12 01 ff", NTA "Event.detector_name", nullptr},
    {"EventMitreTactic", NTA "Event", "42 01 ff", NTA "Event.mitre_tactic", nullptr},
    {"EventMitreTechnique", NTA "Event", "4a 01 ff", NTA "Event.mitre_technique", nullptr},
    {"EventSiteIds", NTA "Event", "5a 01 ff", NTA "Event.site_ids", nullptr},
    {"EventOrgId", NTA "Event", "62 01 ff", NTA "Event.org_id", nullptr},
    {"EventNestedDataFlow", NTA "Event", "82 01 03 22 01 ff", NTA "DataFlow.application_protocols", nullptr},
    {"DataFlowApplicationProtocols", NTA "DataFlow", "22 01 ff", NTA "DataFlow.application_protocols", nullptr},
    {"AlertEventId", NTA "NtaAlert", "0a 01 ff", NTA "NtaAlert.event_id", nullptr},
    {"AlertDetectorName", NTA "NtaAlert", "1a 01 ff", NTA "NtaAlert.detector_name", nullptr},
    {"AlertMitreTactic", NTA "NtaAlert", "52 01 ff", NTA "NtaAlert.mitre_tactic", nullptr},
    {"AlertMitreTechnique", NTA "NtaAlert", "5a 01 ff", NTA "NtaAlert.mitre_technique", nullptr},
    {"AlertNestedInterface", NTA "NtaAlert", "42 03 32 01 ff", NTA "Connection.interfaces", nullptr},
    FLOW_UTF8("2a", src_compute_id), FLOW_UTF8("3a", src_group_ids), FLOW_UTF8("42", src_ip_addresses),
    FLOW_UTF8("4a", src_vif_ids), FLOW_UTF8("52", src_rule_ids), FLOW_UTF8("82 01", dst_compute_id),
    FLOW_UTF8("92 01", dst_group_ids), FLOW_UTF8("9a 01", dst_ip_addresses), FLOW_UTF8("a2 01", dst_vif_ids),
    FLOW_UTF8("aa 01", dst_rule_ids),
    {"L7FqdnUnversioned", INTEL "L7AttributeMsg", "12 01 ff", INTEL "L7AttributeMsg.fqdn", nullptr},
    {"L7FqdnV1", V1 "L7AttributeMsg", "12 01 ff", V1 "L7AttributeMsg.fqdn", nullptr},
    {"ProcessHash", INTEL "ProcessHashMsg", "0a 01 ff", INTEL "ProcessHashMsg.process_hash", nullptr},
    {"BatchNestedRecord", INTEL "PubSubMsg", "0a 03 2a 01 ff", INTEL "FlowRecordMsg.src_compute_id", nullptr},
    {"TopicId", V1 "TopicMsg", "0a 01 ff", V1 "TopicMsg.topic_id", nullptr},
    {"BrokerTopic", V1 "BrokerMsg", "0a 01 ff", V1 "BrokerMsg.topic", nullptr},
    {"BrokerEndpoints", V1 "BrokerMsg", "12 00 12 01 ff", V1 "BrokerMsg.endpoints", nullptr},
    {"NoticeId", V1 "PubSubNotificationMsg", "0a 01 ff", V1 "PubSubNotificationMsg.id", nullptr},
    {"NoticeSubscriber", V1 "PubSubNotificationMsg", "12 01 ff", V1 "PubSubNotificationMsg.subscriber", nullptr},
    {"NoticePublisher", V1 "PubSubNotificationMsg", "1a 01 ff", V1 "PubSubNotificationMsg.publisher", nullptr},
    {"NoticeNestedEndpoint", V1 "PubSubNotificationMsg", "22 05 1a 03 12 01 ff", V1 "BrokerMsg.endpoints", nullptr},
};

// Each case is parsed, then written, and both steps are checked against the log; Take empties the
// log between them so that each report is matched against its own step.
TEST_P(Utf8Test, ParseFailsAndWriteIsOnlyReported) {
  const Utf8Case& c = GetParam();
  LogCapture log;
  auto message = NewMessage(c.type);
  ASSERT_NE(message, nullptr);
  const std::string input = FromHex(c.input);
  // The partial parse skips the initialization check, so the false result can only come from the
  // UTF-8 failure.
  EXPECT_FALSE(message->ParsePartialFromString(input));
  std::string parse_log = log.Take();
  // Quoting the full name keeps a shorter field name from matching inside a longer one in the log.
  const std::string quoted = std::string("'") + c.field + "'";
  EXPECT_NE(parse_log.find(quoted + " contains invalid UTF-8 data when parsing"), std::string::npos)
      << parse_log;
  // The record keeps what it read, the offending string included, and writes
  // it back unchanged, reporting it once more.
  EXPECT_EQ(ToHex(message->SerializePartialAsString()), ToHex(c.output ? FromHex(c.output) : input));
  std::string write_log = log.Take();
  // When an output is given, the offending string was dropped with its map entry, so nothing
  // invalid is written and no serializing report is expected.
  if (c.output != nullptr) return;
  EXPECT_NE(write_log.find(quoted + " contains invalid UTF-8 data when serializing"), std::string::npos)
      << write_log;
}

// Every row of kUtf8 becomes its own test, named through CaseName.
INSTANTIATE_TEST_SUITE_P(IntelligenceRecords, Utf8Test, ::testing::ValuesIn(kUtf8), wire_cases::CaseName());

// Bytes fields take any byte values: neither parse fails and the log stays empty.
TEST(Utf8, BytesFieldsAreNotChecked) {
  LogCapture log;
  core::IpAddressMsg address;
  EXPECT_TRUE(address.ParseFromString(FromHex("1a 01 ff")));
  intel::FlowRecordMsg record;
  // One attributes entry holding an Any whose value, a bytes field, is the single byte FF.
  EXPECT_TRUE(record.ParseFromString(FromHex("fa 01 03 12 01 ff")));
  EXPECT_EQ(record.attributes(0).value(), "\xff");
  EXPECT_EQ(log.Take(), "");
}

// Setters do not check UTF-8; the write still succeeds, emits the bytes as they were set, and only
// logs the field's full name.
TEST(Utf8, InvalidStringSetThroughTheApiIsWrittenUnchanged) {
  LogCapture log;
  v1::PubSubNotificationMsg notice;
  notice.set_subscriber("\xff");
  EXPECT_EQ(ToHex(notice.SerializeAsString()), "12 01 ff");
  EXPECT_NE(log.Take().find("'" V1 "PubSubNotificationMsg.subscriber'"), std::string::npos);
  nta::MergePlan plan;
  (*plan.mutable_metadata_key_merge_operation())["\xff"] = nta::MERGE_POLICY_KEEP_ORIGINAL;
  EXPECT_EQ(ToHex(plan.SerializeAsString()), "12 05 0a 01 ff 10 02");
  EXPECT_NE(log.Take().find("'" NTA "MergePlan.MetadataKeyMergeOperationEntry.key'"), std::string::npos);

  // An empty json_value is still a held member: checked and written.
  nta::UnionValue value;
  // The field is a member of the union, so setting it makes it held even when it is empty; the
  // held empty string is written as tag plus zero length, and since it is valid UTF-8 nothing is
  // logged.
  value.set_json_value("");
  EXPECT_EQ(ToHex(value.SerializeAsString()), "22 00");
  EXPECT_EQ(log.Take(), "");
}

// ---------------------------------------------------------------------------
// Maps.

// Records built from text are re-read from their encoding first: this
// runtime's parser adds entries to a map's own storage without syncing it
// with the entries that reflection (the text parser) last wrote, so a parse
// into a reflection-built map loses the parsed entries.
std::unique_ptr<Message> Parsed(const std::string& type, const std::string& text) {
  // A failed parse is only flagged by EXPECT_TRUE; the fresh message is still returned, possibly
  // partly filled.
  auto built = FromText(type, text);
  auto message = NewMessage(type);
  EXPECT_TRUE(message->ParseFromString(built->SerializeAsString()));
  return message;
}

// One merge case in text form: the record to merge into, the record merged from, and the text of
// the expected result.
struct MapMergeCase {
  const char* name;
  const char* type;
  const char* into;
  const char* from;
  const char* expected;
};

class MapMergeTest : public ::testing::TestWithParam<MapMergeCase> {};
void PrintTo(const MapMergeCase& c, std::ostream* os) { *os << c.name; }

// In every case, a key present on both sides takes the source's value whole, and keys present on
// only one side survive. The 7 in PolicyOfSourceWins is no declared policy and is kept as a
// number. In AlertEvidencePerKey the alert's other fields and its evidence record merge field by
// field, but the map entry under 'k' is still replaced.
const MapMergeCase kMapMerges[] = {
    {"PolicyOfSourceWins", NTA "MergePlan",
     "dedup_key: 'd' metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_KEEP_ORIGINAL } "
     "metadata_key_merge_operation { key: 'b' value: MERGE_POLICY_SET_UNION }",
     "metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_INVALID } "
     "metadata_key_merge_operation { key: 'c' value: 7 }",
     "dedup_key: 'd' metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_INVALID } "
     "metadata_key_merge_operation { key: 'b' value: MERGE_POLICY_SET_UNION } "
     "metadata_key_merge_operation { key: 'c' value: 7 }"},
    // Evidence under one key is replaced whole, never merged.
    {"EvidenceOtherMemberReplaces", NTA "EventMetadata",
     "kv_store { key: 'k' value { list_bool_value { list_boolean_value: true } } } "
     "kv_store { key: 'j' value { json_value: '1' } }",
     "kv_store { key: 'k' value { json_value: '{}' } }",
     "kv_store { key: 'k' value { json_value: '{}' } } kv_store { key: 'j' value { json_value: '1' } }"},
    {"EvidenceSameMemberReplaces", NTA "EventMetadata",
     "kv_store { key: 'k' value { list_number_value { list_number_value: 1 } } }",
     "kv_store { key: 'k' value { list_number_value { list_number_value: 2 } } }",
     "kv_store { key: 'k' value { list_number_value { list_number_value: 2 } } }"},
    {"EvidenceEmptyValueReplaces", NTA "EventMetadata", "kv_store { key: 'k' value { json_value: 'a' } }",
     "kv_store { key: 'k' value {} }", "kv_store { key: 'k' value {} }"},
    {"AlertEvidencePerKey", NTA "NtaAlert",
     "action: DETECTOR_ACTION_LOG evidence { kv_store { key: 'k' value { json_value: 'a' } } }",
     "occurrence: 2 evidence { kv_store { key: 'k' value { list_string_value {} } } kv_store { key: 'n' value {} } }",
     "action: DETECTOR_ACTION_LOG occurrence: 2 evidence { kv_store { key: 'k' value { list_string_value {} } } "
     "kv_store { key: 'n' value {} } }"},
    {"StructKeysOfSourceWin", CORE "TypedStruct",
     "type_url: 't' value { fields { key: 'a' value { number_value: 1 } } }",
     "value { fields { key: 'b' value { string_value: 'x' } } fields { key: 'a' value { bool_value: true } } }",
     "type_url: 't' value { fields { key: 'a' value { bool_value: true } } "
     "fields { key: 'b' value { string_value: 'x' } } }"},
};

// Both paths start from a record built by Parsed, because a reflection-built map would lose the
// entries a wire merge parses into it.
TEST_P(MapMergeTest, ObjectAndEncodingMergeAlike) {
  const MapMergeCase& c = GetParam();
  auto from = FromText(c.type, c.from);
  auto expected = FromText(c.type, c.expected);
  // Stops the case if either text failed to parse, because a null record would be dereferenced
  // below.
  ASSERT_TRUE(from && expected);
  auto by_object = Parsed(c.type, c.into);
  by_object->MergeFrom(*from);
  EXPECT_TRUE(MessageDifferencer::Equals(*by_object, *expected)) << by_object->DebugString();
  auto by_wire = Parsed(c.type, c.into);
  // MergePartial reads the source's encoding on top of the existing record, so wire merging must
  // match MergeFrom case by case.
  ASSERT_TRUE(MergePartial(from->SerializeAsString(), by_wire.get()));
  EXPECT_TRUE(MessageDifferencer::Equals(*by_wire, *expected)) << by_wire->DebugString();
}

INSTANTIATE_TEST_SUITE_P(IntelligenceRecords, MapMergeTest, ::testing::ValuesIn(kMapMerges),
                         wire_cases::CaseName());

TEST(Maps, DeterministicOutputSortsKeysByteWise) {
  nta::MergePlan plan;
  (*plan.mutable_metadata_key_merge_operation())["b"] = nta::MERGE_POLICY_OVERRIDE_EXISTING;
  (*plan.mutable_metadata_key_merge_operation())["a"] = nta::MERGE_POLICY_SET_UNION;
  // Caches the sizes that Deterministic's SerializeWithCachedSizes relies on; without this call
  // the written lengths would be stale.
  plan.ByteSizeLong();
  // Although b was inserted first, entry a is written first.
  EXPECT_EQ(ToHex(Deterministic(plan)), "12 05 0a 01 61 10 03 12 05 0a 01 62 10 01");

  // Unsigned bytes, shorter prefix first: Z (5A) < a < ab < é (C3 A9).
  nta::EventMetadata evidence;
  // operator[] inserts each key with an empty UnionValue, which is why every entry ends in "12
  // 00".
  for (const char* key : {"\xc3\xa9", "ab", "a", "Z"}) (*evidence.mutable_kv_store())[key];
  evidence.ByteSizeLong();
  EXPECT_EQ(ToHex(Deterministic(evidence)),
            "0a 05 0a 01 5a 12 00 0a 05 0a 01 61 12 00 0a 06 0a 02 61 62 12 00 0a 06 0a 02 c3 a9 12 00");
  // Whatever the order, the plain encoding reads back to the same map.
  nta::EventMetadata again;
  // Plain serialization promises no key order, so equality is checked by MessageDifferencer, which
  // compares maps by key, rather than by bytes.
  ASSERT_TRUE(again.ParseFromString(evidence.SerializeAsString()));
  EXPECT_TRUE(MessageDifferencer::Equals(again, evidence));
}

TEST(Maps, ClearAndCopyOwnTheirValues) {
  nta::EventMetadata evidence;
  (*evidence.mutable_kv_store())["k"].mutable_list_flow_value()->add_list_flow_value()->set_dst_port(1);
  // The copy constructor copies the nested list and flow, so clearing the original below leaves
  // the copy's values reachable and unchanged.
  nta::EventMetadata copy(evidence);
  evidence.Clear();
  EXPECT_EQ(evidence.kv_store_size(), 0);
  // A zero size shows that Clear removed every entry, not just one.
  EXPECT_EQ(evidence.ByteSizeLong(), 0u);
  ASSERT_EQ(copy.kv_store().count("k"), 1u);
  EXPECT_EQ(copy.kv_store().at("k").list_flow_value().list_flow_value(0).dst_port(), 1);
}

// ---------------------------------------------------------------------------
// Presence: only sub-messages and oneof members have it.

TEST(Presence, ZeroScalarsAreAbsentAndNotWritten) {
  // Every type listed here must have only the scalar kinds handled by the switch below.
  for (const char* type : {INTEL "FlowRecordMsg", V1 "FlowRecordMsg", NTA "Event", NTA "NtaAlert",
                           V1 "PubSubNotificationMsg", CORE "IpAddressMsg"}) {
    SCOPED_TRACE(type);
    auto message = NewMessage(type);
    const auto* descriptor = message->GetDescriptor();
    const auto* reflection = message->GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
      const FieldDescriptor* field = descriptor->field(i);
      // Only singular scalar fields are examined; repeated fields and sub-messages are left
      // untouched.
      if (field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) continue;
      EXPECT_FALSE(field->has_presence()) << field->name();
      // Set to a value, then back to zero: absent again, nothing written.
      switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_STRING:
          reflection->SetString(message.get(), field, "x");
          EXPECT_TRUE(reflection->HasField(*message, field));
          reflection->SetString(message.get(), field, "");
          break;
        case FieldDescriptor::CPPTYPE_ENUM:
          // 9 is just a nonzero number; open enums store it even if it is undeclared.
          reflection->SetEnumValue(message.get(), field, 9);
          EXPECT_TRUE(reflection->HasField(*message, field));
          reflection->SetEnumValue(message.get(), field, 0);
          break;
        case FieldDescriptor::CPPTYPE_BOOL:
          reflection->SetBool(message.get(), field, true);
          reflection->SetBool(message.get(), field, false);
          break;
        case FieldDescriptor::CPPTYPE_UINT32:
          reflection->SetUInt32(message.get(), field, 1);
          reflection->SetUInt32(message.get(), field, 0);
          break;
        case FieldDescriptor::CPPTYPE_UINT64:
          reflection->SetUInt64(message.get(), field, 1);
          reflection->SetUInt64(message.get(), field, 0);
          break;
        // Any other scalar kind, such as int32 or double, fails the test, so adding such a field
        // to one of these types needs a new case here.
        default:
          ADD_FAILURE() << "unexpected type of " << field->full_name();
      }
      // Without presence, HasField only reports whether the value is nonzero, so a field set back
      // to zero counts as absent.
      EXPECT_FALSE(reflection->HasField(*message, field)) << field->name();
    }
    std::vector<const FieldDescriptor*> set;
    reflection->ListFields(*message, &set);
    EXPECT_TRUE(set.empty());
    // With every field back at zero, nothing at all is written.
    EXPECT_EQ(message->SerializeAsString(), "");
  }
}

// Clear and clear_ free held sub-messages: afterwards the accessors return the shared default
// instance, and a mutable_ accessor builds a new, empty one.
TEST(Presence, ClearDeletesHeldSubMessages) {
  core::ComputeMsg compute;
  compute.set_compute_type(core::COMPUTE_TYPE_VM);
  compute.mutable_ip_address()->set_ipv4(1);
  // Calling the mutable accessor alone makes the sub-message held, so it is written as an empty
  // entry, the trailing "1a 00".
  compute.mutable_compute_id();
  EXPECT_EQ(ToHex(compute.SerializeAsString()), "08 01 12 02 10 01 1a 00");
  compute.Clear();
  EXPECT_FALSE(compute.has_ip_address());
  EXPECT_FALSE(compute.has_compute_id());
  EXPECT_EQ(&compute.ip_address(), &core::IpAddressMsg::default_instance());
  EXPECT_EQ(compute.SerializeAsString(), "");
  // A new sub-message, so the earlier value 1 does not come back.
  EXPECT_EQ(compute.mutable_ip_address()->ipv4(), 0u);  // a new, empty one

  nta::NtaAlert alert;
  alert.mutable_primary_connection()->mutable_flow();
  alert.mutable_evidence();
  // Held sub-messages are written even when empty: the connection holding an empty flow, then the
  // empty evidence.
  EXPECT_EQ(ToHex(alert.SerializeAsString()), "42 02 0a 00 4a 00");
  // Removes the connection together with the flow it holds and leaves the evidence in place.
  alert.clear_primary_connection();
  EXPECT_FALSE(alert.has_primary_connection());
  EXPECT_EQ(ToHex(alert.SerializeAsString()), "4a 00");

  v1::PubSubNotificationMsg notice;
  notice.mutable_topic()->mutable_broker();
  notice.clear_topic();
  EXPECT_FALSE(notice.has_topic());
  // After the clear, topic() is the default instance, so the broker held inside the old topic
  // cannot be seen through it.
  EXPECT_FALSE(notice.topic().has_broker());
  core::TypedStruct typed;
  (*typed.mutable_value()->mutable_fields())["a"].set_bool_value(true);
  typed.clear_value();
  EXPECT_FALSE(typed.has_value());
  EXPECT_EQ(typed.SerializeAsString(), "");
}

TEST(Presence, DefaultInstancesHoldNothing) {
  const auto& compute = core::ComputeMsg::default_instance();
  EXPECT_FALSE(compute.has_ip_address());
  // Unset sub-message fields of a default instance return the default instance of the field's
  // type, not a per-record object.
  EXPECT_EQ(&compute.compute_id(), &core::UuidMsg::default_instance());
  EXPECT_EQ(&compute.site_id(), &core::UuidMsg::default_instance());
  EXPECT_EQ(&nta::Connection::default_instance().flow(), &nta::Flow::default_instance());
  EXPECT_EQ(&v1::PubSubNotificationMsg::default_instance().topic().broker(), &v1::BrokerMsg::default_instance());
  EXPECT_EQ(&core::TypedStruct::default_instance().value(), &google::protobuf::Struct::default_instance());
  EXPECT_EQ(nta::NtaAlert::default_instance().SerializeAsString(), "");
}

// ---------------------------------------------------------------------------
// The union holds one owned member or none.

TEST(Union, MembersReplaceEachOther) {
  nta::UnionValue value;
  // A new union holds no member.
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::VALUE_TYPE_NOT_SET);
  value.mutable_list_number_value()->add_list_number_value(1.0);
  // Setting another member destroys the held list; only one member exists at a time.
  value.set_json_value("{}");
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::kJsonValue);
  EXPECT_FALSE(value.has_list_number_value());
  EXPECT_EQ(&value.list_number_value(), &nta::ListNumber::default_instance());
  // Back to the list: a new, empty one.
  EXPECT_EQ(value.mutable_list_number_value()->list_number_value_size(), 0);
  EXPECT_EQ(value.json_value(), "");
  EXPECT_EQ(ToHex(value.SerializeAsString()), "0a 00");

  // Reflection reads an unset member as its type's default.
  const auto* field = value.GetDescriptor()->FindFieldByName("list_flow_value");
  // GetMessage returns the default instance for a member that is not held and does not switch the
  // union, which still holds the list until clear_value_type.
  EXPECT_EQ(&value.GetReflection()->GetMessage(value, field), &nta::ListFlow::default_instance());
  value.clear_value_type();
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::VALUE_TYPE_NOT_SET);
  EXPECT_EQ(value.SerializeAsString(), "");
}

TEST(Union, HandOverAndRelease) {
  nta::UnionValue value;
  value.set_json_value("a");
  // Passing nullptr empties the union even though a different member, json_value, was the one
  // held.
  value.set_allocated_list_flow_value(nullptr);  // empties the union
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::VALUE_TYPE_NOT_SET);

  auto* list = new nta::ListString;
  list->add_list_string_value("a");
  // The union takes ownership of list and keeps the same object, so the pointer stays valid while
  // the list is held.
  value.set_allocated_list_string_value(list);
  EXPECT_EQ(&value.list_string_value(), list);
  EXPECT_EQ(ToHex(value.SerializeAsString()), "12 03 0a 01 61");
  // Releasing a member that is not held returns nullptr and leaves the held list in place.
  EXPECT_EQ(value.release_list_bool_value(), nullptr);  // not held: nothing changes
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::kListStringValue);
  // Ownership returns to the caller; the unique_ptr deletes the list, which the union no longer
  // references.
  std::unique_ptr<nta::ListString> released(value.release_list_string_value());
  EXPECT_EQ(released.get(), list);
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::VALUE_TYPE_NOT_SET);

  value.mutable_list_bool_value()->add_list_boolean_value(true);
  // The copy owns its own list, so clearing the original leaves the copy's encoding intact.
  nta::UnionValue copy(value);
  value.Clear();
  EXPECT_EQ(value.value_type_case(), nta::UnionValue::VALUE_TYPE_NOT_SET);
  EXPECT_EQ(ToHex(copy.SerializeAsString()), "1a 03 0a 01 01");
}

// ---------------------------------------------------------------------------
// Any and Struct are the runtime's own messages, held as sub-messages.

TEST(Payloads, AnyCarriesAnyRecordByItsFullName) {
  v1::FlowRecordMsg inner;
  inner.set_dst_port(443);
  intel::FlowRecordMsg record;
  // PackFrom serializes the record into the Any's value and sets type_url to the standard prefix
  // followed by the record's full name.
  ASSERT_TRUE(record.add_attributes()->PackFrom(inner));
  EXPECT_EQ(record.attributes(0).type_url(), "type.googleapis.com/" V1 "FlowRecordMsg");

  intel::FlowRecordMsg read;
  ASSERT_TRUE(read.ParseFromString(record.SerializeAsString()));
  ASSERT_EQ(read.attributes_size(), 1);
  EXPECT_TRUE(read.attributes(0).Is<v1::FlowRecordMsg>());
  // The namesake of the other generation is another type.
  EXPECT_FALSE(read.attributes(0).Is<intel::FlowRecordMsg>());
  intel::FlowRecordMsg wrong;
  // UnpackTo refuses a record whose full name differs from the Any's type name.
  EXPECT_FALSE(read.attributes(0).UnpackTo(&wrong));
  v1::FlowRecordMsg unpacked;
  ASSERT_TRUE(read.attributes(0).UnpackTo(&unpacked));
  EXPECT_EQ(unpacked.dst_port(), 443u);

  // Clear keeps the emptied Any for reuse by the next parse.
  const google::protobuf::Any* kept = &read.attributes(0);
  read.Clear();
  EXPECT_EQ(read.attributes_size(), 0);
  // One attributes entry of length zero: an empty Any.
  ASSERT_TRUE(read.ParseFromString(FromHex("fa 01 00")));
  EXPECT_EQ(&read.attributes(0), kept);
  EXPECT_EQ(read.attributes(0).type_url(), "");
}

TEST(Payloads, StructRoundTripsAndSortsOnRequest) {
  core::TypedStruct typed;
  typed.set_type_url("t");
  auto& fields = *typed.mutable_value()->mutable_fields();
  fields["b"].set_number_value(2.0);
  // operator[] creates entry a, which is then turned into a nested Struct holding one null value.
  auto* nested = fields["a"].mutable_struct_value();
  (*nested->mutable_fields())["n"].set_null_value(google::protobuf::NULL_VALUE);
  fields["l"].mutable_list_value()->add_values()->set_string_value("s");
  // Caches the sizes for Deterministic; the entries then come out sorted as a, b, l, whatever
  // order they were added in.
  typed.ByteSizeLong();
  EXPECT_EQ(ToHex(Deterministic(typed)),
            "0a 01 74 12 30 "
            "0a 10 0a 01 61 12 0b 2a 09 0a 07 0a 01 6e 12 02 08 00 "  // a: {n: null}
            "0a 0e 0a 01 62 12 09 11 00 00 00 00 00 00 00 40 "       // b: 2.0
            "0a 0c 0a 01 6c 12 07 32 05 0a 03 1a 01 73");            // l: ["s"]
  core::TypedStruct read;
  ASSERT_TRUE(read.ParseFromString(typed.SerializeAsString()));
  // Plain output may order the entries differently, so the round trip is compared field by field,
  // not as bytes.
  EXPECT_TRUE(MessageDifferencer::Equals(read, typed));
}

// ---------------------------------------------------------------------------
// The two flow-record generations share one wire format.

TEST(Generations, FlowRecordsReadEachOther) {
  // The first text sets fields of many kinds, including the largest uint64; the second uses only
  // enum numbers that the enums do not declare, such as -1 and 100000. Both texts parse into both
  // generations because the field names match.
  const char* texts[] = {
      "start_time: 1 end_time: 18446744073709551615 src_info_present: true src_compute_id: 'vm-1' "
      "src_compute_type: COMPUTE_TYPE_VM src_group_ids: ['g', ''] address_family: ADDRESS_FAMILY_TYPE_V4 "
      "protocol: PROTOCOL_TYPE_TCP alg_flow_type: ALG_FLOW_TYPE_CONTROL alg_type: ALG_TYPE_FTP "
      "record_type: RECORD_TYPE_ACTIVE dst_compute_type: COMPUTE_TYPE_IP dst_ip_addresses: '10.0.0.1' "
      "dst_port: 21 dst_ip_type: IP_TYPE_UCAST src_l7_rule_hit: true src_flow_action: FLOW_ACTION_TYPE_ALLOWED "
      "dst_flow_action: FLOW_ACTION_TYPE_BLOCKED attributes { type_url: 'x/y.Z' value: '\\001' }",
      "protocol: 9 record_type: -1 dst_ip_type: 4 src_flow_action: 100000",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto old_record = FromText(INTEL "FlowRecordMsg", text);
    auto new_record = FromText(V1 "FlowRecordMsg", text);
    // The unversioned record's bytes are the reference: the versioned record must write the same
    // bytes, and each generation must read the other's output.
    const std::string wire = old_record->SerializeAsString();
    EXPECT_EQ(ToHex(new_record->SerializeAsString()), ToHex(wire));
    auto old_read = NewMessage(INTEL "FlowRecordMsg");
    auto new_read = NewMessage(V1 "FlowRecordMsg");
    ASSERT_TRUE(new_read->ParseFromString(wire));
    ASSERT_TRUE(old_read->ParseFromString(new_read->SerializeAsString()));
    // Same values under the same names, enum values included.
    EXPECT_EQ(new_read->ShortDebugString(), old_record->ShortDebugString());
    EXPECT_EQ(old_read->ShortDebugString(), old_record->ShortDebugString());
  }

  // A batch of the unversioned feed, process hashes included, passes through
  // a versioned reader unchanged.
  intel::PubSubMsg batch;
  batch.add_flow_record()->set_dst_port(443);
  batch.add_process_hash_msg()->set_process_hash("ab");
  v1::PubSubMsg versioned;
  ASSERT_TRUE(versioned.ParseFromString(batch.SerializeAsString()));
  EXPECT_EQ(versioned.flow_record(0).dst_port(), 443u);
  // The process hashes have no field in the versioned batch, so they are kept as exactly one
  // unknown field and written back unchanged.
  EXPECT_EQ(versioned.GetReflection()->GetUnknownFields(versioned).field_count(), 1);
  EXPECT_EQ(ToHex(versioned.SerializeAsString()), ToHex(batch.SerializeAsString()));
  versioned.DiscardUnknownFields();
  // Once the unknown field is discarded, only the flow record with port 443 remains.
  EXPECT_EQ(ToHex(versioned.SerializeAsString()), "0a 04 b0 01 bb 03");
}

// Proto3 enums are open (see below), but their validity functions accept the
// declared numbers only.
const EnumCase kEnums[] = {
    {"CoreProtocolType", core::ProtocolType_IsValid, Range(0, 5)},
    {"FeedProtocolType", intel::ProtocolType_IsValid, Range(0, 5)},
    {"IpMaskType", core::IpMaskType_IsValid, Range(0, 2)},
};

// Runs EnumTest from wire_cases once for each row of kEnums.
INSTANTIATE_TEST_SUITE_P(IntelligenceEnums, EnumTest, ::testing::ValuesIn(kEnums), CaseName());

TEST(Generations, UndeclaredEnumNumbersAreKept) {
  intel::FlowRecordMsg old_record;
  old_record.set_protocol(static_cast<intel::ProtocolType>(9));
  v1::FlowRecordMsg new_record;
  ASSERT_TRUE(new_record.ParseFromString(old_record.SerializeAsString()));
  // The undeclared number survives parsing by the other generation as it is.
  EXPECT_EQ(new_record.protocol(), 9);
  // ARRAYSIZE is one more than the largest declared number, so 7 is one past the declared range.
  EXPECT_EQ(v1::TopicMsg::MessageType_ARRAYSIZE, 7);
  v1::TopicMsg topic;
  topic.add_message_types(static_cast<v1::TopicMsg_MessageType>(7));
  v1::TopicMsg merged;
  merged.add_message_types(v1::TopicMsg::MESSAGE_TYPE_FLOW_L4);
  merged.MergeFrom(topic);
  // The repeated enum is written packed, and merging appends: the declared FLOW_L4 comes first,
  // then the undeclared 7 is kept.
  EXPECT_EQ(ToHex(merged.SerializeAsString()), "12 02 01 07");
}

// ---------------------------------------------------------------------------
// Registration of the imported well-known types.

TEST(Files, WellKnownTypesAreTheRuntimesOwnRegistrations) {
  // Comparing the descriptors' file pointers shows that Any's class uses the file that the
  // generated pool registers under any.proto, the same file the intelligence records refer to when
  // they import it.
  EXPECT_EQ(google::protobuf::Any::descriptor()->file(),
            DescriptorPool::generated_pool()->FindFileByName("google/protobuf/any.proto"));
}

}  // namespace
