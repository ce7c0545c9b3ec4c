// The generated classes of the detection records used directly: the oneofs of
// the SMB record and the DCE-RPC call, explicit defaults across Clear, merges
// of lists and oneofs, and what the descriptors say about options.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>

#include "appliance_protocol/sensor/alert.pb.h"
#include "appliance_protocol/sensor/idsalert.pb.h"
#include "appliance_protocol/sensor/idsdownload.pb.h"
#include "appliance_protocol/sensor/idsevent.pb.h"
#include "appliance_protocol/sensor/idssmb.pb.h"
#include "appliance_protocol/sensor/idstls.pb.h"
#include "wire_cases.h"

namespace alert = appliance_protocol::sensor::alert;
namespace idsalert = appliance_protocol::sensor::idsalert;
namespace idsdownload = appliance_protocol::sensor::idsdownload;
namespace idsevent = appliance_protocol::sensor::idsevent;
namespace idssmb = appliance_protocol::sensor::idssmb;
namespace idstls = appliance_protocol::sensor::idstls;

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::util::MessageDifferencer;
using wire_cases::FromHex;
using wire_cases::MergePartial;
using wire_cases::ToHex;

// The deprecated fields are used on purpose.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

using wire_cases::CaseName;
using wire_cases::EnumCase;
using wire_cases::EnumTest;
using wire_cases::MergeTest;
using wire_cases::Range;

namespace {

// ---------------------------------------------------------------------------
// The oneof event_spec of IDSSMB.

TEST(SmbEventOneof, NewRecordHoldsNoMember) {
  // A default-constructed record sits at EVENT_SPEC_NOT_SET, and the has_ accessor of each of the
  // seven members of event_spec reports false.
  idssmb::IDSSMB record;
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  EXPECT_FALSE(record.has_negotiate() || record.has_session_setup() || record.has_tree_connect() ||
               record.has_create() || record.has_file() || record.has_rename() || record.has_dcerpc());
  // Getters of unheld members read the default instances and create nothing.
  EXPECT_EQ(&record.negotiate(), &idssmb::SMBNegotiateEvent::default_instance());
  // Const getters of an unheld member return that type's shared default instance instead of
  // allocating, so the addresses compare equal to default_instance().
  EXPECT_EQ(&record.dcerpc(), &idssmb::SMBDCERPCEvent::default_instance());
  // Chaining through two unheld levels, dcerpc() then dceprc(), still lands on a default instance,
  // and nothing along the way becomes present.
  EXPECT_EQ(&record.dcerpc().dceprc(), &idssmb::DCERPC::default_instance());
  // Checked again after the getters to show that reading never selects a member of the oneof.
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  // With no field set, the serialized size is zero bytes.
  EXPECT_EQ(record.ByteSizeLong(), 0u);

  // Reflection sees the same: no member present, each reads its type's default.
  const Descriptor* descriptor = record.GetDescriptor();
  // FindOneofByName yields null for a name the descriptor lacks; the ASSERT stops the test here so
  // the loop below never dereferences it.
  const auto* oneof = descriptor->FindOneofByName("event_spec");
  ASSERT_NE(oneof, nullptr);
  // Seven members, matching the seven has_ checks above, so a member added to or dropped from the
  // oneof fails here first.
  ASSERT_EQ(oneof->field_count(), 7);
  const auto* reflection = record.GetReflection();
  // Reflection reports the absence of a held member as a null field descriptor.
  EXPECT_EQ(reflection->GetOneofFieldDescriptor(record, oneof), nullptr);
  for (int i = 0; i < oneof->field_count(); ++i) {
    const FieldDescriptor* member = oneof->field(i);
    // The members carry consecutive numbers in oneof order: field(0) is number 9 and field(6) is
    // number 15, agreeing with the wire tags used below, 0x4a for negotiate (9 << 3 | 2) and 0x7a
    // for dcerpc.
    EXPECT_EQ(member->number(), 9 + i);
    EXPECT_FALSE(reflection->HasField(record, member)) << member->name();
    // GetMessage on an absent member returns that member type's default instance, whose size is
    // zero.
    EXPECT_EQ(reflection->GetMessage(record, member).ByteSizeLong(), 0u) << member->name();
  }
}

TEST(SmbEventOneof, MutableOfAnotherMemberReplacesTheHeldOne) {
  idssmb::IDSSMB record;
  // mutable_create allocates a fresh SMBCreateEvent owned by the record and switches the case to
  // kCreate.
  idssmb::SMBCreateEvent* create = record.mutable_create();
  create->set_path("a");
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::kCreate);
  EXPECT_EQ(record.mutable_create(), create);  // the held member is kept
  // The const getter and the mutable pointer reach the same object.
  EXPECT_EQ(&record.create(), create);

