// Behaviour every generated class shares, shown on the shared records:
// defaults, presence, Clear, copy, merge, swap and the default-instance graph.
#include <memory>

#include <gtest/gtest.h>

#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include "appliance_protocol/sensor/common.pb.h"
#include "appliance_protocol/sensor/file.pb.h"
#include "wire_cases.h"

namespace common = appliance_protocol::sensor::common;
namespace file = appliance_protocol::sensor::file;

using wire_cases::CaseName;
using wire_cases::EnumCase;
using wire_cases::EnumTest;
using wire_cases::MergeTest;
using wire_cases::Range;

namespace {

// Each getter of an unset singular sub-message returns the shared default instance of its type, so
// comparing addresses shows that nothing was allocated. This holds through nested levels:
// src_host() of the default connection is Host's default, and that Host's ip_address() is
// IPAddress's default.
TEST(DefaultInstances, SubMessagesPointAtTheirTypesDefaults) {
  const auto& conn = common::NetworkConnection::default_instance();
  EXPECT_FALSE(conn.has_src_host());
  EXPECT_EQ(&conn.src_host(), &common::Host::default_instance());
  EXPECT_EQ(&conn.dst_host(), &common::Host::default_instance());
  EXPECT_EQ(&conn.proxy_ip(), &common::IPAddress::default_instance());
  EXPECT_EQ(&conn.src_host().ip_address(), &common::IPAddress::default_instance());
  EXPECT_EQ(&common::MailMessage::default_instance().spf_check().mail_server_ip(),
            &common::IPAddress::default_instance());

  // A new object reads the same defaults without allocating them.
  common::NetworkConnection fresh;
  // An unset enum reads as its default, UNKNOWN here, while has_transport_protocol() stays false,
  // because presence is kept in its own bit and is not inferred from the value.
  EXPECT_EQ(fresh.transport_protocol(), common::UNKNOWN);
  EXPECT_EQ(&fresh.src_host(), &common::Host::default_instance());
  EXPECT_EQ(fresh.src_host().ip_address().type(), common::V4);
  EXPECT_FALSE(fresh.has_transport_protocol());
}

// Clear drops values and presence bits, but sub-messages already allocated are emptied in place
// rather than freed, so pointers taken before Clear still point at live objects.
TEST(Clear, ResetsDefaultsAndKeepsSubObjects) {
  common::NetworkConnection conn;
  conn.set_transport_protocol(common::TCP);
  conn.set_vlan_id0(7);
  common::Host* src = conn.mutable_src_host();
  src->mutable_ip_address()->set_address("x");

  conn.Clear();
  EXPECT_EQ(conn.transport_protocol(), common::UNKNOWN);
  EXPECT_FALSE(conn.has_transport_protocol());
  EXPECT_EQ(conn.vlan_id0(), 0u);
  EXPECT_FALSE(conn.has_src_host());
  // The same Host is still held, emptied, and reused.
  EXPECT_EQ(conn.mutable_src_host(), src);
  EXPECT_FALSE(src->has_ip_address());
  // The mutable_src_host() call above sets presence again, which is why two bytes are written
  // rather than none: the src_host key and a zero length.
  EXPECT_EQ(conn.SerializePartialAsString().size(), 2u);  // only the empty src_host

  conn.clear_src_host();
  EXPECT_FALSE(conn.has_src_host());
  EXPECT_EQ(conn.mutable_src_host(), src);
}

// Clearing a repeated field sets its size to zero but keeps the elements, so add_features hands
// back the first one, already cleared.
TEST(Clear, KeepsRepeatedElementsForReuse) {
  file::File record;
  file::FileInfoFeature* first = record.add_features();
  first->set_feature("f");
  record.set_upload_status(file::PREFILTER_BENIGN);
  record.set_oxhelm_upload(common::UPLOADED);
  record.Clear();
  EXPECT_EQ(record.features_size(), 0);
  EXPECT_EQ(record.upload_status(), file::FILE_EXTRACTION_INCOMPLETE);
  EXPECT_EQ(record.oxhelm_upload(), common::STATUS_UNKNOWN);
  file::FileInfoFeature* again = record.add_features();
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->has_feature());

