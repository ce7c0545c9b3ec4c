// The generated classes of the analysis services used directly: the URL
// fetcher's payload extensions (registered at load, found by name and number,
// parsed into typed payloads, copied, merged, handed over and cleared), the
// prefilter's request oneof, the odd type and value names peers compile
// against, and doubles kept bit for bit.
#include <cmath>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include "appliance_protocol/sensor/analyst_sdk.pb.h"
#include "appliance_protocol/zqprotobuf/knowledgebase_alerting.pb.h"
#include "appliance_protocol/zqprotobuf/prefilter.pb.h"
#include "appliance_protocol/zqprotobuf/zqurl_fetcher.pb.h"
#include "appliance_protocol/zqprotobuf/zqurld.pb.h"
#include "wire_cases.h"

namespace fetcher = appliance_protocol::zqprotobuf::zqurl_fetcher;
namespace prefilter = appliance_protocol::zqprotobuf::prefilter;
namespace sdk = appliance_protocol::sensor::analyst_sdk;
namespace kb = appliance_protocol::zqprotobuf::knowledgebase_alerting;
namespace zqurld = appliance_protocol::zqprotobuf::zqurld;

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::MessageFactory;
using wire_cases::ExtensionTest;
using wire_cases::FromHex;
using wire_cases::ToHex;