  // Selecting file deletes the held create, so the create pointer obtained above must not be used
  // after this line.
  idssmb::SMBFileEvent* file = record.mutable_file();
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::kFile);
  EXPECT_FALSE(record.has_create());
  // With create no longer held, its getter falls back to the default instance.
  EXPECT_EQ(&record.create(), &idssmb::SMBCreateEvent::default_instance());
  // The file member starts empty: its fuid is absent.
  EXPECT_FALSE(file->has_fuid());
  // Back to create: a new, empty member, not the former one's content.
  EXPECT_FALSE(record.mutable_create()->has_path());
  // "62 00" is tag 0x62, field 12 (create) with wire type 2, then length 0: an empty member is
  // still written because the oneof holds it.
  EXPECT_EQ(ToHex(record.SerializePartialAsString()), "62 00");

  // Every pair of members through reflection: the last one touched is held.
  const auto* oneof = record.GetDescriptor()->FindOneofByName("event_spec");
  // MutableMessage through reflection follows the same switching rule as the generated mutable_
  // accessors.
  const auto* reflection = record.GetReflection();
  // All 49 ordered pairs run, including i == j, where the second call returns the member already
  // held.
  for (int i = 0; i < oneof->field_count(); ++i) {
    for (int j = 0; j < oneof->field_count(); ++j) {
      // A fresh record for each pair keeps every outcome independent of the pairs before it.
      idssmb::IDSSMB r;
      reflection->MutableMessage(&r, oneof->field(i));
      reflection->MutableMessage(&r, oneof->field(j));
      EXPECT_EQ(reflection->GetOneofFieldDescriptor(r, oneof), oneof->field(j));
      // The case enum's values equal the members' field numbers, e.g. kCreate is 12, so the cast
      // compares directly with number().
      EXPECT_EQ(static_cast<int>(r.event_spec_case()), oneof->field(j)->number());
      for (int k = 0; k < oneof->field_count(); ++k) {
        // Exactly one member, the last one touched, reports presence; the streamed names identify
        // a failing pair.
        EXPECT_EQ(reflection->HasField(r, oneof->field(k)), k == j)
            << oneof->field(i)->name() << " then " << oneof->field(j)->name();
      }
    }
  }
}

TEST(SmbEventOneof, ReleaseHandsOverOnlyTheHeldMember) {
  idssmb::IDSSMB record;
  // The file is allocated and owned by the record until it is released below.
  idssmb::SMBFileEvent* file = record.mutable_file();
  file->set_fuid("f");

  // Releasing a member that is not held returns null and leaves the held file and the case
  // unchanged.
  idssmb::SMBCreateEvent* none = record.release_create();
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::kFile);
  EXPECT_EQ(&record.file(), file);

  // release_file detaches the held object and hands ownership to the caller; the unique_ptr
  // deletes it when the test ends, and the record keeps no pointer to it.
  std::unique_ptr<idssmb::SMBFileEvent> released(record.release_file());
  EXPECT_EQ(released.get(), file);
  EXPECT_EQ(released->fuid(), "f");
  // After the release the oneof holds nothing, rather than falling back to some default member.
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  EXPECT_FALSE(record.has_file());
  EXPECT_EQ(record.ByteSizeLong(), 0u);
}

TEST(SmbEventOneof, SetAllocatedClearsFirstAndNullLeavesItEmpty) {
  idssmb::IDSSMB record;
  record.mutable_create()->set_path("a");
  record.set_allocated_rename(nullptr);  // another member, null: the create goes
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  EXPECT_FALSE(record.has_create());

  // The object passed to set_allocated_file becomes owned by the record, which deletes it later,
  // so the test never deletes it.
  auto* file = new idssmb::SMBFileEvent;
  file->set_fuid("f");
  record.set_allocated_file(file);
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::kFile);
  EXPECT_EQ(&record.file(), file);
  // Tag 0x6a is field 13 (file) with 3 bytes; inside, 0x0a is field 1 (fuid) as a string of length
  // 1 holding the single byte of "f".
  EXPECT_EQ(ToHex(record.SerializePartialAsString()), "6a 03 0a 01 66");

  auto* negotiate = new idssmb::SMBNegotiateEvent;
  // Adopting negotiate first deletes the held file, so the file pointer above dangles from here
  // on.
  record.set_allocated_negotiate(negotiate);
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::kNegotiate);
  EXPECT_EQ(&record.negotiate(), negotiate);
  EXPECT_FALSE(record.has_file());

  // A null for any member of the oneof clears whichever member is held: the negotiate goes
  // although the call names file.
  record.set_allocated_file(nullptr);
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  EXPECT_FALSE(record.has_negotiate());
}

TEST(SmbEventOneof, ClearOfAMemberOrOfTheOneof) {
  idssmb::IDSSMB record;
  // timestamp lies outside the oneof, so clearing members leaves it set.
  record.set_timestamp(1);
  record.mutable_create()->set_path("a");
  record.clear_file();  // not held: nothing happens
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::kCreate);
  EXPECT_EQ(record.create().path(), "a");
  // clear_create on the held member deletes it and resets the case.
  record.clear_create();
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);

  record.mutable_tree_connect()->set_share("s");
  // clear_event_spec drops whichever member is held without naming it.
  record.clear_event_spec();
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  EXPECT_FALSE(record.has_tree_connect());
  EXPECT_TRUE(record.has_timestamp());
  // Only "08 01" remains: field 1 (timestamp) as varint 1.
  EXPECT_EQ(ToHex(record.SerializePartialAsString()), "08 01");
}

