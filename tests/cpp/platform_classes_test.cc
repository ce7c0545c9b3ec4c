// The platform's generated classes used directly: the four field options
// (identifiers, registration with the runtime's FieldOptions, the values the
// core value types carry), the file event oneof through its accessors, list
// elements and sub-records kept across Clear, and the enums' valid ranges.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/unknown_field_set.h>

#include "appliance_protocol/qoz/proto_oh/tavrel/qoz/context/ids/ids_event.pb.h"
#include "appliance_protocol/qoz/proto_oh/tavrel/qoz/context/ids/ids_pcap.pb.h"
#include "appliance_protocol/qoz/proto_oh/tavrel/qoz/core_field_options.pb.h"
#include "appliance_protocol/qoz/proto_oh/tavrel/qoz/core_types.pb.h"
#include "appliance_protocol/qoz/proto_oh/tavrel/qoz/ndr/cloud_connector.pb.h"
#include "appliance_protocol/qoz/proto_oh/tavrel/qoz/vesk/vesk_flows.pb.h"
#include "wire_cases.h"

namespace qoz = appliance_protocol::qoz::tavrel::qoz;
namespace ids = appliance_protocol::qoz::tavrel::qoz::context::ids;
namespace ndr = appliance_protocol::qoz::tavrel::qoz::ndr;
namespace vesk = appliance_protocol::qoz::tavrel::qoz::vesk;

using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FieldOptions;
using google::protobuf::UnknownField;
using wire_cases::CaseName;
using wire_cases::EnumCase;
using wire_cases::EnumTest;
using wire_cases::FromHex;
using wire_cases::Range;
using wire_cases::ToHex;