namespace {

// Generated names peers compile against: the envelope named Message beside the
// runtime's base class, CamelCase values, and values that carry their enum's name.
static_assert(std::is_base_of<google::protobuf::Message, fetcher::Message>::value, "");
// Enum values are compile-time constants, so a renumbered value breaks the build here instead of
// silently changing what peers put on the wire.
static_assert(fetcher::Message::DaemonCommandType == 3 && fetcher::FetchRequest::INVASIVE == 2 &&
                  fetcher::FetchResponse::FETCH_FAILURE == 2,
              "");
// These are the payloads' extension numbers on the envelope; the tags c2 3e, ca 3e and d2 3e used
// below are each number shifted left three bits with wire type 2, for example 1000 << 3 | 2 =
// 8002.
static_assert(fetcher::FetchRequest::kMessageFieldNumber == 1000 &&
                  fetcher::FetchResponse::kMessageFieldNumber == 1001 &&
                  fetcher::DaemonCommand::kMessageFieldNumber == 1002,
              "");
// These zqurld values are reached at namespace scope, with no enclosing message in their names.
static_assert(zqurld::Analyze == 1 && zqurld::Status == 4, "");
// Nested values take their message's scope and also spell out their enum's name as a prefix, so
// both parts appear in the C++ name.
static_assert(sdk::AnalysisRequest::AnalysisRunType_static_local_only == 5 &&
                  sdk::KeyValuePair::ValueType_ListOfIntegers == 8 &&
                  sdk::AnalysisSubject::AnalysisSubjectType_URL == 2 && sdk::AnalysisOutcomeType_Queued == 4,
              "");

// ---------------------------------------------------------------------------
// The URL fetcher's envelope and its payload extensions.

struct Payload {
  // Full name of the extension as FindExtensionByName expects it, also used as the trace label.
  const char* name;
  int number;
  const Descriptor* type;
  // The generated default instance: the factory must return it for the payload type, and a parsed
  // payload must be a different object.
  const google::protobuf::Message* prototype;
};

// Builds a new vector on each call, listing the three payloads in number order, with descriptors
// and default instances taken from the compiled classes for comparison with runtime lookups.
std::vector<Payload> Payloads() {
  return {
      {"appliance_protocol.zqprotobuf.zqurl_fetcher.FetchRequest.message", 1000,
       fetcher::FetchRequest::descriptor(), &fetcher::FetchRequest::default_instance()},
      {"appliance_protocol.zqprotobuf.zqurl_fetcher.FetchResponse.message", 1001,
       fetcher::FetchResponse::descriptor(), &fetcher::FetchResponse::default_instance()},
      {"appliance_protocol.zqprotobuf.zqurl_fetcher.DaemonCommand.message", 1002,
       fetcher::DaemonCommand::descriptor(), &fetcher::DaemonCommand::default_instance()},
  };
}

// Package prefix ending in a dot; adjacent string literals join it to a type or extension name at
// compile time.
#define FETCHER "appliance_protocol.zqprotobuf.zqurl_fetcher."

// Each row gives a case name, the extension's full name, the type it extends, its number and its
// payload type; ExtensionTest runs once per row.
const wire_cases::ExtensionCase kExtensions[] = {
    {"FetchRequest", FETCHER "FetchRequest.message", FETCHER "Message", 1000, FETCHER "FetchRequest"},
    {"FetchResponse", FETCHER "FetchResponse.message", FETCHER "Message", 1001, FETCHER "FetchResponse"},
    {"DaemonCommand", FETCHER "DaemonCommand.message", FETCHER "Message", 1002, FETCHER "DaemonCommand"},
};

INSTANTIATE_TEST_SUITE_P(Fetcher, ExtensionTest, ::testing::ValuesIn(kExtensions), wire_cases::CaseName());

TEST(FetcherExtensions, EachPayloadParsesIntoItsCompiledType) {
  const Descriptor* envelope = fetcher::Message::descriptor();
  // 999 lies outside the envelope's extension ranges, so bytes under it can only be kept as
  // unknown.
  EXPECT_FALSE(envelope->IsExtensionNumber(999));

  for (const Payload& p : Payloads()) {
    SCOPED_TRACE(p.name);
    // The generated pool holds the extensions registered at load, so a null here means the payload
    // was never registered.
    const FieldDescriptor* ext = DescriptorPool::generated_pool()->FindExtensionByName(p.name);
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->name(), "message");
    // The generated factory maps the extension's message type to the compiled default instance,
    // the same pointer Payloads() recorded.
    EXPECT_EQ(MessageFactory::generated_factory()->GetPrototype(ext->message_type()), p.prototype);

    // The registry built at load turns the number into a typed payload.
    // An envelope holding an empty payload under the extension's number.
    const int tag = p.number << 3 | 2;
    // Fields 1 and 2 of the envelope, each the varint 1; with the payload the parsed message holds
    // three set fields.
    std::string wire = FromHex("08 01 10 01");
    // First varint byte: the low seven bits with the continuation bit, 0x80 | (8002 & 0x7f) = 0x80
    // | 66 = 0xc2.
    wire += static_cast<char>(0x80 | (tag & 0x7f));
    // Last byte, 8002 >> 7 = 62 = 0x3e; two bytes hold any tag below 16384, which covers numbers
    // up to 2047.
    wire += static_cast<char>(tag >> 7);
    wire += '\0';
    fetcher::Message parsed;
    // The empty payload lacks its required fields, so only the partial parse, which skips that
    // check, can succeed.
    ASSERT_TRUE(parsed.ParsePartialFromString(wire));
    // No unknown fields shows the number was resolved to the registered extension instead of being
    // kept as raw bytes.
    EXPECT_EQ(parsed.unknown_fields().field_count(), 0);
    std::vector<const FieldDescriptor*> fields;
    parsed.GetReflection()->ListFields(parsed, &fields);
    // ListFields orders fields by number, so the extension, numbered above 1 and 2, comes third.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2], ext);
    const google::protobuf::Message& payload = parsed.GetReflection()->GetMessage(parsed, ext);
    EXPECT_EQ(payload.GetDescriptor(), p.type);
    // The payload was built by parsing, so it is a new object and not the shared default instance.
    EXPECT_NE(&payload, p.prototype);
  }
}