TEST(SmbEventOneof, ClearDeletesTheMemberAndKeepsTheConnection) {
  idssmb::IDSSMB record;
  // Bytes: timestamp 1 ("08 01"), connection with transport_protocol 6 ("12 02 08 06"), dialect
  // "d" ("32 01 64"), and tree_connect ("5a 05") holding share "s" and share_type 2; the partial
  // parse is needed because this connection has no hosts.
  ASSERT_TRUE(record.ParsePartialFromString(FromHex("08 01 12 02 08 06 32 01 64 5a 05 0a 01 73 10 02")));
  ASSERT_EQ(record.event_spec_case(), idssmb::IDSSMB::kTreeConnect);
  // The connection's address is kept for comparison after Clear and the next parse.
  const auto* connection = &record.connection();

  // Clear resets the presence of every field and deletes the held oneof member, while the
  // connection sub-object stays allocated.
  record.Clear();
  EXPECT_EQ(record.event_spec_case(), idssmb::IDSSMB::EVENT_SPEC_NOT_SET);
  EXPECT_FALSE(record.has_tree_connect());
  EXPECT_FALSE(record.has_connection());
  EXPECT_FALSE(record.has_timestamp());
  EXPECT_FALSE(record.has_dialect());
  EXPECT_EQ(record.ByteSizeLong(), 0u);
  // The member is gone: a new one starts empty.
  EXPECT_FALSE(record.mutable_tree_connect()->has_share());
  // Drops the member that mutable_tree_connect just created, so the parse below starts from a
  // record that holds no member.
  record.clear_event_spec();

  // The connection object stays and serves the next parse.
  ASSERT_TRUE(record.ParsePartialFromString(FromHex("12 02 08 11")));
  // The parse fills the object that survived Clear instead of allocating a new one.
  EXPECT_EQ(&record.connection(), connection);
  // The value read back is UDP, so 17 is that enumerator's number.
  EXPECT_EQ(record.connection().transport_protocol(), appliance_protocol::sensor::common::UDP);
}

TEST(SmbEventOneof, CopyIsDeepAndSwapExchangesMembers) {
  idssmb::IDSSMB source;
  source.mutable_create()->set_path("a");
  source.mutable_create()->set_size(9);

  // The copy constructor gives the copy its own SMBCreateEvent, as the differing addresses below
  // show.
  idssmb::IDSSMB copy(source);
  EXPECT_EQ(copy.event_spec_case(), idssmb::IDSSMB::kCreate);
  EXPECT_NE(&copy.create(), &source.create());
  // MessageDifferencer::Equals compares field by field, so the two records are equal although
  // their member objects differ.
  EXPECT_TRUE(MessageDifferencer::Equals(copy, source));
  copy.mutable_create()->set_path("b");
  // Writing to the copy leaves the source's path at "a": the copy is deep.
  EXPECT_EQ(source.create().path(), "a");

  idssmb::IDSSMB target;
  target.mutable_file()->set_fuid("f");
  target.CopyFrom(source);  // the held file is replaced, not merged
  EXPECT_EQ(target.event_spec_case(), idssmb::IDSSMB::kCreate);
  // "62 05" is create with 5 bytes, "0a 01 61" its path "a", and "48 09" field 9 (size) as varint
  // 9; nothing of the former file member remains.
  EXPECT_EQ(ToHex(target.SerializePartialAsString()), "62 05 0a 01 61 48 09");

  idssmb::IDSSMB a, b;
  idssmb::SMBCreateEvent* create = a.mutable_create();
  idssmb::SMBRenameEvent* rename = b.mutable_rename();
  // Swap exchanges the member pointers and the cases of the two records; neither member is copied.
  a.Swap(&b);
  EXPECT_EQ(a.event_spec_case(), idssmb::IDSSMB::kRename);
  EXPECT_EQ(b.event_spec_case(), idssmb::IDSSMB::kCreate);
  EXPECT_EQ(&a.rename(), rename);  // pointers exchanged, nothing copied
  EXPECT_EQ(&b.create(), create);
}

TEST(SmbEventOneof, MergeKeepsReplacesOrLeavesTheMember) {
  idssmb::IDSSMB into;
  // The create pointer is kept to check object identity after each merge.
  idssmb::SMBCreateEvent* create = into.mutable_create();
  create->set_path("a");
  create->set_size(1);

  idssmb::IDSSMB same;
  same.mutable_create()->set_path("b");
  into.MergeFrom(same);  // same member: merged into the held object
  EXPECT_EQ(&into.create(), create);
  // The path is overwritten to "b" because the source set it, while size 1 survives because the
  // source left size absent.
  EXPECT_EQ(into.create().path(), "b");
  EXPECT_EQ(into.create().size(), 1u);

  idssmb::IDSSMB nothing;
  nothing.set_timestamp(3);
  into.MergeFrom(nothing);  // case 0 in the source: member untouched
  EXPECT_EQ(&into.create(), create);
  // timestamp 3 comes over as an ordinary singular field.
  EXPECT_EQ(into.timestamp(), 3u);

  idssmb::IDSSMB other;
  other.mutable_file()->set_fuid("f");
  into.MergeFrom(other);  // another member: a copy replaces the held one
  EXPECT_EQ(into.event_spec_case(), idssmb::IDSSMB::kFile);
  // The merge copies from other: the record does not take other's object.
  EXPECT_NE(&into.file(), &other.file());
  EXPECT_EQ(into.file().fuid(), "f");
  // The create was deleted when the file was copied in.
  EXPECT_FALSE(into.has_create());
}