namespace {

// ---------------------------------------------------------------------------
// The four options on the runtime's FieldOptions.

// None of the four options is present: each reads its default, never 0.
void ExpectNoOptionSet(const FieldOptions& options) {
  // Presence is checked first, because GetExtension alone cannot tell an unset option from one set
  // to its default.
  EXPECT_FALSE(options.HasExtension(qoz::uint32_as) || options.HasExtension(qoz::uint64_as) ||
               options.HasExtension(qoz::bytes_as) || options.HasExtension(qoz::redact));
  // Each default is its enum's value 1, the _DEFAULT or _NONE entry, so a missing option never
  // reads as the value 0 INVALID entry.
  EXPECT_EQ(options.GetExtension(qoz::uint32_as), qoz::UINT32_DEFAULT);
  EXPECT_EQ(options.GetExtension(qoz::uint64_as), qoz::UINT64_DEFAULT);
  EXPECT_EQ(options.GetExtension(qoz::bytes_as), qoz::BYTES_DEFAULT);
  EXPECT_EQ(options.GetExtension(qoz::redact), qoz::REDACT_NONE);
}

// The generated extension identifiers carry both the field number under FieldOptions and the
// declared default; the numbers 10001 to 10004 are what the three-byte tags in the wire tests
// below encode.
TEST(FieldOptionExtensions, IdentifiersHoldNumberAndDefault) {
  EXPECT_EQ(qoz::uint32_as.number(), 10001);
  EXPECT_EQ(qoz::uint32_as.default_value(), qoz::UINT32_DEFAULT);
  EXPECT_EQ(qoz::uint64_as.number(), 10002);
  EXPECT_EQ(qoz::uint64_as.default_value(), qoz::UINT64_DEFAULT);
  EXPECT_EQ(qoz::bytes_as.number(), 10003);
  EXPECT_EQ(qoz::bytes_as.default_value(), qoz::BYTES_DEFAULT);
  EXPECT_EQ(qoz::redact.number(), 10004);
  EXPECT_EQ(qoz::redact.default_value(), qoz::REDACT_NONE);
}

struct OptionCase {
  const char* name;  // full name of the extension
  int number;
  const char* enum_name;
  // Index i must equal the value's number, since the loop below compares value(i)->number() with
  // i.
  std::vector<std::string> values;  // in declaration order, numbered from 0
  const char* default_value;
};

// The four rows are checked against the descriptor pool; the test also proves the options file
// declares exactly four extensions, so no option is left out.
const OptionCase kOptions[] = {
    {"appliance_protocol.qoz.tavrel.qoz.uint32_as", 10001, "appliance_protocol.qoz.tavrel.qoz.UINT32_AS",
     {"UINT32_INVALID", "UINT32_DEFAULT", "UINT32_IPV4"}, "UINT32_DEFAULT"},
    {"appliance_protocol.qoz.tavrel.qoz.uint64_as", 10002, "appliance_protocol.qoz.tavrel.qoz.UINT64_AS",
     {"UINT64_INVALID", "UINT64_DEFAULT", "UINT64_MAC_ADDRESS"}, "UINT64_DEFAULT"},
    {"appliance_protocol.qoz.tavrel.qoz.bytes_as", 10003, "appliance_protocol.qoz.tavrel.qoz.BYTES_AS",
     {"BYTES_INVALID", "BYTES_DEFAULT", "BYTES_IPV6"}, "BYTES_DEFAULT"},
    {"appliance_protocol.qoz.tavrel.qoz.redact", 10004, "appliance_protocol.qoz.tavrel.qoz.REDACT",
     {"REDACT_INVALID", "REDACT_NONE", "REDACT_PART", "REDACT_FULL"}, "REDACT_NONE"},
};

TEST(FieldOptionExtensions, FoundByFullNameOnTheRuntimesFieldOptions) {
  // generated_pool holds the descriptors of the linked generated files, so these lookups see the
  // same objects the generated classes use.
  const DescriptorPool* pool = DescriptorPool::generated_pool();
  for (const OptionCase& c : kOptions) {
    SCOPED_TRACE(c.name);
    const FieldDescriptor* ext = pool->FindExtensionByName(c.name);
    ASSERT_NE(ext, nullptr);
    // The runtime's own descriptor, not a second copy of its schema.
    EXPECT_EQ(ext->containing_type(), FieldOptions::descriptor());
    // A lookup by number must land on the same descriptor, so no other extension of FieldOptions
    // claims that number.
    EXPECT_EQ(pool->FindExtensionByNumber(FieldOptions::descriptor(), c.number), ext);
    EXPECT_EQ(ext->type(), FieldDescriptor::TYPE_ENUM);
    EXPECT_EQ(ext->label(), FieldDescriptor::LABEL_OPTIONAL);
    EXPECT_FALSE(ext->is_packed());
    // The default is explicit in the schema and points at value 1, not the implicit first value 0.
    EXPECT_TRUE(ext->has_default_value());
    EXPECT_EQ(ext->default_value_enum()->name(), c.default_value);
    EXPECT_EQ(ext->default_value_enum()->number(), 1);
    EXPECT_EQ(ext->file()->name(), "appliance_protocol/qoz/proto_oh/tavrel/qoz/core_field_options.proto");

    // The enum is found by its own full name and must be the very type the extension uses.
    const auto* values = pool->FindEnumTypeByName(c.enum_name);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(ext->enum_type(), values);
    // ASSERT stops the test before the loop indexes past c.values when the counts differ.
    ASSERT_EQ(values->value_count(), static_cast<int>(c.values.size()));
    for (int i = 0; i < values->value_count(); ++i) {
      EXPECT_EQ(values->value(i)->name(), c.values[i]);
      EXPECT_EQ(values->value(i)->number(), i);
    }
  }
  // Any enum of the file leads to its FileDescriptor; the file declares no messages and exactly
  // the four extensions.
  const auto* file = qoz::UINT32_AS_descriptor()->file();
  EXPECT_EQ(file->message_type_count(), 0);
  EXPECT_EQ(file->extension_count(), 4);
}

// Field numbers above 2047 need a three-byte tag. For 10001 with wire type 0 the tag is 10001*8 =
// 80008, whose 7-bit groups, low first, are 8, 113 and 4, written 88 f1 04 with the continuation
// bit on the first two, followed by 02 for UINT32_IPV4.
TEST(FieldOptionExtensions, SetOptionsWriteThreeByteTags) {
  FieldOptions options;
  options.SetExtension(qoz::uint32_as, qoz::UINT32_IPV4);
  EXPECT_EQ(ToHex(options.SerializeAsString()), "88 f1 04 02");
  // Clear drops the ipv4 option, so only redact is written next: 10004*8 = 80032 gives the tag a0
  // f1 04, and REDACT_FULL is 3.
  options.Clear();
  options.SetExtension(qoz::redact, qoz::REDACT_FULL);
  EXPECT_EQ(ToHex(options.SerializeAsString()), "a0 f1 04 03");
  options.SetExtension(qoz::uint64_as, qoz::UINT64_MAC_ADDRESS);
  options.SetExtension(qoz::bytes_as, qoz::BYTES_INVALID);
  // Extensions are written in field number order, 10002, 10003 and 10004, not in the order they
  // were set; BYTES_INVALID still appears as 00 because presence, not a non-zero value, decides
  // what is written.
  EXPECT_EQ(ToHex(options.SerializeAsString()), "90 f1 04 02 98 f1 04 00 a0 f1 04 03");

  FieldOptions parsed;
  ASSERT_TRUE(parsed.ParseFromString(options.SerializeAsString()));
  // uint32_as was cleared before the others were set, so the parsed copy lacks it and reads the
  // default.
  EXPECT_FALSE(parsed.HasExtension(qoz::uint32_as));
  EXPECT_EQ(parsed.GetExtension(qoz::uint32_as), qoz::UINT32_DEFAULT);
  EXPECT_TRUE(parsed.HasExtension(qoz::bytes_as));
  EXPECT_EQ(parsed.GetExtension(qoz::bytes_as), qoz::BYTES_INVALID);
  EXPECT_EQ(parsed.GetExtension(qoz::uint64_as), qoz::UINT64_MAC_ADDRESS);
  EXPECT_EQ(parsed.GetExtension(qoz::redact), qoz::REDACT_FULL);
  // Every value read back is declared by its enum, so nothing lands among the unknown fields.
  EXPECT_EQ(parsed.unknown_fields().field_count(), 0);
}

// A value its enum does not declare stays out of the extension and is kept,
// and written back, as an unknown varint under the option's number.
TEST(FieldOptionExtensions, UndeclaredValueKeptAsUnknownField) {
  // hex is a whole serialized FieldOptions holding one option; number and value are what the
  // unknown field must hold after the parse.
  struct Case {
    const char* hex;
    int number;
    uint64_t value;
  };
  // Each value lies above its enum's highest declared number (2, 2, 2 and 3); the third row writes
  // the largest 64-bit varint, ten bytes ending in 01.
  const Case cases[] = {
      {"88 f1 04 05", 10001, 5},
      {"90 f1 04 03", 10002, 3},
      {"98 f1 04 ff ff ff ff ff ff ff ff ff 01", 10003, ~uint64_t{0}},
      {"a0 f1 04 04", 10004, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    FieldOptions options;
    ASSERT_TRUE(options.ParseFromString(FromHex(c.hex)));
    // The enum is closed, so it rejects the value and the extension reads as unset with its
    // default.
    ExpectNoOptionSet(options);
    ASSERT_EQ(options.unknown_fields().field_count(), 1);
    const UnknownField& unknown = options.unknown_fields().field(0);
    EXPECT_EQ(unknown.number(), c.number);
    ASSERT_EQ(unknown.type(), UnknownField::TYPE_VARINT);
    EXPECT_EQ(unknown.varint(), c.value);
    // Serializing again writes the unknown field back byte for byte, so the value survives a round
    // trip although no accessor shows it.
    EXPECT_EQ(ToHex(options.SerializeAsString()), ToHex(FromHex(c.hex)));
  }
}

// ---------------------------------------------------------------------------
// The options the core value types carry, read from their field descriptors.

TEST(CoreTypeOptions, AddressFieldsCarryTheirOption) {
  // Kind doubles as the index into kOptionsHex, so its order must match that array's order.
  enum Kind { kIpv4, kIpv6, kMac };
  struct Case {
    const google::protobuf::Descriptor* message;
    const char* field;
    Kind kind;
  };
  // IPv4 rows expect uint32_as, IPv6 rows bytes_as and the MAC row uint64_as; fields are looked up
  // by name at run time, so a renamed field fails the ASSERT below.
  const Case cases[] = {
      {qoz::IpAddressMsg::descriptor(), "ipv4", kIpv4},
      {qoz::IpSubnetAddressMsg::descriptor(), "ipv4", kIpv4},
      {qoz::VipSubnetAddressMsg::descriptor(), "active_ipv4", kIpv4},
      {qoz::IpPrefixMsg::descriptor(), "ipv4", kIpv4},
      {qoz::IpAddressWithPrefixMsg::descriptor(), "ipv4", kIpv4},
      {qoz::IpAddressMsg::descriptor(), "ipv6", kIpv6},
      {qoz::IpSubnetAddressMsg::descriptor(), "ipv6", kIpv6},
      {qoz::VipSubnetAddressMsg::descriptor(), "active_ipv6", kIpv6},
      {qoz::IpPrefixMsg::descriptor(), "ipv6", kIpv6},
      {qoz::IpAddressWithPrefixMsg::descriptor(), "ipv6", kIpv6},
      {qoz::MacAddressMsg::descriptor(), "mac", kMac},
  };
  // Each field's options hold exactly one option, set to 2.
  const char* const kOptionsHex[] = {"88 f1 04 02", "98 f1 04 02", "90 f1 04 02"};
  for (const Case& c : cases) {
    const FieldDescriptor* field = c.message->FindFieldByName(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    SCOPED_TRACE(field->full_name());
    const FieldOptions& options = field->options();
    // Comparing the whole serialization proves no other option or unknown field rides along; for
    // kIpv6 the index 1 selects 98 f1 04 02, the bytes_as tag with BYTES_IPV6 as 2.
    EXPECT_EQ(ToHex(options.SerializeAsString()), kOptionsHex[c.kind]);
    EXPECT_EQ(options.HasExtension(qoz::uint32_as), c.kind == kIpv4);
    EXPECT_EQ(options.HasExtension(qoz::bytes_as), c.kind == kIpv6);
    EXPECT_EQ(options.HasExtension(qoz::uint64_as), c.kind == kMac);
    EXPECT_FALSE(options.HasExtension(qoz::redact));
    // The options that are not set must still read their own defaults.
    EXPECT_EQ(options.GetExtension(qoz::uint32_as), c.kind == kIpv4 ? qoz::UINT32_IPV4 : qoz::UINT32_DEFAULT);
    EXPECT_EQ(options.GetExtension(qoz::bytes_as), c.kind == kIpv6 ? qoz::BYTES_IPV6 : qoz::BYTES_DEFAULT);
    EXPECT_EQ(options.GetExtension(qoz::uint64_as),
              c.kind == kMac ? qoz::UINT64_MAC_ADDRESS : qoz::UINT64_DEFAULT);
    EXPECT_EQ(options.GetExtension(qoz::redact), qoz::REDACT_NONE);
    EXPECT_EQ(options.unknown_fields().field_count(), 0);
  }
}

// Fields from the core, ndr and vesk files that carry no option at all.
TEST(CoreTypeOptions, OtherFieldsReadTheDefaults) {
  const FieldDescriptor* fields[] = {
      qoz::IpSubnetAddressMsg::descriptor()->FindFieldByName("prefix_length"),
      qoz::AutoGenKeyMsg::descriptor()->FindFieldByName("id"),
      qoz::HostAddressMsg::descriptor()->FindFieldByName("ip_addresses"),
      ndr::FlowEndpointMsg::descriptor()->FindFieldByName("ip_address"),
      vesk::FlowRecordMsg::descriptor()->FindFieldByName("source_port"),
  };
  for (const FieldDescriptor* field : fields) {
    ASSERT_NE(field, nullptr);
    SCOPED_TRACE(field->full_name());
    const FieldOptions& options = field->options();
    // An empty serialization means no option of any kind is set on the field, not only the four
    // tested here.
    EXPECT_EQ(options.ByteSizeLong(), 0u);
    ExpectNoOptionSet(options);
  }
}

// ---------------------------------------------------------------------------
// The oneof event of FileEventMsg.

TEST(FileEventOneof, NewEventHoldsNoMember) {
  // A fresh record's oneof case is EVENT_NOT_SET, and each member reads as its type's shared
  // default instance.
  ndr::FileEventMsg event;
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::EVENT_NOT_SET);
  EXPECT_FALSE(event.has_file_transfer_event() || event.has_file_verdict_update_event() ||
               event.has_endpoint_file_event());
  EXPECT_EQ(&event.file_transfer_event(), &ndr::FileTransferEventMsg::default_instance());
  EXPECT_EQ(&event.endpoint_file_event(), &ndr::EndpointFileEventMsg::default_instance());
  EXPECT_EQ(event.ByteSizeLong(), 0u);

  const auto* oneof = event.GetDescriptor()->FindOneofByName("event");
  ASSERT_NE(oneof, nullptr);
  ASSERT_EQ(oneof->field_count(), 3);
  const auto* reflection = event.GetReflection();
  // Reflection agrees with the generated accessors: no member descriptor is returned and each
  // member reads as an empty message.
  EXPECT_EQ(reflection->GetOneofFieldDescriptor(event, oneof), nullptr);
  for (int i = 0; i < oneof->field_count(); ++i) {
    EXPECT_FALSE(reflection->HasField(event, oneof->field(i)));
    EXPECT_EQ(reflection->GetMessage(event, oneof->field(i)).ByteSizeLong(), 0u);
  }
}

TEST(FileEventOneof, MutableOfAnotherMemberReplacesTheHeldOne) {
  ndr::FileEventMsg event;
  // mutable_ on a member that is not held switches the case and gives a new member.
  ndr::FileTransferEventMsg* transfer = event.mutable_file_transfer_event();
  transfer->set_block(true);
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::kFileTransferEvent);
  // Calling mutable_ again on the held member returns the same object rather than a new one.
  EXPECT_EQ(event.mutable_file_transfer_event(), transfer);  // the held member is kept

  // Switching to another member discards the transfer event; the new member starts empty, without
  // the block flag set above.
  ndr::EndpointFileEventMsg* endpoint = event.mutable_endpoint_file_event();
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::kEndpointFileEvent);
  EXPECT_FALSE(event.has_file_transfer_event());
  EXPECT_FALSE(endpoint->has_block());
  EXPECT_EQ(&event.file_transfer_event(), &ndr::FileTransferEventMsg::default_instance());
  // Only endpoint_file_event, field 3 (tag 1a), is written, with length 0 since the new member is
  // empty.
  EXPECT_EQ(ToHex(event.SerializeAsString()), "1a 00");

