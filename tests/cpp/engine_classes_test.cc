// The generated classes of the engine's records, its service protocol and
// breach correlation used directly: the oneofs of the host-identity report, the
// request envelope and the breach records, and the packed hourly series
// through both serialisers.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include "appliance_protocol/sensor/queuemessage.pb.h"
#include "appliance_protocol/zqprotobuf/breach.pb.h"
#include "appliance_protocol/zqprotobuf/zqanta.pb.h"
#include "appliance_protocol/zqprotobuf/zqanta_service.pb.h"
#include "wire_cases.h"

namespace breach = appliance_protocol::zqprotobuf::breach;
namespace queue = appliance_protocol::sensor::queuemessage;
namespace zqanta = appliance_protocol::zqprotobuf::zqanta;
namespace service = appliance_protocol::zqprotobuf::zqanta_service;

using google::protobuf::Message;
using wire_cases::FromHex;
using wire_cases::ToHex;

namespace {

// The default instance of every member when none is held, through the class
// and through reflection.
void ExpectNoMember(const Message& record, const char* oneof_name) {
  const auto* oneof = record.GetDescriptor()->FindOneofByName(oneof_name);
  // FindOneofByName returns null for a name the descriptor lacks. The ASSERT then ends only this
  // helper, so the test is marked failed but the caller goes on.
  ASSERT_NE(oneof, nullptr);
  const auto* reflection = record.GetReflection();
  // The reflection view must agree with the generated case accessor: with no member held,
  // GetOneofFieldDescriptor returns null.
  EXPECT_EQ(reflection->GetOneofFieldDescriptor(record, oneof), nullptr);
  for (int i = 0; i < oneof->field_count(); ++i) {
    const auto* member = oneof->field(i);
    EXPECT_FALSE(reflection->HasField(record, member)) << member->name();
    // Comparing addresses with the generated factory's prototype checks that each getter hands
    // back the shared default instance, not a fresh empty object. This needs every member of the
    // oneof to be a message field, since GetMessage and message_type() are used on each one.
    EXPECT_EQ(&reflection->GetMessage(record, member),
              google::protobuf::MessageFactory::generated_factory()->GetPrototype(member->message_type()))
        << member->name();
  }
}

// ---------------------------------------------------------------------------
// The oneof request of Request.

TEST(RequestOneof, EmptyRequestIsValidAndWritesNothing) {
  service::Request request;
  EXPECT_EQ(request.request_case(), service::Request::REQUEST_NOT_SET);
  EXPECT_TRUE(request.IsInitialized());
  EXPECT_EQ(request.ByteSizeLong(), 0u);
  // Reading an unset member returns the default instance without selecting it, so the case stays
  // REQUEST_NOT_SET.
  EXPECT_EQ(&request.process_request(), &service::ProcessRequest::default_instance());
  ExpectNoMember(request, "request");
  // Empty input is a valid encoding of a record with no fields, so the parse succeeds and selects
  // nothing.
  ASSERT_TRUE(request.ParseFromString(""));
  EXPECT_EQ(request.request_case(), service::Request::REQUEST_NOT_SET);
}

TEST(RequestOneof, CaseValuesAreTheFieldNumbers) {
  // The case enumerators equal the member field numbers, so the tags 0a, 12, 1a and 22 used below
  // are fields 1 to 4 with wire type 2.
  EXPECT_EQ(service::Request::kProcessRequest, 1);
  EXPECT_EQ(service::Request::kFlushRequest, 2);
  EXPECT_EQ(service::Request::kConfigureRequest, 3);
  EXPECT_EQ(service::Request::kQueryStatusRequest, 4);
}

TEST(RequestOneof, AccessorsSwitchReleaseAndHandOver) {
  service::Request request;
  // mutable_ on an unset oneof creates and selects that member; the request keeps ownership of the
  // returned pointer.
  service::FlushRequest* flush = request.mutable_flush_request();
  flush->set_terminate(true);
  EXPECT_EQ(request.mutable_flush_request(), flush);  // held: kept
  request.clear_process_request();                    // not held: nothing happens
  EXPECT_EQ(request.request_case(), service::Request::kFlushRequest);
  // Releasing a member that is not held returns null and leaves the flush member selected.
  EXPECT_EQ(request.release_configure_request(), nullptr);

  // Another member: the flush is deleted, the new member starts empty.
  request.mutable_configure_request()->set_state_path("p");
  EXPECT_FALSE(request.has_flush_request());
  // Calling mutable_flush_request selects flush again and deletes the configure member. The fresh
  // flush has no terminate, which is why the case reads kFlushRequest on the next line.
  EXPECT_FALSE(request.mutable_flush_request()->has_terminate());
  EXPECT_EQ(request.request_case(), service::Request::kFlushRequest);

  // Hand-over of null to any member empties the oneof.
  request.set_allocated_query_status_request(nullptr);
  EXPECT_EQ(request.request_case(), service::Request::REQUEST_NOT_SET);

  auto* process = new service::ProcessRequest;
  process->set_data_type(service::TLS);
  // set_allocated takes over the heap object itself, as the address check after it shows.
  request.set_allocated_process_request(process);
  EXPECT_EQ(&request.process_request(), process);
  // 0a 02 is field 1 (process_request) with two bytes, holding 10 04: field 2 as varint 4, the
  // number TLS is written as.
  EXPECT_EQ(ToHex(request.SerializePartialAsString()), "0a 02 10 04");

  // Release hands ownership back to the caller, and the unique_ptr takes over deleting it.
  std::unique_ptr<service::ProcessRequest> released(request.release_process_request());
  EXPECT_EQ(released.get(), process);
  EXPECT_EQ(request.request_case(), service::Request::REQUEST_NOT_SET);
  EXPECT_EQ(request.ByteSizeLong(), 0u);

  request.mutable_query_status_request();
  request.clear_request();
  EXPECT_EQ(request.request_case(), service::Request::REQUEST_NOT_SET);
}

TEST(RequestOneof, ClearDeletesTheMember) {
  service::Request request;
  // 12 02 08 01 is flush_request with terminate true. 28 07 is field 5 as a varint, which Request
  // does not declare, so it is kept as an unknown field.
  ASSERT_TRUE(request.ParseFromString(FromHex("12 02 08 01 28 07")));
  request.Clear();
  EXPECT_EQ(request.request_case(), service::Request::REQUEST_NOT_SET);
  ExpectNoMember(request, "request");
  EXPECT_EQ(request.ByteSizeLong(), 0u);  // unknown fields gone too
  // After Clear, mutable_flush_request yields a new empty member, not the parsed one.
  EXPECT_FALSE(request.mutable_flush_request()->has_terminate());
}

TEST(RequestOneof, CopyHoldsItsOwnMember) {
  service::Request source;
  source.mutable_configure_request()->set_state_path("p");
  service::Request copy(source);
  EXPECT_EQ(copy.request_case(), service::Request::kConfigureRequest);
  // Copy construction gives the copy its own configure member at a different address.
  EXPECT_NE(&copy.configure_request(), &source.configure_request());

  service::Request target;
  target.mutable_process_request()->set_data("d");
  // CopyFrom clears the target first, so its process member holding 'd' is gone and only the
  // configure member is written.
  target.CopyFrom(source);
  // 1a 03 is field 3 with three bytes, holding state_path (field 2) as 'p'.
  EXPECT_EQ(ToHex(target.SerializePartialAsString()), "1a 03 12 01 70");
}

// A member cut short after another member: the read fails. What the record
// holds afterwards is not promised.
TEST(RequestOneof, TruncatedMemberFailsTheRead) {
  service::Request request;
  // 0a 00 is an empty process member. 1a 05 then announces five bytes of configure_request, but
  // only 12 01 follow, so the read runs out.
  EXPECT_FALSE(request.ParsePartialFromString(FromHex("0a 00 1a 05 12 01")));
}

// ---------------------------------------------------------------------------
// The oneof host_id_report of HostIDReport.

TEST(HostIdReportOneof, NullHandOverDeletesTheExpiration) {
  zqanta::HostIDReport report;
  report.set_report_type(zqanta::REPORT_TYPE_HOST_ID_EXPIRATION);
  report.mutable_host_id_expiration()->set_expired_host_id("h");
  // The null hand-over names host_id, not the member held, yet it still deletes the expiration
  // because it clears the whole oneof.
  report.set_allocated_host_id(nullptr);
  EXPECT_EQ(report.host_id_report_case(), zqanta::HostIDReport::HOST_ID_REPORT_NOT_SET);
  EXPECT_FALSE(report.has_host_id_expiration());
  // Only report_type remains: field 1 as varint 2, REPORT_TYPE_HOST_ID_EXPIRATION.
  EXPECT_EQ(ToHex(report.SerializePartialAsString()), "08 02");
  ExpectNoMember(report, "host_id_report");
}

TEST(HostIdReportOneof, ClearRestoresTheTypeAndDeletesTheMember) {
  zqanta::HostIDReport report;
  // 08 02 sets the expiry type and 12 03 0a 01 78 a host_id member 'x'. The parse selects kHostId
  // although the type says expiration.
  ASSERT_TRUE(report.ParsePartialFromString(FromHex("08 02 12 03 0a 01 78")));
  ASSERT_EQ(report.host_id_report_case(), zqanta::HostIDReport::kHostId);
  report.Clear();
  EXPECT_FALSE(report.has_report_type());
  // Clear drops presence, and the getter falls back to the field default REPORT_TYPE_HOST_ID.
  EXPECT_EQ(report.report_type(), zqanta::REPORT_TYPE_HOST_ID);
  EXPECT_EQ(report.host_id_report_case(), zqanta::HostIDReport::HOST_ID_REPORT_NOT_SET);
  EXPECT_FALSE(report.mutable_host_id()->has_host_id());
}

TEST(HostIdReportOneof, TypeAndMemberAreIndependent) {
  zqanta::HostIDReport report;
  report.set_report_type(zqanta::REPORT_TYPE_HOST_ID);
  report.mutable_host_id_expiration()->set_expired_host_id("h");
  report.mutable_host_id_expiration()->set_expiration_timestamp(7);
  // IsInitialized checks required fields only; nothing ties report_type to the member held.
  EXPECT_TRUE(report.IsInitialized());
  report.set_report_type(zqanta::REPORT_TYPE_HOST_ID_EXPIRATION);
  EXPECT_EQ(report.host_id_report_case(), zqanta::HostIDReport::kHostIdExpiration);
}

// ---------------------------------------------------------------------------
// The oneofs of the breach records.

TEST(BreachOneofs, ClearDeletesTheMemberWhileTheTriggerKeepsItsEvent) {
  breach::MQBreach result;
  result.set_user_id(1);
  result.mutable_breach_correlation()->add_incident_ids(1);
  // Clear on MQBreach drops user_id and deletes the breach_correlation member.
  result.Clear();
  EXPECT_EQ(result.breach_action_case(), breach::MQBreach::BREACH_ACTION_NOT_SET);
  ExpectNoMember(result, "breach_action");
  // After Clear, mutable_breach_correlation creates a new empty member with no incident ids.
  EXPECT_TRUE(result.mutable_breach_correlation()->incident_ids().empty());

  breach::MQBreachCorrelationRuleRunTrigger trigger;
  breach::MQBreachCorrelationEvent* event = trigger.mutable_breach_event();
  event->set_user_id(1);
  event->mutable_network_event()->set_event_id(5);
  // breach_event is a plain singular message field, not a oneof member. Clear therefore empties it
  // in place, keeping the object, while the oneof inside the event is cleared.
  trigger.Clear();
  EXPECT_FALSE(trigger.has_breach_event());
  EXPECT_EQ(trigger.mutable_breach_event(), event);  // the same object, emptied
  EXPECT_FALSE(event->has_user_id());
  EXPECT_EQ(event->breach_event_case(), breach::MQBreachCorrelationEvent::BREACH_EVENT_NOT_SET);
}

TEST(BreachOneofs, QueueReferenceMembersSwitchReleaseAndHandOver) {
  breach::MQBreachCorrelationEvent event;
  ExpectNoMember(event, "breach_event");
  // The getter of an unset member returns the default instance of queue::MQEvent, a type from the
  // sensor queue protocol.
  EXPECT_EQ(&event.network_event(), &queue::MQEvent::default_instance());

  queue::MQEvent* network = event.mutable_network_event();
  network->set_user_id(7);
  event.clear_mail_message_event();  // not held: nothing happens
  EXPECT_EQ(&event.network_event(), network);
  EXPECT_EQ(event.release_mail_message_event(), nullptr);

  event.set_allocated_mail_message_event(nullptr);  // deletes the network event
  EXPECT_EQ(event.breach_event_case(), breach::MQBreachCorrelationEvent::BREACH_EVENT_NOT_SET);

  auto* mail = new queue::MQMailMessage;
  mail->set_mail_message_id(300);
  event.set_allocated_mail_message_event(mail);
  EXPECT_EQ(event.breach_event_case(), breach::MQBreachCorrelationEvent::kMailMessageEvent);
  // 22 03 is field 4 (mail_message_event) with three bytes, holding 10 ac 02: field 2 as varint
  // 300. Since 300 = 2*128 + 44, the first byte is 44 with the continuation bit set (ac) and the
  // second is 02.
  EXPECT_EQ(ToHex(event.SerializePartialAsString()), "22 03 10 ac 02");
  EXPECT_FALSE(event.mutable_network_event()->has_user_id());  // a new, empty member
  // Selecting network_event deleted the mail member.
  EXPECT_FALSE(event.has_mail_message_event());
  // Clearing the member that is held empties the oneof.
  event.clear_network_event();
  EXPECT_EQ(event.breach_event_case(), breach::MQBreachCorrelationEvent::BREACH_EVENT_NOT_SET);

  event.mutable_mail_message_event()->set_timestamp(1);
  // Releasing the held member leaves the event with no fields, so it writes zero bytes.
  std::unique_ptr<queue::MQMailMessage> released(event.release_mail_message_event());
  ASSERT_NE(released, nullptr);
  EXPECT_EQ(released->timestamp(), 1u);
  EXPECT_EQ(event.ByteSizeLong(), 0u);
}

// A member cut short inside a nested record: the read fails.
TEST(BreachOneofs, TruncatedMemberFailsTheRead) {
  breach::MQBreach result;
  // 22 00 is an empty breach_update. 1a 03 then switches to breach_correlation, whose three bytes
  // hold 32 05, a mail_messages entry claiming five bytes with only one left.
  EXPECT_FALSE(result.ParsePartialFromString(FromHex("22 00 1a 03 32 05 08")));
}

// ---------------------------------------------------------------------------
// The packed hourly series.

TEST(HourlySeries, BothSerialisersWriteTheSamePackedRun) {
  zqanta::HourlyTimeseriesFact series;
  // The 23-byte prefix is facter (8), ip with its tag (10) and the fixed32 start_date (5). 22 03
  // 01 ac 02 then packs hours [1, 300].
  ASSERT_TRUE(series.ParsePartialFromString(
      FromHex("0a 06 0a 01 61 12 01 62 12 08 08 04 12 04 0a 00 00 01 1d 01 00 00 00 22 03 01 ac 02")));
  EXPECT_TRUE(series.IsInitialized());
  // 23 bytes of prefix plus the five bytes of the hours run give 28.
  EXPECT_EQ(series.ByteSizeLong(), 28u);
  // 2^62 has 63 significant bits, so each value takes nine 7-bit varint bytes.
  for (int i = 0; i < 200; ++i) series.add_hours(uint64_t{1} << 62);  // a run of over 1800 bytes
  std::string flat = series.SerializeAsString();
  std::ostringstream stream;
  ASSERT_TRUE(series.SerializeToOstream(&stream));
  // The stream serialiser must produce the same bytes as the flat one, even where the run length
  // needs two varint bytes.
  EXPECT_EQ(stream.str(), flat);
  // The run holds 1803 bytes, and 1803 = 14*128 + 11, so its length varint is 8b 0e; offset 23 is
  // where the prefix ends.
  EXPECT_EQ(ToHex(flat.substr(23, 6)), "22 8b 0e 01 ac 02");  // 3 + 200 * 9 bytes

  zqanta::HourlyTimeseriesFact parsed;
  ASSERT_TRUE(parsed.ParseFromString(flat));
  // 2 parsed values plus the 200 added.
  ASSERT_EQ(parsed.hours_size(), 202);
  EXPECT_EQ(parsed.hours(1), 300u);
  EXPECT_EQ(parsed.hours(201), uint64_t{1} << 62);

  // Emptied, the list writes nothing again.
  parsed.clear_hours();
  // A packed list with no values writes neither tag nor length, leaving only the 23-byte prefix.
  EXPECT_EQ(parsed.ByteSizeLong(), 23u);
  EXPECT_EQ(parsed.SerializeAsString(), flat.substr(0, 23));
}

TEST(HourlySeries, DefaultFactReadsDefaultInstances) {
  zqanta::Fact fact;
  EXPECT_FALSE(fact.has_facter() || fact.has_ip());
  EXPECT_EQ(&fact.facter(), &zqanta::Facter::default_instance());
  // The unset ip returns its default instance, whose type reads as V4, that field's default.
  EXPECT_EQ(fact.ip().type(), appliance_protocol::zqprotobuf::net::V4);
  EXPECT_EQ(fact.ByteSizeLong(), 0u);
}

}  // namespace