// A member cut short, alone or after a member of the other oneof: the read
// fails. What the record holds afterwards is not promised.
TEST(SmbEventOneof, TruncatedMemberFailsTheRead) {
  idssmb::IDSSMB record;
  // "08 01" is the timestamp, then "62 03" opens create with 3 bytes; inside, "0a 05" claims a
  // 5-byte path while only one byte, 0x61, remains in the member, so the read fails.
  EXPECT_FALSE(record.ParsePartialFromString(FromHex("08 01 62 03 0a 05 61")));

  idssmb::DCERPC call;
  // "32 00" sets an empty generic_response in response_spec; "2a 02" then opens bind_request with
  // the 2 bytes "0a 05", an interface claiming 5 bytes when none remain.
  EXPECT_FALSE(call.ParsePartialFromString(FromHex("32 00 2a 02 0a 05")));
}

// ---------------------------------------------------------------------------
// The two oneofs of DCERPC.

TEST(DcerpcOneofs, EachOneofKeepsItsOwnMember) {
  idssmb::DCERPC call;
  // The request and the response belong to separate oneofs, so both can be held at once.
  idssmb::DCERPCGenericRequest* request = call.mutable_generic_request();
  idssmb::DCERPCGenericResponse* response = call.mutable_generic_response();
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::kGenericRequest);
  EXPECT_EQ(call.response_spec_case(), idssmb::DCERPC::kGenericResponse);
  // Asking again for the held request returns the same object.
  EXPECT_EQ(call.mutable_generic_request(), request);

  // Clearing request_spec resets only that oneof; the response keeps its address.
  call.clear_request_spec();
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::REQUEST_SPEC_NOT_SET);
  EXPECT_EQ(&call.generic_response(), response);

  // A member of one oneof never disturbs the other.
  call.mutable_generic_request()->set_opnum(1);
  // bind_request replaces the generic request within request_spec, deleting it along with its
  // opnum 1, while the response is untouched.
  idssmb::DCERPCBindRequest* bind = call.mutable_bind_request();
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::kBindRequest);
  EXPECT_FALSE(call.has_generic_request());
  EXPECT_EQ(&call.generic_response(), response);

  // A null handed to the response setter clears only response_spec; the bind in request_spec keeps
  // its address.
  call.set_allocated_generic_response(nullptr);
  EXPECT_EQ(call.response_spec_case(), idssmb::DCERPC::RESPONSE_SPEC_NOT_SET);
  EXPECT_EQ(&call.bind_request(), bind);

  // Creates a generic request so that the next line has a held member, other than bind_request, to
  // clear.
  call.mutable_generic_request();
  call.set_allocated_bind_request(nullptr);  // clears the generic request
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::REQUEST_SPEC_NOT_SET);
  EXPECT_FALSE(call.has_generic_request());

  // given becomes the record's once handed to set_allocated_generic_response, and
  // clear_response_spec below deletes it.
  auto* given = new idssmb::DCERPCGenericResponse;
  given->set_frag_cnt(2);
  call.set_allocated_generic_response(given);
  // Switching request_spec to bind_request leaves the adopted response held.
  call.mutable_bind_request();
  // clear_response_spec deletes given; the request side keeps its bind.
  call.clear_response_spec();
  EXPECT_EQ(call.response_spec_case(), idssmb::DCERPC::RESPONSE_SPEC_NOT_SET);
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::kBindRequest);

  // A new generic_response with stub_data_size 4; the earlier frag_cnt 2 went with the cleared
  // object.
  call.mutable_generic_response()->set_stub_data_size(4);
  // Releasing the held bind hands it to the unique_ptr, which deletes it, and empties
  // request_spec.
  std::unique_ptr<idssmb::DCERPCBindRequest> released(call.release_bind_request());
  ASSERT_NE(released, nullptr);
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::REQUEST_SPEC_NOT_SET);
  // generic_request is not held, so releasing it returns null.
  EXPECT_EQ(call.release_generic_request(), nullptr);
  // "32 02 10 04" is field 6 (generic_response) with 2 bytes holding field 2 (stub_data_size) = 4;
  // serialization must be partial because call_id is absent.
  EXPECT_EQ(ToHex(call.SerializePartialAsString()), "32 02 10 04");
}

TEST(DcerpcOneofs, ClearDeletesBothMembers) {
  idssmb::DCERPC call;
  // "08 07" is call_id 7, "12 01 71" a one-byte request_cmd, "22 02 08 03" a generic_request with
  // opnum 3, and "32 02 08 01" a generic_response with frag_cnt 1; ParseFromString, not the
  // partial form, so the input must be complete.
  ASSERT_TRUE(call.ParseFromString(FromHex("08 07 12 01 71 22 02 08 03 32 02 08 01")));
  // Clear deletes the members of both oneofs and resets call_id and request_cmd.
  call.Clear();
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::REQUEST_SPEC_NOT_SET);
  EXPECT_EQ(call.response_spec_case(), idssmb::DCERPC::RESPONSE_SPEC_NOT_SET);
  EXPECT_EQ(call.call_id(), 0u);
  EXPECT_FALSE(call.has_call_id());
  EXPECT_FALSE(call.has_request_cmd());
  EXPECT_EQ(call.ByteSizeLong(), 0u);
  // The generic request object was deleted, so the getter reads the default instance.
  EXPECT_EQ(&call.generic_request(), &idssmb::DCERPCGenericRequest::default_instance());

  // The next tag 0x22 creates a new, empty request that holds only what it reads.
  ASSERT_TRUE(MergePartial(FromHex("22 02 10 05"), &call));
  EXPECT_EQ(call.request_spec_case(), idssmb::DCERPC::kGenericRequest);
  EXPECT_FALSE(call.generic_request().has_opnum());
  EXPECT_EQ(call.generic_request().frag_cnt(), 5u);
}