  // Reflection names the held member and reads the others as defaults.
  const auto* reflection = event.GetReflection();
  const auto* oneof = event.GetDescriptor()->FindOneofByName("event");
  EXPECT_EQ(reflection->GetOneofFieldDescriptor(event, oneof)->name(), "endpoint_file_event");
  const FieldDescriptor* transfer_field = event.GetDescriptor()->FindFieldByName("file_transfer_event");
  EXPECT_FALSE(reflection->HasField(event, transfer_field));
  EXPECT_EQ(&reflection->GetMessage(event, transfer_field), &ndr::FileTransferEventMsg::default_instance());
}

TEST(FileEventOneof, ReleaseAndHandOver) {
  ndr::FileEventMsg event;
  event.mutable_file_transfer_event()->set_block(true);
  // Releasing a member that is not held returns null and leaves the held one in place.
  EXPECT_EQ(event.release_file_verdict_update_event(), nullptr);  // not the held member
  EXPECT_TRUE(event.file_transfer_event().block());

  // release_ hands ownership of the held member to the caller, here a unique_ptr, and leaves the
  // oneof unset.
  std::unique_ptr<ndr::FileTransferEventMsg> released(event.release_file_transfer_event());
  ASSERT_NE(released, nullptr);
  EXPECT_TRUE(released->block());
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::EVENT_NOT_SET);

  auto* endpoint = new ndr::EndpointFileEventMsg;
  endpoint->set_action(ndr::EndpointFileEventMsg::ENDPOINT_FILE_ACTION_DELETED);
  // set_allocated_ takes ownership of the heap object and stores that very pointer, as the address
  // check below shows.
  event.set_allocated_endpoint_file_event(endpoint);
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::kEndpointFileEvent);
  EXPECT_EQ(&event.endpoint_file_event(), endpoint);
  // Field 3 with length 2 wraps field 4 (tag 20) set to 1, the DELETED action.
  EXPECT_EQ(ToHex(event.SerializeAsString()), "1a 02 20 01");

  // Handing over another member deletes the held one; null leaves none.
  event.set_allocated_file_transfer_event(released.release());
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::kFileTransferEvent);
  // Field 1 (tag 0a) with length 2 wraps field 3 (tag 18) set to 1, the block flag set before the
  // release.
  EXPECT_EQ(ToHex(event.SerializeAsString()), "0a 02 18 01");
  // Null for a member that is not held still clears the member that is.
  event.set_allocated_file_verdict_update_event(nullptr);
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::EVENT_NOT_SET);
  EXPECT_EQ(event.ByteSizeLong(), 0u);
}