  common::MailMessage mail;
  common::SpfCheck* spf = mail.mutable_spf_check();
  spf->set_sender("s");
  mail.Clear();
  EXPECT_FALSE(mail.has_spf_check());
  // Tag 8a 01 is varint 138, which is field 17 with wire type 2, and its length is 2. The two
  // bytes 08 03 are field 1 as varint 3. Parsing fills the SpfCheck that Clear kept, so outcome
  // becomes SPF_FAIL and the sender cleared earlier stays absent.
  ASSERT_TRUE(mail.ParsePartialFromString(wire_cases::FromHex("8a 01 02 08 03")));
  EXPECT_EQ(mail.mutable_spf_check(), spf);
  EXPECT_EQ(spf->outcome(), common::SPF_FAIL);
  EXPECT_FALSE(spf->has_sender());
}

// An empty string that was set keeps its presence through copy construction. It is written as 0a
// 00, field 1 with length zero, and the unset sensor_key is skipped.
TEST(Copy, KeepsPresenceOfEmptyStrings) {
  common::SensorID id;
  id.set_access_key("");
  common::SensorID copy(id);
  EXPECT_TRUE(copy.has_access_key());
  EXPECT_FALSE(copy.has_sensor_key());
  EXPECT_EQ(copy.SerializePartialAsString(), std::string("\x0a\x00", 2));

  copy.CopyFrom(copy);  // with itself: nothing changes
  EXPECT_TRUE(copy.has_access_key());
}

// Set fields overwrite or merge, unset ones leave the destination alone, and
// lists append after the destination's elements.
const wire_cases::MergeCase kMerges[] = {
    {"HostKeepsAndAddsParts", "appliance_protocol.sensor.common.Host",
     "ip_address { type: V6 address: 'a' } mac_address { address: 'm' }",
     "hostname { hostname: 'h' } ip_address { anonymized: true }",
     "ip_address { type: V6 address: 'a' anonymized: true } mac_address { address: 'm' } "
     "hostname { hostname: 'h' }"},
    {"MailHeadersAppend", "appliance_protocol.sensor.common.MailMessage", "headers: ['a1', 'a2']",
     "headers: ['b1', 'b2'] size: 0", "headers: ['a1', 'a2', 'b1', 'b2'] size: 0"},
    {"UnsetEnumLeavesDestination", "appliance_protocol.sensor.file.File", "upload_status: FILE_TOO_LARGE",
     "", "upload_status: FILE_TOO_LARGE"},
    {"SetEnumOverwrites", "appliance_protocol.sensor.file.File", "upload_status: FILE_TOO_LARGE",
     "upload_status: PREFILTER_BENIGN", "upload_status: PREFILTER_BENIGN"},
};

// Each merge row names the type, then the destination, the source and the expected result in text
// format. In HostKeepsAndAddsParts, ip_address merges field by field, so anonymized is added
// beside type and address, and hostname comes from the source alone.
INSTANTIATE_TEST_SUITE_P(SharedRecords, MergeTest, ::testing::ValuesIn(kMerges),
                         wire_cases::CaseName());

TEST(Merge, AcceptsAnyMessageOfTheSameType) {
  // A dynamic message built from the same descriptor goes through reflection.
  google::protobuf::DynamicMessageFactory factory;
  std::unique_ptr<google::protobuf::Message> dynamic(
      factory.GetPrototype(common::Timespan::descriptor())->New());
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("timestamp_start: 5", dynamic.get()));
  common::Timespan span;
  span.set_timestamp_end(9);
  // The cast selects the base-class MergeFrom taking const Message&, which accepts the
  // DynamicMessage built from Timespan's descriptor and copies its fields by reflection.
  // timestamp_start comes from the source and timestamp_end 9 stays.
  static_cast<google::protobuf::Message&>(span).MergeFrom(*dynamic);
  EXPECT_EQ(span.timestamp_start(), 5u);
  EXPECT_EQ(span.timestamp_end(), 9u);
}