TEST(FetcherExtensions, TypedAccessorsWriteTheTagAndReadTheParsedPayload) {
  fetcher::Message envelope;
  // Absent payloads read their type's default instance and create nothing.
  EXPECT_FALSE(envelope.HasExtension(fetcher::FetchResponse::message));
  // GetExtension on an absent payload returns the payload type's default instance by reference and
  // leaves the extension unset.
  EXPECT_EQ(&envelope.GetExtension(fetcher::FetchResponse::message),
            &fetcher::FetchResponse::default_instance());
  EXPECT_EQ(envelope.ByteSizeLong(), 0u);

  envelope.set_type(fetcher::Message::FetchResponseType);
  envelope.set_message_id(7);
  // MutableExtension creates the payload inside the envelope and marks it present.
  fetcher::FetchResponse* response = envelope.MutableExtension(fetcher::FetchResponse::message);
  response->set_code(fetcher::FetchResponse::FETCH_FAILURE);
  response->set_error_message("x");
  ASSERT_TRUE(envelope.IsInitialized());
  const std::string wire = envelope.SerializeAsString();
  // Envelope fields first (type 2, message_id 7), then tag ca 3e for 1001 with length 5, then the
  // payload: code 2 and error_message as field 2 of length 1.
  EXPECT_EQ(ToHex(wire), "08 02 10 07 ca 3e 05 08 02 12 01 78");

  fetcher::Message parsed;
  ASSERT_TRUE(parsed.ParseFromString(wire));
  ASSERT_TRUE(parsed.HasExtension(fetcher::FetchResponse::message));
  EXPECT_FALSE(parsed.HasExtension(fetcher::FetchRequest::message));
  const fetcher::FetchResponse& read = parsed.GetExtension(fetcher::FetchResponse::message);
  EXPECT_EQ(read.code(), fetcher::FetchResponse::FETCH_FAILURE);
  EXPECT_EQ(read.error_message(), "x");
  EXPECT_EQ(parsed.unknown_fields().field_count(), 0);
  EXPECT_EQ(parsed.message_id(), 7);
}

TEST(FetcherExtensions, IncompletePayloadLeavesEnvelopeUninitialisedAndClearDropsIt) {
  fetcher::Message envelope;
  envelope.set_type(fetcher::Message::FetchRequestType);
  envelope.set_message_id(1);
  envelope.MutableExtension(fetcher::FetchRequest::message)->set_url("u");
  // With only url set the payload lacks headless; the error names it by the extension's full name
  // in parentheses, then a dot and the field.
  EXPECT_FALSE(envelope.IsInitialized());
  EXPECT_EQ(envelope.InitializationErrorString(),
            "(appliance_protocol.zqprotobuf.zqurl_fetcher.FetchRequest.message).headless");

  // Such an envelope parses only without the required-field check.
  const std::string wire = envelope.SerializePartialAsString();
  fetcher::Message parsed;
  // ParseFromString adds the required-field check after reading and fails on the missing headless;
  // ParsePartialFromString accepts the same bytes.
  EXPECT_FALSE(parsed.ParseFromString(wire));
  EXPECT_TRUE(parsed.ParsePartialFromString(wire));
  EXPECT_FALSE(parsed.IsInitialized());

  envelope.MutableExtension(fetcher::FetchRequest::message)->set_headless(false);
  EXPECT_TRUE(envelope.IsInitialized());
  // Creating an empty DaemonCommand payload makes it present and checked; FetchRequest is now
  // complete, so only command is reported.
  envelope.MutableExtension(fetcher::DaemonCommand::message);  // a second payload, empty
  EXPECT_EQ(envelope.InitializationErrorString(),
            "(appliance_protocol.zqprotobuf.zqurl_fetcher.DaemonCommand.message).command");

  envelope.Clear();
  EXPECT_FALSE(envelope.HasExtension(fetcher::FetchRequest::message));
  EXPECT_FALSE(envelope.HasExtension(fetcher::DaemonCommand::message));
  EXPECT_FALSE(envelope.has_type() || envelope.has_message_id());
  // An unset enum reads its default, FetchRequestType, though has_type() is false.
  EXPECT_EQ(envelope.type(), fetcher::Message::FetchRequestType);
  EXPECT_EQ(envelope.ByteSizeLong(), 0u);
  // With nothing set, both required envelope fields are reported, in field order.
  EXPECT_EQ(envelope.InitializationErrorString(), "type, message_id");
  // A payload asked for again after Clear starts empty.
  EXPECT_FALSE(envelope.MutableExtension(fetcher::FetchRequest::message)->has_url());
}