TEST(DcerpcOneofs, CopyAndSwapCarryBothOneofs) {
  idssmb::DCERPC source;
  source.set_call_id(1);
  // add_interfaces appends one element to the bind's repeated interfaces and returns it so its
  // uuid can be set.
  source.mutable_bind_request()->add_interfaces()->set_uuid("u");
  source.mutable_generic_response()->set_frag_cnt(2);

  idssmb::DCERPC copy(source);
  // The records are equal field by field, while the checks below show separate objects in both
  // oneofs.
  EXPECT_TRUE(MessageDifferencer::Equals(copy, source));
  EXPECT_NE(&copy.bind_request(), &source.bind_request());
  EXPECT_NE(&copy.generic_response(), &source.generic_response());

  idssmb::DCERPC other;
  idssmb::DCERPCGenericRequest* request = other.mutable_generic_request();
  // The source's member addresses are taken before the swap.
  const idssmb::DCERPCBindRequest* bind = &source.bind_request();
  const idssmb::DCERPCGenericResponse* response = &source.generic_response();
  // Swap moves both oneofs at once: other gets the source's bind and response objects, and the
  // source gets other's generic request and ends with no response.
  other.Swap(&source);
  EXPECT_EQ(&other.bind_request(), bind);
  EXPECT_EQ(&other.generic_response(), response);
  EXPECT_EQ(&source.generic_request(), request);
  EXPECT_EQ(source.response_spec_case(), idssmb::DCERPC::RESPONSE_SPEC_NOT_SET);
}

// ---------------------------------------------------------------------------
// Explicit defaults of the alert across Clear, copy and merge.

TEST(AlertDefaults, ClearRestoresExplicitDefaultsAndKeepsSubObjects) {
  alert::Alert record;
  // Before anything is set, the getters return the explicit defaults occurrences 1, action LOG and
  // type IP, while has_ stays false for each.
  EXPECT_EQ(record.occurrences(), 1u);
  EXPECT_EQ(record.action(), alert::LOG);
  EXPECT_EQ(record.type(), alert::IP);
  EXPECT_FALSE(record.has_occurrences() || record.has_action() || record.has_type());

  record.set_type(alert::DNS);
  record.set_action(alert::BLOCK);
  record.set_occurrences(7);
  record.set_confidence(3);
  record.set_is_client_relevant_host(true);
  record.set_deprecated_entry("e");
  record.mutable_ids_rule()->set_signature_id(1);
  // The time span pointer is kept to show that Clear reuses the object.
  appliance_protocol::sensor::common::Timespan* span = record.mutable_timespan();
  span->set_timestamp_start(1);

  record.Clear();
  // Clear goes back to the declared defaults, not to zero: occurrences reads 1 again.
  EXPECT_EQ(record.occurrences(), 1u);
  EXPECT_EQ(record.action(), alert::LOG);
  EXPECT_EQ(record.type(), alert::IP);
  // Fields without an explicit default read zero, false or empty.
  EXPECT_EQ(record.confidence(), 0u);
  EXPECT_FALSE(record.is_client_relevant_host());
  EXPECT_EQ(record.deprecated_entry(), "");
  EXPECT_FALSE(record.has_occurrences() || record.has_action() || record.has_type() ||
               record.has_timespan() || record.has_ids_rule() || record.has_deprecated_entry());
  // Zero bytes: the defaults read above are not present, so nothing is written.
  EXPECT_EQ(record.ByteSizeLong(), 0u);

  // The time span object is reused by the next parse of field 3.
  ASSERT_TRUE(record.ParsePartialFromString(FromHex("1a 05 0d 02 00 00 00")));
  // The parse fills the same object that existed before Clear.
  EXPECT_EQ(&record.timespan(), span);
  // Reading through span stays valid because the object survived Clear.
  EXPECT_EQ(span->timestamp_start(), 2u);

  // Clearing single fields restores their own defaults only.
  record.set_occurrences(9);
  record.set_action(alert::INFO);
  // clear_occurrences brings occurrences back to 1 and leaves the action set to INFO.
  record.clear_occurrences();
  EXPECT_EQ(record.occurrences(), 1u);
  EXPECT_EQ(record.action(), alert::INFO);
  record.clear_action();
  // clear_action restores LOG and drops presence.
  EXPECT_EQ(record.action(), alert::LOG);
  EXPECT_FALSE(record.has_action());
}