TEST(FileEventOneof, ClearersActOnlyOnTheHeldMember) {
  ndr::FileEventMsg event;
  // mutable_ alone selects the verdict member even though nothing is set in it.
  event.mutable_file_verdict_update_event();
  // Clearers of members that are not held leave the case untouched.
  event.clear_file_transfer_event();
  event.clear_endpoint_file_event();
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::kFileVerdictUpdateEvent);
  event.clear_file_verdict_update_event();
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::EVENT_NOT_SET);

  event.mutable_endpoint_file_event()->set_block(true);
  // clear_event drops whichever member is held without naming it.
  event.clear_event();
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::EVENT_NOT_SET);

  event.mutable_file_transfer_event()->set_block(true);
  // Clear on the whole record resets the oneof as well.
  event.Clear();
  EXPECT_EQ(event.event_case(), ndr::FileEventMsg::EVENT_NOT_SET);
  EXPECT_EQ(event.ByteSizeLong(), 0u);
  EXPECT_FALSE(event.mutable_file_transfer_event()->has_block());  // a new, empty member
}

TEST(FileEventOneof, CopyIsDeepAndSwapExchangesMembers) {
  ndr::FileEventMsg source;
  // A value two levels down lets the copies below show that they do not share the nested record.
  source.mutable_file_transfer_event()->mutable_file()->set_file_size(1);
  ndr::FileEventMsg copy(source);
  ndr::FileEventMsg assigned;
  assigned.mutable_endpoint_file_event();
  // CopyFrom replaces the endpoint member already held in assigned with a copy of the source's
  // transfer member.
  assigned.CopyFrom(source);
  for (ndr::FileEventMsg* target : {&copy, &assigned}) {
    EXPECT_EQ(target->event_case(), ndr::FileEventMsg::kFileTransferEvent);
    EXPECT_NE(&target->file_transfer_event(), &source.file_transfer_event());
    // Writing through each copy must leave the source at 1, which proves the copy is deep.
    target->mutable_file_transfer_event()->mutable_file()->set_file_size(2);
  }
  EXPECT_EQ(source.file_transfer_event().file().file_size(), 1u);

  ndr::FileEventMsg other;
  const ndr::EndpointFileEventMsg* endpoint = other.mutable_endpoint_file_event();
  const ndr::FileTransferEventMsg* transfer = &source.file_transfer_event();
  // Swap exchanges the member objects themselves, not their contents, so the addresses taken
  // before move with their records.
  source.Swap(&other);
  EXPECT_EQ(&source.endpoint_file_event(), endpoint);
  EXPECT_EQ(&other.file_transfer_event(), transfer);
  EXPECT_EQ(source.event_case(), ndr::FileEventMsg::kEndpointFileEvent);
  EXPECT_EQ(other.event_case(), ndr::FileEventMsg::kFileTransferEvent);
}