TEST(FetcherExtensions, OtherNumbersStayUnknownAndAreWrittenAfterThePayloads) {
  // 999 (bytes), 1001 as a varint, 1003 (bytes) and the largest field number
  // (fixed32) around a registered payload 1000 and the envelope's fields.
  const std::string input = FromHex(
      "ba 3e 01 61 c8 3e 05 fd ff ff ff 0f 01 00 00 00 c2 3e 05 0a 01 75 10 01 da 3e 00 10 02 08 01");
  // The input holds ba 3e (999, length 1), c8 3e (1001 with wire type 0 and the varint 5, not
  // matching the message payload registered at 1001), fd ff ff ff 0f (the largest number with wire
  // type 5) and four bytes, the FetchRequest payload at c2 3e, da 3e (1003, length 0), then
  // message_id 2 and type 1.
  fetcher::Message envelope;
  ASSERT_TRUE(envelope.ParseFromString(input));
  EXPECT_TRUE(envelope.HasExtension(fetcher::FetchRequest::message));
  EXPECT_FALSE(envelope.HasExtension(fetcher::FetchResponse::message));

  const google::protobuf::UnknownFieldSet& unknown = envelope.unknown_fields();
  // Unknown fields keep the order they were read in, not number order, so the largest number comes
  // before 1003.
  ASSERT_EQ(unknown.field_count(), 4);
  EXPECT_EQ(unknown.field(0).number(), 999);
  EXPECT_EQ(unknown.field(1).number(), 1001);
  EXPECT_EQ(unknown.field(1).type(), google::protobuf::UnknownField::TYPE_VARINT);
  EXPECT_EQ(unknown.field(2).number(), FieldDescriptor::kMaxNumber);
  EXPECT_EQ(unknown.field(3).number(), 1003);

  // The writer emits known fields by number, 1, 2 and then extension 1000, and appends the unknown
  // fields afterwards in their read order.
  EXPECT_EQ(ToHex(envelope.SerializeAsString()),
            "08 01 10 02 c2 3e 05 0a 01 75 10 01"
            " ba 3e 01 61 c8 3e 05 fd ff ff ff 0f 01 00 00 00 da 3e 00");
  // Discarding the unknown fields keeps the payload.
  envelope.DiscardUnknownFields();
  EXPECT_EQ(ToHex(envelope.SerializeAsString()), "08 01 10 02 c2 3e 05 0a 01 75 10 01");
}