TEST(AlertDefaults, CopyAndMergeCarryPresenceNotDefaults) {
  alert::Alert fresh;
  // Copying a fresh record copies presence too: occurrences reads 1 but remains absent.
  alert::Alert copy(fresh);
  EXPECT_EQ(copy.occurrences(), 1u);
  EXPECT_FALSE(copy.has_occurrences());

  alert::Alert into;
  into.set_occurrences(5);
  into.set_type(alert::URL);
  into.set_action(alert::BLOCK);
  alert::Alert from;
  from.set_detector_id(9);
  into.MergeFrom(from);  // absent in the source although it reads 1, IP, LOG
  // The target keeps 5, URL and BLOCK because the source held only defaults for those fields.
  EXPECT_EQ(into.occurrences(), 5u);
  EXPECT_EQ(into.type(), alert::URL);
  EXPECT_EQ(into.action(), alert::BLOCK);
  EXPECT_EQ(into.detector_id(), 9u);

  // Setting the default values explicitly makes them present, so the next merge carries them.
  from.set_occurrences(1);
  from.set_action(alert::LOG);
  into.MergeFrom(from);  // present in the source: overwrite
  // Present values overwrite even when they equal the defaults, while type, absent in the source,
  // stays URL.
  EXPECT_EQ(into.occurrences(), 1u);
  EXPECT_EQ(into.action(), alert::LOG);
  EXPECT_EQ(into.type(), alert::URL);
}

// Records whose enums default to a non-zero number read it again after Clear,
// and their lists are emptied with the elements kept for reuse.
TEST(ClearOtherRecords, RestoresEnumDefaultsAndEmptiesLists) {
  idsdownload::IDSDownload download;
  // Bytes: timestamp 1, hash_type MD5 (2), empty hash, hash2_type 2 ("50", field 10), two errors
  // with codes 1 and 2 ("62", field 12), action 2 ("a0 01", the two-byte tag of field 20) and
  // is_client_relevant_host 1 ("b0 01", field 22).
  ASSERT_TRUE(download.ParsePartialFromString(
      FromHex("08 01 10 02 1a 00 50 02 62 02 08 01 62 02 08 02 a0 01 02 b0 01 01")));
  ASSERT_EQ(download.errors_size(), 2);
  // The first element's address shows below that Clear keeps the element object.
  const appliance_protocol::sensor::common::Error* first = &download.errors(0);
  download.Clear();
  // hash_type and hash2_type return to SHA1 and action to IDS_DOWNLOAD_LOG, the declared defaults,
  // not zero; none of them counts as present.
  EXPECT_EQ(download.hash_type(), appliance_protocol::sensor::common::SHA1);
  EXPECT_EQ(download.hash2_type(), appliance_protocol::sensor::common::SHA1);
  EXPECT_EQ(download.action(), idsdownload::IDS_DOWNLOAD_LOG);
  EXPECT_FALSE(download.has_hash_type() || download.has_hash2_type() || download.has_action());
  EXPECT_FALSE(download.is_client_relevant_host());
  // The list reads empty although its element objects are kept.
  EXPECT_EQ(download.errors_size(), 0);
  EXPECT_EQ(download.ByteSizeLong(), 0u);
  // add_errors hands back the element kept by Clear, now cleared: its code is absent.
  EXPECT_EQ(download.add_errors(), first);
  EXPECT_FALSE(download.errors(0).has_code());

  idstls::JA3 ja3;
  // "08 01" is ssl_version 1 and "12 02 2f 35" a packed run of two ciphers, followed by one entry
  // each for ssl_extension, elliptic_curve and elliptic_curve_format; a full parse passes because
  // JA3 requires no field.
  ASSERT_TRUE(ja3.ParseFromString(FromHex("08 01 12 02 2f 35 18 01 20 02 28 03")));
  ja3.Clear();
  // All four lists are empty after Clear.
  EXPECT_EQ(ja3.cipher_size() + ja3.ssl_extension_size() + ja3.elliptic_curve_size() +
                ja3.elliptic_curve_format_size(),
            0);
  EXPECT_FALSE(ja3.has_ssl_version());

  idstls::IDSTLS tls;
  // sni empty (field 3), ja3 with cipher 1 (field 4), an empty chain entry (field 5), sha256 chain
  // "a" (field 6) and ja3s with ssl_version 1 (field 11); partial because timestamp, connection
  // and ja3s.cipher are absent.
  ASSERT_TRUE(tls.ParsePartialFromString(FromHex("1a 00 22 02 10 01 2a 00 32 01 61 5a 02 08 01")));
  // The addresses of both sub-records, compared after Clear and a fresh parse.
  const idstls::JA3* held_ja3 = &tls.ja3();
  const idstls::JA3S* held_ja3s = &tls.ja3s();
  tls.Clear();
  // Both string lists are emptied.
  EXPECT_EQ(tls.certificates_chain_size() + tls.certificates_sha256_chain_size(), 0);
  EXPECT_FALSE(tls.has_sni() || tls.has_ja3() || tls.has_ja3s() || tls.has_connection());
  EXPECT_EQ(tls.ByteSizeLong(), 0u);
  // The sub-records are kept, emptied, for the next parse.
  ASSERT_TRUE(tls.ParsePartialFromString(FromHex("22 02 10 05 5a 02 10 03")));
  EXPECT_EQ(&tls.ja3(), held_ja3);
  EXPECT_EQ(&tls.ja3s(), held_ja3s);
  // Only one cipher: the earlier cipher 1 was dropped by Clear, not merged with.
  ASSERT_EQ(tls.ja3().cipher_size(), 1);
  EXPECT_EQ(tls.ja3().cipher(0), 5u);
  // Nor does the ja3s keep its earlier ssl_version 1.
  EXPECT_FALSE(tls.ja3s().has_ssl_version());

  idssmb::SMBTreeConnectEvent tree;
  tree.set_share_type(idssmb::TYPE_PRINT);
  tree.Clear();
  // Clear brings share_type back to TYPE_FILE, its declared default, rather than the zero value.
  EXPECT_EQ(tree.share_type(), idssmb::TYPE_FILE);
  EXPECT_FALSE(tree.has_share_type());

  idsevent::IDSEvent event;
  event.set_event_type(idsevent::EVE_DNS);
  event.Clear();
  // event_type reads EVE_ALERT again, its declared default.
  EXPECT_EQ(event.event_type(), idsevent::EVE_ALERT);

  idsalert::IDSAlert ids;
  ids.set_rule_type(idsalert::SNORT);
  ids.Clear();
  // rule_type reads UNKNOWN_IDS after Clear and no longer counts as present.
  EXPECT_EQ(ids.rule_type(), idsalert::UNKNOWN_IDS);
  EXPECT_FALSE(ids.has_rule_type());
}