// Another member cut short, read into a record that holds one: the read
// fails. What the record holds afterwards is not promised.
TEST(FileEventOneof, TruncatedOtherMemberFailsTheRead) {
  ndr::FileEventMsg event;
  event.mutable_file_transfer_event()->set_block(true);
  // Tag 12 is field 2, length-delimited, announcing 5 bytes where only 2 follow; ParsePartial
  // skips required-field checks but still rejects the truncation.
  EXPECT_FALSE(event.ParsePartialFromString(FromHex("12 05 0a 01")));
}

// ---------------------------------------------------------------------------
// Clear keeps list elements and sub-records for reuse.

TEST(PlatformClear, ListElementsAreReusedByTheNextParse) {
  ids::EventInfoMsg batch;
  // Three elements are allocated here, while the parse below fills only two of them.
  for (int i = 0; i < 3; ++i) batch.add_event_info()->set_signature_id(i);
  const ids::EventInfo* first = &batch.event_info(0);
  const ids::EventInfo* second = &batch.event_info(1);
  // Clear sets the size to 0 but keeps the element objects for reuse.
  batch.Clear();
  EXPECT_EQ(batch.event_info_size(), 0);
  // Field 1 (tag 0a) holds two elements: the first wraps field 5 (tag 28) set to 1, the second is
  // empty.
  ASSERT_TRUE(batch.ParsePartialFromString(FromHex("0a 02 28 01 0a 00")));
  ASSERT_EQ(batch.event_info_size(), 2);
  // The parsed elements are the objects cleared above, at the same addresses, and carry none of
  // their old values.
  EXPECT_EQ(&batch.event_info(0), first);
  EXPECT_EQ(&batch.event_info(1), second);
  EXPECT_FALSE(batch.event_info(0).has_signature_id());
  EXPECT_EQ(batch.event_info(0).source_port(), 1u);

  ndr::FileEventBatchMsg files;
  files.add_file_transfer_event()->set_block(true);
  files.add_file_transfer_event();
  const ndr::FileTransferEventMsg* kept = &files.file_transfer_event(0);
  files.Clear();
  // An empty field 2 element comes first; the file_transfer_event element, field 1 (tag 0a), still
  // takes the kept object.
  ASSERT_TRUE(files.ParsePartialFromString(FromHex("12 00 0a 00")));
  EXPECT_EQ(&files.file_transfer_event(0), kept);
  EXPECT_FALSE(kept->has_block());

  vesk::FlowRecordMsg record;
  record.add_attribute()->add_string_value("x");
  record.add_original_source_port(1);
  const vesk::AttributeMsg* attribute = &record.attribute(0);
  record.Clear();
  EXPECT_EQ(record.original_source_port_size(), 0);
  // Tag f2 01 is the varint 242, which is field 30 with wire type 2; its two bytes 08 01 fill the
  // attribute's field 1, and the reused attribute keeps no string values from before Clear.
  ASSERT_TRUE(record.ParsePartialFromString(FromHex("f2 01 02 08 01")));
  EXPECT_EQ(&record.attribute(0), attribute);
  EXPECT_EQ(record.attribute(0).string_value_size(), 0);
}