TEST(FetcherExtensions, CopyMergeSwapAndHandOverOfPayloads) {
  fetcher::Message source;
  source.set_type(fetcher::Message::FetchRequestType);
  source.set_message_id(1);
  source.MutableExtension(fetcher::FetchRequest::message)->set_url("u");
  source.MutableExtension(fetcher::DaemonCommand::message)->set_command("c");

  fetcher::Message copy(source);  // deep
  EXPECT_NE(&copy.GetExtension(fetcher::FetchRequest::message),
            &source.GetExtension(fetcher::FetchRequest::message));
  // Equal bytes but separate objects, so the change to the copy's url below leaves the source's.
  EXPECT_EQ(copy.SerializePartialAsString(), source.SerializePartialAsString());
  copy.MutableExtension(fetcher::FetchRequest::message)->set_url("v");
  EXPECT_EQ(source.GetExtension(fetcher::FetchRequest::message).url(), "u");

  // Merge: a payload present on both sides is merged, a new one is created.
  fetcher::Message into;
  into.MutableExtension(fetcher::FetchRequest::message)->set_headless(true);
  into.MutableExtension(fetcher::FetchResponse::message)->set_code(fetcher::FetchResponse::FETCH_FAILURE);
  // FetchRequest is on both sides and merges field by field, keeping into's headless and adding
  // source's url; DaemonCommand is only in source and is created; FetchResponse is untouched; type
  // and message_id come from source.
  into.MergeFrom(source);
  // Source's type 1 and message_id 1, the merged request (url 'u', headless true), into's response
  // with code 2, then the command 'c'.
  EXPECT_EQ(ToHex(into.SerializePartialAsString()),
            "08 01 10 01 c2 3e 05 0a 01 75 10 01 ca 3e 02 08 02 d2 3e 03 0a 01 63");
  // Neither side's FetchRequest was complete alone; merged, it has both url and headless.
  EXPECT_TRUE(into.IsInitialized());

  // Clearing one payload leaves the others.
  into.ClearExtension(fetcher::FetchResponse::message);
  EXPECT_FALSE(into.HasExtension(fetcher::FetchResponse::message));
  EXPECT_TRUE(into.HasExtension(fetcher::DaemonCommand::message));

  // Swap exchanges the payloads with the numbers.
  fetcher::Message other;
  other.MutableExtension(fetcher::FetchResponse::message)->set_error_message("e");
  // Swap exchanges the envelopes' whole contents: into gets other's lone response and no type,
  // other gets the request, the command, type and message_id.
  into.Swap(&other);
  EXPECT_TRUE(into.HasExtension(fetcher::FetchResponse::message));
  EXPECT_FALSE(into.HasExtension(fetcher::FetchRequest::message) || into.has_type());
  EXPECT_TRUE(other.HasExtension(fetcher::FetchRequest::message) && other.has_type());

  // Release hands the payload object over; set_allocated takes one over.
  fetcher::FetchRequest* held = other.MutableExtension(fetcher::FetchRequest::message);
  // ReleaseExtension unsets the extension and hands over the payload object itself, the same
  // pointer MutableExtension returned; the caller now owns it, here through the unique_ptr.
  std::unique_ptr<fetcher::FetchRequest> released(other.ReleaseExtension(fetcher::FetchRequest::message));
  EXPECT_EQ(released.get(), held);
  EXPECT_FALSE(other.HasExtension(fetcher::FetchRequest::message));
  EXPECT_EQ(released->url(), "u");
  auto* given = new fetcher::FetchRequest;
  given->set_url("w");
  // SetAllocatedExtension takes ownership of given, so the test never deletes it, and the envelope
  // exposes that same object.
  other.SetAllocatedExtension(fetcher::FetchRequest::message, given);
  EXPECT_EQ(&other.GetExtension(fetcher::FetchRequest::message), given);
  other.SetAllocatedExtension(fetcher::FetchRequest::message, nullptr);  // deletes it
  EXPECT_FALSE(other.HasExtension(fetcher::FetchRequest::message));
}

// ---------------------------------------------------------------------------
// The prefilter's request: a oneof of an analysis request and a query.

TEST(PrefilterRequestOneof, SetAllocatedNullDeletesTheHeldMember) {
  prefilter::Request request;
  request.mutable_analysis_request()->set_path("/f");
  ASSERT_EQ(request.request_case(), prefilter::Request::kAnalysisRequest);
  // The oneof holds the analysis request, not query_request; passing null still empties the oneof,
  // so the analysis request goes too.
  request.set_allocated_query_request(nullptr);
  EXPECT_EQ(request.request_case(), prefilter::Request::REQUEST_NOT_SET);
  EXPECT_FALSE(request.has_analysis_request() || request.has_query_request());
  EXPECT_EQ(request.ByteSizeLong(), 0u);
  EXPECT_TRUE(request.IsInitialized());
}