// ---------------------------------------------------------------------------
// Merges: lists append, singular fields overwrite or merge, oneofs by member.

#define SMB "appliance_protocol.sensor.idssmb."

// Each row gives a case name, a full message type name and three text-format records: the target,
// the source merged into it, and the expected result. Lists append in order with duplicates kept
// (KerberosSnameAppends ends with sname 'a' twice), singular fields change only where the source
// sets them, and oneofs go member by member: DcerpcGenericReplacesBind swaps request_spec while
// generic_response stays. In TlsJa3sNumbersOverwritten cipher is overwritten while ssl_extension
// appends, and AnomalyDomainNamesAppend shows an explicit detector_id 0 overwriting 1.
const wire_cases::MergeCase kMerges[] = {
    {"SmbFileReplacesRename", SMB "IDSSMB", "timestamp: 1 rename { fuid: 'r' to: 't' }",
     "file { fuid: 'f' }", "timestamp: 1 file { fuid: 'f' }"},
    {"SmbNoMemberLeavesCreate", SMB "IDSSMB", "create { path: 'a' }", "timestamp: 2",
     "create { path: 'a' } timestamp: 2"},
    {"SmbCreateMergesIntoCreate", SMB "IDSSMB", "create { path: 'a' size: 1 }",
     "create { path: 'b' is_directory: true }", "create { path: 'b' size: 1 is_directory: true }"},
    {"SmbEmptyMemberReplaces", SMB "IDSSMB", "create { path: 'a' }", "negotiate {}", "negotiate {}"},
    {"SmbDialectsAppend", SMB "IDSSMB", "negotiate { client_dialects: 'a' client_guid: 'g' }",
     "negotiate { client_dialects: 'b' client_dialects: 'a' }",
     "negotiate { client_dialects: 'a' client_dialects: 'b' client_dialects: 'a' client_guid: 'g' }"},
    {"SessionSetupPartsMerge", SMB "IDSSMB",
     "session_setup { kerberos { msg_type: 'm' sname: 'a' } request_host { native_os: 'o' } }",
     "session_setup { kerberos { sname: 'b' weak_encryption: true } response_host { native_lm: 'l' } }",
     "session_setup { kerberos { msg_type: 'm' sname: 'a' sname: 'b' weak_encryption: true } "
     "request_host { native_os: 'o' } response_host { native_lm: 'l' } }"},
    {"DcerpcInterfacesAppend", SMB "DCERPC", "bind_request { interfaces { uuid: 'a' } }",
     "bind_request { interfaces { uuid: 'b' } interfaces { uuid: 'c' } }",
     "bind_request { interfaces { uuid: 'a' } interfaces { uuid: 'b' } interfaces { uuid: 'c' } }"},
    {"DcerpcGenericReplacesBind", SMB "DCERPC",
     "bind_request { interfaces { uuid: 'a' } } generic_response { frag_cnt: 1 }",
     "generic_request { opnum: 2 }", "generic_request { opnum: 2 } generic_response { frag_cnt: 1 }"},
    {"DcerpcResponseMergesRequestStays", SMB "DCERPC",
     "generic_request { opnum: 1 } generic_response { frag_cnt: 1 }",
     "call_id: 3 generic_response { stub_data_size: 2 }",
     "call_id: 3 generic_request { opnum: 1 } generic_response { frag_cnt: 1 stub_data_size: 2 }"},
    {"DcerpcEventMergesCall", SMB "SMBDCERPCEvent", "dceprc { call_id: 1 bind_request {} }",
     "dceprc { request_cmd: 'q' bind_request { interfaces { uuid: 'u' } } }",
     "dceprc { call_id: 1 request_cmd: 'q' bind_request { interfaces { uuid: 'u' } } }"},
    {"KerberosSnameAppends", SMB "IDSKRB", "kerberos { sname: 'a' weak_encryption: true }",
     "timestamp: 4 kerberos { sname: 'a' sname: 'b' }",
     "timestamp: 4 kerberos { sname: 'a' sname: 'a' sname: 'b' weak_encryption: true }"},
    {"TlsJa3ListsConcatenate", "appliance_protocol.sensor.idstls.IDSTLS",
     "ja3 { ssl_version: 1 cipher: 1 ssl_extension: 2 elliptic_curve: 3 elliptic_curve_format: 4 }",
     "ja3 { ssl_version: 2 cipher: 5 ssl_extension: 6 elliptic_curve: 7 elliptic_curve_format: 8 }",
     "ja3 { ssl_version: 2 cipher: 1 cipher: 5 ssl_extension: 2 ssl_extension: 6 elliptic_curve: 3 "
     "elliptic_curve: 7 elliptic_curve_format: 4 elliptic_curve_format: 8 }"},
    {"TlsJa3sNumbersOverwritten", "appliance_protocol.sensor.idstls.IDSTLS",
     "ja3s { ssl_version: 1 cipher: 2 ssl_extension: 3 }",
     "ja3s { ssl_version: 4 cipher: 5 ssl_extension: 6 }",
     "ja3s { ssl_version: 4 cipher: 5 ssl_extension: 3 ssl_extension: 6 }"},
    {"TlsChainsAppend", "appliance_protocol.sensor.idstls.IDSTLS",
     "certificates_chain: 'a' certificates_sha256_chain: 'x' sni { hostname: 'h' }",
     "certificates_chain: '' certificates_chain: 'b' sni { anonymized: true }",
     "certificates_chain: 'a' certificates_chain: '' certificates_chain: 'b' "
     "certificates_sha256_chain: 'x' sni { hostname: 'h' anonymized: true }"},
    {"DownloadErrorsAppendEnumsOverwrite", "appliance_protocol.sensor.idsdownload.IDSDownload",
     "errors { code: 1 } hash_type: MD5 action: IDS_DOWNLOAD_BLOCK",
     "errors { code: 2 } errors { message: 'm' } hash_type: SHA1",
     "errors { code: 1 } errors { code: 2 } errors { message: 'm' } hash_type: SHA1 "
     "action: IDS_DOWNLOAD_BLOCK"},
    {"AnomalyDomainNamesAppend", "appliance_protocol.sensor.anomalyalert.AnomalyAlert",
     "domain_names: 'a' detector_id: 1", "domain_names: '' domain_names: 'a' detector_id: 0",
     "domain_names: 'a' domain_names: '' domain_names: 'a' detector_id: 0"},
    {"AlertDetailsMergeRecursively", "appliance_protocol.sensor.alert.Alert",
     "ids_rule { signature_id: 7 } zqanta_evidence { detector_info { state_type: 's' } }",
     "ids_rule { rule: 'r' } zqanta_evidence { detector_info { detector_state: 'd' } }",
     "ids_rule { signature_id: 7 rule: 'r' } "
     "zqanta_evidence { detector_info { state_type: 's' detector_state: 'd' } }"},
};