TEST(PlatformClear, ClearedSubRecordIsKeptAndReused) {
  ndr::FlowEndpointMsg endpoint;
  qoz::UuidMsg* vm = endpoint.mutable_vm_uuid();
  vm->set_left(1);
  // clear_vm_uuid drops presence and empties the sub-record but keeps the object allocated.
  endpoint.clear_vm_uuid();
  EXPECT_FALSE(endpoint.has_vm_uuid());
  EXPECT_EQ(endpoint.ByteSizeLong(), 0u);
  // mutable_ hands back that same object, now empty, and marks it present again.
  EXPECT_EQ(endpoint.mutable_vm_uuid(), vm);
  EXPECT_FALSE(vm->has_left());
  EXPECT_EQ(vm->left(), 0u);
  EXPECT_TRUE(endpoint.has_vm_uuid());

  qoz::IpRangeMsg range;
  // An unset sub-record reads as the shared default instance.
  EXPECT_EQ(&range.start(), &qoz::IpAddressMsg::default_instance());
  EXPECT_FALSE(range.has_start());
  range.mutable_start();
  // mutable_ alone makes start present, so it is written as field 1 with length 0.
  EXPECT_EQ(ToHex(range.SerializeAsString()), "0a 00");
  // Nothing required is missing in range or in its empty start.
  EXPECT_TRUE(range.IsInitialized());
}