TEST(Swap, ExchangesValuesPresenceAndUnknownFields) {
  common::Timespan a, b;
  a.set_timestamp_start(1);
  // 15 02 00 00 00 is field 2 as fixed32 2, and 0d 03 00 00 00 is field 1 as fixed32 3. 08 05 is
  // field 1 again but with varint wire type; that does not match the declared type, so it is kept
  // as one unknown field.
  ASSERT_TRUE(b.ParseFromString(wire_cases::FromHex("15 02 00 00 00 0d 03 00 00 00 08 05")));
  a.Swap(&b);
  EXPECT_EQ(a.timestamp_start(), 3u);
  EXPECT_EQ(a.timestamp_end(), 2u);
  EXPECT_TRUE(b.has_timestamp_start());
  EXPECT_FALSE(b.has_timestamp_end());
  EXPECT_EQ(b.unknown_fields().field_count(), 0);
  EXPECT_EQ(a.unknown_fields().field_count(), 1);
  // Known fields are written in field-number order and unknown fields after them. So field 1
  // precedes field 2, although the input had them reversed, and 08 05 comes last.
  EXPECT_EQ(wire_cases::ToHex(a.SerializeAsString()), "0d 03 00 00 00 15 02 00 00 00 08 05");
}

TEST(SubMessages, ReleaseAndSetAllocatedHandOverOwnership) {
  common::SensorHost host;
  host.mutable_internal_address()->set_address("a");
  std::unique_ptr<common::IPAddress> released(host.release_internal_address());
  EXPECT_FALSE(host.has_internal_address());
  EXPECT_EQ(released->address(), "a");
  EXPECT_EQ(host.release_internal_address(), nullptr);

  // set_allocated_ takes ownership, so the unique_ptr gives up its pointer first and only the host
  // deletes it. Passing nullptr afterwards clears the field.
  host.set_allocated_public_address(released.release());
  EXPECT_TRUE(host.has_public_address());
  EXPECT_EQ(host.public_address().address(), "a");
  host.set_allocated_public_address(nullptr);
  EXPECT_FALSE(host.has_public_address());
}

TEST(Descriptors, DeclarationOrderAsWritten) {
  const auto* mail = common::MailMessage::descriptor();
  EXPECT_EQ(mail->field(1)->name(), "mailbox_id");
  EXPECT_EQ(mail->field(5)->name(), "recipients");
  // The file lists the messages and enums in declaration order.
  const auto* file = mail->file();
  EXPECT_EQ(file->message_type(7)->name(), "NetworkConnection");
  EXPECT_EQ(file->enum_type(4)->name(), "WebMethod");
  EXPECT_EQ(file->message_type(17)->name(), "DkimCheck");
}

// The shared enums, some with gaps and one with a negative number.
const EnumCase kEnums[] = {
    {"TransportProtocol", common::TransportProtocol_IsValid, {-1, 6, 17}},
    {"SIEMEventType", common::SIEMEventType_IsValid, {2, 3, 4}},
    {"IPProtocol", common::IPProtocol_IsValid, {4, 6}},
    {"SpfOutcome", common::SpfOutcome_IsValid, Range(1, 7)},
};

INSTANTIATE_TEST_SUITE_P(SharedEnums, EnumTest, ::testing::ValuesIn(kEnums), CaseName());

TEST(Enums, BoundsSpanTheNegativeNumber) {
  EXPECT_EQ(common::TransportProtocol_MIN, -1);
  // ARRAYSIZE is MAX plus one, here 17 + 1 = 18. The negative MIN of -1 does not widen it.
  EXPECT_EQ(common::TransportProtocol_ARRAYSIZE, 18);
}

}  // namespace