#undef SMB

// One MergeTest case runs for each row of kMerges.
INSTANTIATE_TEST_SUITE_P(DetectionRecords, MergeTest, ::testing::ValuesIn(kMerges),
                         wire_cases::CaseName());

// ---------------------------------------------------------------------------
// What the descriptors of the detection schemas carry.

TEST(DetectionDescriptors, DeprecatedFieldsWorkLikeOthers) {
  alert::Alert record;
  record.set_deprecated_entry("e");
  record.set_deprecated_extra_info("x");
  alert::Alert copy;
  // MergeFrom copies deprecated fields like any other field.
  copy.MergeFrom(record);
  // "2a 01 65" is field 5 (deprecated_entry) with one byte and "4a 01 78" field 9
  // (deprecated_extra_info) with one byte.
  EXPECT_EQ(ToHex(copy.SerializePartialAsString()), "2a 01 65 4a 01 78");
  copy.clear_deprecated_entry();
  // Clearing one deprecated field leaves the other present.
  EXPECT_FALSE(copy.has_deprecated_entry());
  EXPECT_TRUE(copy.has_deprecated_extra_info());

  idsdownload::IDSDownload download;
  // mutable_dst_hostname creates an empty sub-record whose own required hostname is absent.
  download.mutable_dst_hostname();
  // The missing required fields are joined with ", ", and the nested one appears as a dotted path
  // below its parent field.
  EXPECT_EQ(download.InitializationErrorString(), "timestamp, hash_type, hash, dst_hostname.hostname");
}

// The closed enums: exactly the declared numbers are valid.
const EnumCase kEnums[] = {
    {"AlertType", alert::AlertType_IsValid, Range(1, 18)},
    {"SensorAction", alert::SensorAction_IsValid, Range(1, 4)},
    {"VerificationOutcome", alert::VerificationOutcome_IsValid, Range(1, 3)},
    {"RuleType", idsalert::RuleType_IsValid, Range(0, 2)},
    {"SuricataEventType", idsevent::SuricataEventType_IsValid, Range(1, 18)},
    {"IDSDownloadAction", idsdownload::IDSDownloadAction_IsValid, Range(1, 2)},
    {"SMBShareType", idssmb::SMBShareType_IsValid, Range(1, 4)},
};

// Each row pairs an enum's generated _IsValid function with a Range; RuleType is the only one
// starting at 0, and the decode table reads 0 for AlertType and 5 for SensorAction as unknown
// numbers.
INSTANTIATE_TEST_SUITE_P(DetectionEnums, EnumTest, ::testing::ValuesIn(kEnums), CaseName());

}  // namespace