// ---------------------------------------------------------------------------
// Enums: closed ranges, some without a value 0 or with 0 not INVALID.

const EnumCase kEnums[] = {
    {"UINT32_AS", qoz::UINT32_AS_IsValid, Range(0, 2)},
    {"UINT64_AS", qoz::UINT64_AS_IsValid, Range(0, 2)},
    {"BYTES_AS", qoz::BYTES_AS_IsValid, Range(0, 2)},
    {"REDACT", qoz::REDACT_IsValid, Range(0, 3)},
    {"TransportBindingType", qoz::TransportBindingType_IsValid, Range(1, 5)},
    {"AddressBindingType", qoz::AddressBindingType_IsValid, Range(0, 8)},
    {"ErrorCode", qoz::RpcStatusMsg_ErrorCode_IsValid, Range(0, 3)},
    {"EffectiveAction", ids::EventInfo_EffectiveAction_IsValid, Range(0, 3)},
    {"PcapIdsDataSource", ids::PcapInfoMsg_IdsDataSource_IsValid, Range(0, 3)},
    {"FileVerdict", ndr::FileDetectionInfoMsg_FileVerdict_IsValid, Range(0, 4)},
    {"HttpMethod", ndr::HttpRequestMsg_HttpMethod_IsValid, Range(0, 8)},
    {"EndpointFileAction", ndr::EndpointFileEventMsg_EndpointFileAction_IsValid, Range(0, 2)},
    {"EndpointFileDetectionContext", ndr::EndpointFileEventMsg_EndpointFileDetectionContext_IsValid, Range(0, 1)},
    {"NodeType", vesk::FlowRecordVeskMsg_NodeType_IsValid, Range(0, 6)},
    {"AttributeType", vesk::AttributeType_IsValid, Range(0, 9)},
    {"AnomalyType", vesk::AnomalyType_IsValid, Range(0, 7)},
};