TEST(PrefilterRequestOneof, IsInitializedChecksOnlyTheHeldMember) {
  prefilter::Request request;
  request.mutable_analysis_request()->set_path("/f");
  // The missing field is reported under the held member's name.
  EXPECT_EQ(request.InitializationErrorString(), "analysis_request.submit");
  // Asking for the other member switches the oneof and deletes the incomplete analysis request, so
  // its missing submit is no longer reported.
  request.mutable_query_request();  // replaces the incomplete analysis request
  EXPECT_FALSE(request.has_analysis_request());
  EXPECT_EQ(request.InitializationErrorString(), "query_request.uuid");
  request.mutable_query_request()->set_uuid("a");
  EXPECT_TRUE(request.IsInitialized());

  // Clear deletes the member: the next one starts empty.
  request.Clear();
  EXPECT_EQ(request.request_case(), prefilter::Request::REQUEST_NOT_SET);
  EXPECT_TRUE(request.IsInitialized());
  EXPECT_FALSE(request.mutable_query_request()->has_uuid());
}

// ---------------------------------------------------------------------------
// Type names whose underscores and misspelling peers depend on: top-level
// types, not nested ones.

TEST(AnalysisNames, UnderscoreAndMisspelledNamesAreTopLevelTypes) {
  const DescriptorPool* pool = DescriptorPool::generated_pool();
  for (const char* name : {"appliance_protocol.sensor.analyst_sdk.OxhelmTaskManager_Task",
                           "appliance_protocol.sensor.analyst_sdk.OxhelmTaskManager_Status",
                           "appliance_protocol.zqprotobuf.knowledgebase_alerting."
                           "KnwoledgebaseAnalysisIocMatchInstance"}) {
    const Descriptor* type = pool->FindMessageTypeByName(name);
    ASSERT_NE(type, nullptr) << name;
    // A null containing type means the type is declared at file scope, so each underscore is part
    // of the name and not a nesting separator.
    EXPECT_EQ(type->containing_type(), nullptr) << name;
  }
  // No message exists under the part before the underscore, so the two names cannot be nested
  // types.
  EXPECT_EQ(pool->FindMessageTypeByName("appliance_protocol.sensor.analyst_sdk.OxhelmTaskManager"), nullptr);
  EXPECT_EQ(sdk::OxhelmTaskManager_Task::descriptor()->full_name(),
            "appliance_protocol.sensor.analyst_sdk.OxhelmTaskManager_Task");
  EXPECT_EQ(kb::KnowledgebaseAnalysisIocMatch::descriptor()->FindFieldByName("instances")->message_type(),
            kb::KnwoledgebaseAnalysisIocMatchInstance::descriptor());

  // The pipeline's file states no syntax: it is proto2, with required fields.
  EXPECT_EQ(sdk::AnalysisId::descriptor()->file()->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2);
  // Only proto2 has required labels, which the required-field checks in these tests depend on.
  EXPECT_TRUE(sdk::AnalysisId::descriptor()->FindFieldByName("submission_uuid")->is_required());
}

// ---------------------------------------------------------------------------
// Doubles of the pipeline are kept bit for bit.

TEST(AnalystSdkDoubles, NanPayloadAndNegativeZeroSurviveParseAndWrite) {
  // Key 'k' as field 1, type 5 as field 2, then tag 31 (field 6, fixed64) and eight little-endian
  // bytes forming a NaN with a non-zero payload.
  const std::string value = FromHex("0a 01 6b 10 05 31 01 00 00 00 00 00 f8 7f");
  sdk::KeyValuePair pair;
  ASSERT_TRUE(pair.ParseFromString(value));
  EXPECT_TRUE(std::isnan(pair.value_double()));
  // A NaN never equals itself, so the bytes are compared; equal hex shows the payload bits were
  // not normalised.
  EXPECT_EQ(ToHex(pair.SerializeAsString()), ToHex(value));

  // Tag 11 is field 2, fixed64; only the sign bit in the top byte is set, which is negative zero.
  const std::string id = FromHex("0a 01 61 11 00 00 00 00 00 00 00 80");
  sdk::AnalysisId analysis;
  ASSERT_TRUE(analysis.ParseFromString(id));
  // -0.0 equals 0.0 under ==, so the sign bit is tested directly and the written bytes compared.
  EXPECT_TRUE(std::signbit(analysis.first_queued_timestamp()));
  EXPECT_EQ(ToHex(analysis.SerializeAsString()), ToHex(id));
}

}  // namespace