// Each row names an enum, its generated IsValid function and the closed range of its declared
// numbers; EnumTest from wire_cases.h runs once per row, and CaseName() names each instance.
// TransportBindingType starts at 1 and declares no 0.
INSTANTIATE_TEST_SUITE_P(PlatformEnums, EnumTest, ::testing::ValuesIn(kEnums), CaseName());

TEST(PlatformEnums, BoundsAreTheLowestAndHighestDeclaredValues) {
  // MIN and MAX follow the numbers, whatever the names say: TransportBindingType's lowest is VLAN,
  // and in EffectiveAction ALERT is lowest while INVALID is highest.
  EXPECT_EQ(qoz::TransportBindingType_MIN, qoz::VLAN);
  EXPECT_EQ(ids::EventInfo::EffectiveAction_MIN, ids::EventInfo::EFFECTIVE_ACTION_ALERT);
  EXPECT_EQ(ids::EventInfo::EffectiveAction_MAX, ids::EventInfo::EFFECTIVE_ACTION_INVALID);
}

TEST(PlatformEnums, NamesakesAreDistinctTypes) {
  const auto* pcap = ids::PcapInfoMsg_IdsDataSource_descriptor();
  // Two enums named IdsDataSource, one nested in PcapInfoMsg and one in EventInfoMsg, are separate
  // descriptors even though their names and numbers match one for one.
  const auto* event = ids::EventInfoMsg_IdsDataSource_descriptor();
  EXPECT_NE(pcap, event);
  EXPECT_EQ(pcap->full_name(), "appliance_protocol.qoz.tavrel.qoz.context.ids.PcapInfoMsg.IdsDataSource");
  ASSERT_EQ(pcap->value_count(), event->value_count());
  for (int i = 0; i < pcap->value_count(); ++i) {
    EXPECT_EQ(pcap->value(i)->name(), event->value(i)->name());
    EXPECT_EQ(pcap->value(i)->number(), event->value(i)->number());
  }
  // The unprefixed verdict values are scoped to their message.
  const auto* malicious = DescriptorPool::generated_pool()->FindEnumValueByName(
      "appliance_protocol.qoz.tavrel.qoz.ndr.FileDetectionInfoMsg.MALICIOUS");
  ASSERT_NE(malicious, nullptr);
  // The value found is 2 and belongs to FileVerdict, not to some other enum nested in the same
  // message.
  EXPECT_EQ(malicious->number(), 2);
  EXPECT_EQ(malicious->type(), ndr::FileDetectionInfoMsg_FileVerdict_descriptor());
}

TEST(PlatformDescriptors, FieldCountsAndImplicitDefaults) {
  // These counts pin the three schemas, so adding or removing a field fails here.
  EXPECT_EQ(ids::EventInfo::descriptor()->field_count(), 30);
  EXPECT_EQ(ndr::FlowInfoMsg::descriptor()->field_count(), 11);
  EXPECT_EQ(vesk::FlowRecordMsg::descriptor()->field_count(), 42);
  // effective_action has no explicit default, so the runtime reports the first value its enum
  // declares, ALERT.
  const FieldDescriptor* action = ids::EventInfo::descriptor()->FindFieldByName("effective_action");
  EXPECT_FALSE(action->has_default_value());
  EXPECT_EQ(action->default_value_enum()->name(), "EFFECTIVE_ACTION_ALERT");
  // A field named string keeps its name in the accessors.
  qoz::StringMsg text;
  // Serialized, 0a is field 1 length-delimited, 03 the length, then the three ASCII bytes of abc.
  text.set_string("abc");
  EXPECT_TRUE(text.has_string());
  EXPECT_EQ(text.string(), "abc");
  EXPECT_EQ(ToHex(text.SerializeAsString()), "0a 03 61 62 63");
}

}  // namespace
