// The generated classes of the observation records used directly: oneof
// accessors, Clear, merge and copy, and what the descriptors declare.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include "appliance_protocol/sensor/clientid.pb.h"
#include "appliance_protocol/sensor/cloudasset.pb.h"
#include "appliance_protocol/sensor/hostidentifier.pb.h"
#include "appliance_protocol/sensor/mailattachments.pb.h"
#include "appliance_protocol/sensor/mailurls.pb.h"
#include "appliance_protocol/sensor/monitored_host.pb.h"
#include "appliance_protocol/sensor/netflow.pb.h"
#include "appliance_protocol/sensor/passivedns.pb.h"
#include "appliance_protocol/zqprotobuf/monitored_host.pb.h"
#include "appliance_protocol/zqprotobuf/session_tracker.pb.h"
#include "wire_cases.h"

namespace flow = appliance_protocol::sensor::netflow;
namespace hostid = appliance_protocol::sensor::hostidentifier;
namespace mail = appliance_protocol::sensor::mailattachments;
namespace mailurls = appliance_protocol::sensor::mailurls;
namespace pdns = appliance_protocol::sensor::passivedns;
namespace session = appliance_protocol::zqprotobuf::session_tracker;

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::TextFormat;
using google::protobuf::util::MessageDifferencer;
using wire_cases::FromHex;
using wire_cases::ToHex;

using wire_cases::MergeTest;

namespace {

// Lists the proto files whose top-level message types must each have exactly one entry in kFilled.
// Adding a message to any of these files without a matching kFilled entry fails
// Clear.EveryRecordIsFilledByTheTable. Each file is found in the generated pool only because its
// header is included above, which links the file's descriptors in.
const char* const kFiles[] = {
    "appliance_protocol/sensor/passivedns.proto",     "appliance_protocol/sensor/netflow.proto",
    "appliance_protocol/sensor/clientid.proto",       "appliance_protocol/sensor/cloudasset.proto",
    "appliance_protocol/sensor/mailattachments.proto", "appliance_protocol/sensor/mailurls.proto",
    "appliance_protocol/sensor/hostidentifier.proto", "appliance_protocol/sensor/monitored_host.proto",
    "appliance_protocol/zqprotobuf/monitored_host.proto",
    "appliance_protocol/zqprotobuf/session_tracker.proto",
};

// Turns a hex string into a message through FromHex and ParsePartialFromString. Missing required
// fields therefore do not make the parse fail, and callers that need a complete record check
// IsInitialized themselves. A failed parse records a non-fatal failure that names the hex, and
// whatever was parsed is still returned.
template <class T>
T Parse(const std::string& hex) {
  T message;
  // EXPECT rather than ASSERT is used because gtest's ASSERT macros can only be used in functions
  // that return void, and this one returns the message.
  EXPECT_TRUE(message.ParsePartialFromString(FromHex(hex))) << hex;
  return message;
}

// The smallest initialised session event and host identifier event.
const char kSessionHex[] = "0a 01 75 10 01 1a 08 08 04 12 04 01 02 03 04 25 01 00 00 00 2d 02 00 00 00";
// Tests extend both prefixes by string concatenation, e.g. kSessionHex plus " 32 01 73 ...". Each
// suffix starts with a space so that the joined text stays a sequence of byte pairs. The appended
// fields are parsed after the prefix's fields into the same record.
const char kHostIdHex[] = "0a 01 68 10 01 1a 08 08 04 12 04 01 02 03 04 22 05 0d 01 00 00 00";

// ---------------------------------------------------------------------------
// The two-member oneof of GenericSessionEvent.

using Event = session::GenericSessionEvent;

// Writing through one member's mutable accessor selects that member. Reading the other member
// through its const accessor only returns the shared default instance and leaves the case alone.
TEST(SessionOneof, MutableOfOtherMemberReplacesTheHeldOne) {
  Event event;
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);
  event.mutable_active_directory_event()->set_user_sid("S");
  EXPECT_EQ(event.session_data_case(), Event::kActiveDirectoryEvent);

  // Reading the other member gives its default and changes nothing.
  EXPECT_EQ(&event.proxy_authorization_event(), &session::ProxyAuthorizationEvent::default_instance());
  // has_ for the member that is not held is false even though its accessor returned a usable
  // object.
  EXPECT_FALSE(event.has_proxy_authorization_event());
  EXPECT_EQ(event.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_EQ(event.active_directory_event().user_sid(), "S");

  // Asking for the other member's mutable pointer drops the held member and creates an empty one,
  // so the new proxy member has no hostname.
  session::ProxyAuthorizationEvent* proxy = event.mutable_proxy_authorization_event();
  EXPECT_FALSE(proxy->has_hostname());
  EXPECT_EQ(event.session_data_case(), Event::kProxyAuthorizationEvent);
  EXPECT_FALSE(event.has_active_directory_event());
  // Once the proxy member is held, the AD accessor falls back to ADSessionEvent's default
  // instance.
  EXPECT_EQ(&event.active_directory_event(), &session::ADSessionEvent::default_instance());
  // The empty proxy member is still written: a held oneof member is serialized even when it has no
  // fields set.
  EXPECT_EQ(ToHex(event.SerializePartialAsString()), "4a 00");

  // Going back gives a new, empty member: the first content is gone.
  EXPECT_FALSE(event.mutable_active_directory_event()->has_user_sid());
  // The bytes change to the AD member's form, and the earlier user_sid "S" is absent, so the old
  // AD content was not kept anywhere.
  EXPECT_EQ(ToHex(event.SerializePartialAsString()), "42 00");
}

// A release call for the member that is not held returns nullptr and leaves the oneof untouched.
// Releasing the held member hands over the very object the event was holding.
TEST(SessionOneof, ReleaseHandsOverOnlyTheHeldMember) {
  Event event;
  event.mutable_proxy_authorization_event()->set_hostname("p");
  const session::ProxyAuthorizationEvent* held = &event.proxy_authorization_event();

  // The proxy member is held, so releasing the AD member yields nothing and the case stays
  // kProxyAuthorizationEvent.
  EXPECT_EQ(event.release_active_directory_event(), nullptr);
  EXPECT_EQ(event.session_data_case(), Event::kProxyAuthorizationEvent);

  // The unique_ptr takes ownership of the released object, so it is deleted when the test ends and
  // not by the event.
  std::unique_ptr<session::ProxyAuthorizationEvent> released(event.release_proxy_authorization_event());
  // The released pointer is the same object that was held, not a copy.
  EXPECT_EQ(released.get(), held);
  EXPECT_EQ(released->hostname(), "p");
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);
  // A second release finds the oneof empty and returns nullptr.
  EXPECT_EQ(event.release_proxy_authorization_event(), nullptr);
  // With no member and no other field set, the event serializes to nothing.
  EXPECT_EQ(event.SerializePartialAsString(), "");
}

// set_allocated_ hands a heap object to the event, which then owns it; the test never deletes ad
// or proxy. Passing nullptr for either member empties the oneof.
TEST(SessionOneof, SetAllocatedTakesOverOrEmptiesTheOneof) {
  Event event;
  // Ownership of ad passes to event at the next call.
  auto* ad = new session::ADSessionEvent;
  ad->set_user_sid("S");
  event.set_allocated_active_directory_event(ad);
  // The accessor returns the handed-in object itself, not a copy of it.
  EXPECT_EQ(&event.active_directory_event(), ad);
  EXPECT_EQ(event.session_data_case(), Event::kActiveDirectoryEvent);

  auto* proxy = new session::ProxyAuthorizationEvent;
  // Handing over a proxy member replaces the AD member, so ad must not be used after this line.
  event.set_allocated_proxy_authorization_event(proxy);
  EXPECT_EQ(&event.proxy_authorization_event(), proxy);
  EXPECT_FALSE(event.has_active_directory_event());

  // Null for the member that is not held still empties the oneof.
  event.set_allocated_active_directory_event(nullptr);
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);
  EXPECT_FALSE(event.has_proxy_authorization_event());
  EXPECT_EQ(event.SerializePartialAsString(), "");

  // nullptr on an already empty oneof is a no-op.
  event.set_allocated_proxy_authorization_event(nullptr);
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);
}

// A per-member clear only acts if that member is held, while clear_session_data empties whichever
// member is held. Both may be called on an empty oneof.
TEST(SessionOneof, ClearersActOnlyOnTheHeldMember) {
  Event event;
  event.mutable_active_directory_event()->set_user_sid("S");
  // The proxy member is not held, so this clear leaves the AD member and its "S" in place.
  event.clear_proxy_authorization_event();
  EXPECT_EQ(event.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_EQ(event.active_directory_event().user_sid(), "S");
  event.clear_active_directory_event();
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);

  // The returned pointer is discarded; the call only serves to make the proxy member the held one.
  event.mutable_proxy_authorization_event();
  event.clear_session_data();
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);
  // Clearing an already empty oneof a second time is harmless.
  event.clear_session_data();
  EXPECT_EQ(event.SerializePartialAsString(), "");
}

// Clear drops the oneof member entirely but keeps the ip_address sub-record object and only
// empties it.
TEST(SessionOneof, ClearDeletesTheMemberAndRestoresDefaults) {
  // The suffix adds more fields to the smallest session event, and IsInitialized then confirms
  // that the required fields from the prefix are present.
  auto event = Parse<Event>(std::string(kSessionHex) + " 32 01 73 38 04 4a 03 0a 01 70");
  ASSERT_TRUE(event.IsInitialized());
  // The address object's pointer is saved here so it can be compared after Clear.
  const auto* ip = event.mutable_ip_address();

  event.Clear();
  EXPECT_EQ(event.session_data_case(), Event::SESSION_DATA_NOT_SET);
  // session_type reads as SESSION_TYPE_ACTIVE_DIRECTORY after Clear while has_session_type is
  // false. The value is the field's default, not a stored setting.
  EXPECT_EQ(event.session_type(), session::SESSION_TYPE_ACTIVE_DIRECTORY);
  EXPECT_FALSE(event.has_session_type());
  EXPECT_EQ(event.operation_type(), session::SessionAlive);
  EXPECT_FALSE(event.has_operation_type());
  EXPECT_EQ(event.start_timestamp(), 0u);
  EXPECT_EQ(event.end_timestamp(), 0u);
  EXPECT_FALSE(event.has_ip_address());
  EXPECT_EQ(event.SerializePartialAsString(), "");
  // The address stays allocated; the member does not survive.
  EXPECT_EQ(event.mutable_ip_address(), ip);
  // The kept address object has been emptied by Clear.
  EXPECT_FALSE(ip->has_address());
  // A new proxy member is created on demand, and it has no hostname, so the parsed member's
  // content did not survive Clear.
  EXPECT_FALSE(event.mutable_proxy_authorization_event()->has_hostname());
}

// MergeFrom switches the destination to the source's member and deep-copies it. A source without a
// member leaves the destination's member object in place, and a source holding the same member
// merges into it field by field.
TEST(SessionOneof, MergeFromFollowsTheSourceMember) {
  Event from;
  from.mutable_active_directory_event()->set_user_sid("S");
  Event into;
  into.mutable_proxy_authorization_event()->set_hostname("p");

  into.MergeFrom(from);
  EXPECT_EQ(into.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_EQ(into.active_directory_event().user_sid(), "S");
  // The destination holds its own object, not the source's, and the source is left intact.
  EXPECT_NE(&into.active_directory_event(), &from.active_directory_event());
  EXPECT_EQ(from.active_directory_event().user_sid(), "S");

  // A source without a member keeps the destination's member object.
  const session::ADSessionEvent* held = &into.active_directory_event();
  // no_member holds no oneof member but sets username, which is merged while the held AD object
  // stays the same pointer.
  Event no_member;
  no_member.set_username("u");
  into.MergeFrom(no_member);
  EXPECT_EQ(&into.active_directory_event(), held);
  EXPECT_EQ(into.username(), "u");

  // The same member is merged into, field by field.
  Event empty_member;
  // The source holds an AD member with no fields set. Merging it changes nothing in the
  // destination, because merge only copies fields the source has set.
  empty_member.mutable_active_directory_event();
  into.MergeFrom(empty_member);
  EXPECT_EQ(&into.active_directory_event(), held);
  EXPECT_EQ(into.active_directory_event().user_sid(), "S");
  empty_member.mutable_active_directory_event()->set_user_sid("T");
  into.MergeFrom(empty_member);
  // Once the source's member sets user_sid, the merge overwrites "S" with "T" in the same object.
  EXPECT_EQ(into.active_directory_event().user_sid(), "T");

  // A source of another class with the same descriptor merges through
  // reflection, which finds the oneof where the class keeps it.
  google::protobuf::DynamicMessageFactory factory;
  // A DynamicMessage built from Event's descriptor is a different C++ class from Event, so
  // MergeFrom cannot use the generated fast path and goes through Reflection.
  std::unique_ptr<Message> dynamic(factory.GetPrototype(Event::descriptor())->New());
  // dynamic now holds the AD member with user_sid "S", taken from the serialized form of from.
  ASSERT_TRUE(dynamic->ParsePartialFromString(from.SerializePartialAsString()));
  Event proxy_into;
  proxy_into.mutable_proxy_authorization_event()->set_hostname("p");
  // proxy_into holds the proxy member beforehand. The reflective merge still switches it to the AD
  // member.
  proxy_into.MergeFrom(*dynamic);
  EXPECT_EQ(proxy_into.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_EQ(proxy_into.active_directory_event().user_sid(), "S");
  // And the other way: reflection reads the member out of the class.
  std::unique_ptr<Message> copy(dynamic->New());
  copy->CopyFrom(proxy_into);
  // The copy serializes to exactly the AD member bytes that a generated Event writes (the same
  // bytes appear in ParsingIntoARecordReplacesItsOtherMember), so the reflective copy lost
  // nothing.
  EXPECT_EQ(ToHex(copy->SerializePartialAsString()), "42 03 0a 01 53");
}

// The copy constructor gives an independent member object. Swap exchanges the held member objects
// themselves, as the pointer checks show, rather than copying their contents.
TEST(SessionOneof, CopyIsDeepAndSwapExchangesMembers) {
  Event ad;
  ad.mutable_active_directory_event()->set_user_sid("S");
  Event copy(ad);
  EXPECT_EQ(copy.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_NE(&copy.active_directory_event(), &ad.active_directory_event());
  // Changing the copy's member to "T" leaves the original's "S", so the copy is deep.
  copy.mutable_active_directory_event()->set_user_sid("T");
  EXPECT_EQ(ad.active_directory_event().user_sid(), "S");

  Event proxy;
  proxy.mutable_proxy_authorization_event()->set_hostname("p");
  const auto* ad_member = &ad.active_directory_event();
  const auto* proxy_member = &proxy.proxy_authorization_event();
  // After Swap each event holds the other's former member object at the same address.
  ad.Swap(&proxy);
  EXPECT_EQ(ad.session_data_case(), Event::kProxyAuthorizationEvent);
  EXPECT_EQ(&ad.proxy_authorization_event(), proxy_member);
  EXPECT_EQ(proxy.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_EQ(&proxy.active_directory_event(), ad_member);

  // CopyFrom replaces the member; a copy of a record without one has none.
  ad.CopyFrom(Event());
  // Copying an empty Event clears whatever member ad held.
  EXPECT_EQ(ad.session_data_case(), Event::SESSION_DATA_NOT_SET);
}

// Parsing bytes that carry the AD member into an event holding the proxy member leaves only the AD
// member. The re-serialized bytes equal the input exactly, so no trace of the proxy member or its
// "p" remains.
TEST(SessionOneof, ParsingIntoARecordReplacesItsOtherMember) {
  Event event;
  event.mutable_proxy_authorization_event()->set_hostname("p");
  ASSERT_TRUE(wire_cases::MergePartial(FromHex("42 03 0a 01 53"), &event));
  EXPECT_EQ(event.session_data_case(), Event::kActiveDirectoryEvent);
  EXPECT_EQ(ToHex(event.SerializePartialAsString()), "42 03 0a 01 53");
}

// ---------------------------------------------------------------------------
// The one-member oneof of GenericHostIdentifierEvent.

using HostEvent = hostid::GenericHostIdentifierEvent;

// The oneof here has a single member, yet the same rules hold: the const accessor gives the
// default instance until the mutable accessor creates an empty member, which is then held and
// serialized.
TEST(HostIdentifierOneof, MutableCreatesAnEmptyMemberThatIsWritten) {
  HostEvent event;
  EXPECT_EQ(event.host_identifier_data_case(), HostEvent::HOST_IDENTIFIER_DATA_NOT_SET);
  EXPECT_EQ(&event.dhcp_host_identifier_data(), &hostid::DHCPHostIdentifierEvent::default_instance());
  EXPECT_FALSE(event.has_dhcp_host_identifier_data());
  EXPECT_EQ(event.SerializePartialAsString(), "");

  hostid::DHCPHostIdentifierEvent* member = event.mutable_dhcp_host_identifier_data();
  EXPECT_EQ(event.host_identifier_data_case(), HostEvent::kDhcpHostIdentifierData);
  EXPECT_TRUE(event.has_dhcp_host_identifier_data());
  // A second mutable call returns the existing member instead of creating a new one.
  EXPECT_EQ(event.mutable_dhcp_host_identifier_data(), member);
  // The empty member is written even though none of its fields is set.
  EXPECT_EQ(ToHex(event.SerializePartialAsString()), "3a 00");
  // Nothing ties the member to host_identifier_type.
  EXPECT_FALSE(event.has_host_identifier_type());
}

// Handing over a second object for the same member replaces the first, whose MAC content is then
// gone. Release, set_allocated with nullptr, and both clear functions each leave the oneof empty.
TEST(HostIdentifierOneof, SetAllocatedReleaseAndClearers) {
  HostEvent event;
  auto* first = new hostid::DHCPHostIdentifierEvent;
  first->mutable_mac_address()->set_address("\x01");
  event.set_allocated_dhcp_host_identifier_data(first);
  EXPECT_EQ(&event.dhcp_host_identifier_data(), first);

  auto* second = new hostid::DHCPHostIdentifierEvent;
  // The event owned first, so only second is reachable from here on.
  event.set_allocated_dhcp_host_identifier_data(second);
  EXPECT_EQ(&event.dhcp_host_identifier_data(), second);
  EXPECT_FALSE(event.dhcp_host_identifier_data().has_mac_address());

  // released takes ownership of second, so the event no longer holds a member.
  std::unique_ptr<hostid::DHCPHostIdentifierEvent> released(event.release_dhcp_host_identifier_data());
  EXPECT_EQ(released.get(), second);
  EXPECT_EQ(event.host_identifier_data_case(), HostEvent::HOST_IDENTIFIER_DATA_NOT_SET);
  EXPECT_EQ(event.release_dhcp_host_identifier_data(), nullptr);

  event.mutable_dhcp_host_identifier_data();
  // nullptr empties the oneof even when the member is held.
  event.set_allocated_dhcp_host_identifier_data(nullptr);
  EXPECT_EQ(event.host_identifier_data_case(), HostEvent::HOST_IDENTIFIER_DATA_NOT_SET);

  event.mutable_dhcp_host_identifier_data();
  // clear_host_identifier_data, the oneof-wide clear, empties the single member.
  event.clear_host_identifier_data();
  EXPECT_FALSE(event.has_dhcp_host_identifier_data());

  event.mutable_dhcp_host_identifier_data();
  // The per-member clear has the same effect, and the event then serializes to nothing.
  event.clear_dhcp_host_identifier_data();
  EXPECT_FALSE(event.has_dhcp_host_identifier_data());
  EXPECT_EQ(event.SerializePartialAsString(), "");
}

// Clear deletes the oneof member but keeps the ip_address and timespan objects. A later parse
// therefore has to build a new member.
TEST(HostIdentifierOneof, ClearDeletesTheMemberAndKeepsAddressAndTimespan) {
  auto event = Parse<HostEvent>(std::string(kHostIdHex) + " 30 01 3a 05 0a 03 0a 01 01");
  ASSERT_TRUE(event.IsInitialized());
  ASSERT_TRUE(event.has_dhcp_host_identifier_data());
  // STOP is set so that Clear can be seen to bring back the ALIVE default.
  event.set_operation_type(hostid::HOST_IDENTIFIER_OP_TYPE_STOP);
  const auto* ip = event.mutable_ip_address();
  const auto* timespan = event.mutable_timespan();

  event.Clear();
  EXPECT_EQ(event.host_identifier_data_case(), HostEvent::HOST_IDENTIFIER_DATA_NOT_SET);
  EXPECT_EQ(event.operation_type(), hostid::HOST_IDENTIFIER_OP_TYPE_ALIVE);
  // host_identifier_type reads HOST_IDENTIFIER_TYPE_DHCP after Clear only as its default, since
  // has_host_identifier_type is false.
  EXPECT_EQ(event.host_identifier_type(), hostid::HOST_IDENTIFIER_TYPE_DHCP);
  EXPECT_FALSE(event.has_host_identifier_type());
  EXPECT_FALSE(event.has_ip_address());
  EXPECT_EQ(event.SerializePartialAsString(), "");
  // Both non-oneof sub-records come back as the same objects after Clear.
  EXPECT_EQ(event.mutable_ip_address(), ip);
  EXPECT_EQ(event.mutable_timespan(), timespan);

  // The next parse makes a new member.
  ASSERT_TRUE(event.ParsePartialFromString(FromHex("3a 05 0a 03 0a 01 01")));
  EXPECT_EQ(event.dhcp_host_identifier_data().mac_address().address(), "\x01");
  event.Clear();
  // The member obtained after this second Clear has no MAC, so the parsed member was dropped
  // rather than emptied and reused.
  EXPECT_FALSE(event.mutable_dhcp_host_identifier_data()->has_mac_address());
}

// Merging into an event without a member creates a deep copy of the source's member. Merging into
// an event that already holds it adds fields to the existing object.
TEST(HostIdentifierOneof, MergeFromCreatesOrMergesTheMember) {
  HostEvent from;
  from.mutable_dhcp_host_identifier_data()->mutable_dhcp_server_ip()->set_address("s");
  HostEvent into;
  into.MergeFrom(from);
  EXPECT_TRUE(into.has_dhcp_host_identifier_data());
  EXPECT_NE(&into.dhcp_host_identifier_data(), &from.dhcp_host_identifier_data());
  EXPECT_EQ(into.dhcp_host_identifier_data().dhcp_server_ip().address(), "s");

  HostEvent with_mac;
  with_mac.mutable_dhcp_host_identifier_data()->mutable_mac_address()->set_address("m");
  const auto* member = &with_mac.dhcp_host_identifier_data();
  // with_mac keeps its own member object; that object ends up with both its own MAC "m" and the
  // source's server address "s".
  with_mac.MergeFrom(from);
  EXPECT_EQ(&with_mac.dhcp_host_identifier_data(), member);
  EXPECT_EQ(member->mac_address().address(), "m");
  EXPECT_EQ(member->dhcp_server_ip().address(), "s");

  // Merging an empty event leaves the member object untouched.
  with_mac.MergeFrom(HostEvent());
  EXPECT_EQ(&with_mac.dhcp_host_identifier_data(), member);

  // The copy owns a separate member object yet compares equal field by field through
  // MessageDifferencer.
  HostEvent copy(with_mac);
  EXPECT_NE(&copy.dhcp_host_identifier_data(), member);
  EXPECT_TRUE(MessageDifferencer::Equals(copy, with_mac));
}

// ---------------------------------------------------------------------------
// Clear: declared defaults come back, sub-records and list elements are kept.

// Each record with every field set (lists with one element, the oneof held).
struct FilledRecord {
  // Full message name as the descriptor pool knows it, used by wire_cases to look up the type.
  const char* type;
  // Text-format content that sets every singular field, gives each list exactly one element and
  // selects one member of every oneof. RestoresEveryDefaultAndKeepsSubRecords checks all three.
  const char* text;
};

// Adding a field to one of these messages means extending its text here; otherwise the "not
// filled" or list-size assertion fails. For example, NetFlow lists exactly one packets element.
const FilledRecord kFilled[] = {
    {"appliance_protocol.sensor.passivedns.DnsQuestion", "dns_type: TYPE_MX dns_class: CLASS_IN name: 'n'"},
    {"appliance_protocol.sensor.passivedns.DnsAnswer",
     "dns_type: TYPE_TA dns_class: CLASS_IN name: 'n' address { type: V6 address: '' } alias: 'a' ttl: 5 "
     "priority: 6 rdata: 'r' unknown_dns_type: 7"},
    {"appliance_protocol.sensor.passivedns.DnsRequestor",
     "timespan { timestamp_start: 1 } count: 5 address { type: V6 address: '' }"},
    {"appliance_protocol.sensor.passivedns.PassiveDnsEntry",
     "questions { name: 'q' } error: ERROR_REFUSED answers { name: 'a' } requestors { count: 2 } "
     "nameserver_addresses { type: V4 address: '' } timespan { timestamp_start: 1 } interface: 'i'"},
    {"appliance_protocol.sensor.passivedns.DnsQuestionV17", "dns_type: TYPE_MX dns_class: CLASS_IN name: 'n'"},
    {"appliance_protocol.sensor.passivedns.DnsAnswerV17",
     "dns_type: TYPE_MX dns_class: CLASS_IN name: 'n' address { type: V4 address: '' } alias: 'a' ttl: 1 "
     "priority: 2"},
    {"appliance_protocol.sensor.passivedns.DnsRequestorV17",
     "timespan { timestamp_start: 1 } count: 5 address { type: V4 address: '' }"},
    {"appliance_protocol.sensor.passivedns.PassiveDnsEntryV17",
     "questions { name: 'q' } error: ERROR_REFUSED answers { name: 'a' } requestors { count: 1 } "
     "nameserver_addresses { type: V4 address: '' }"},
    {"appliance_protocol.sensor.netflow.NetFlow",
     "connection { transport_protocol: TCP } tos: 3 timespan { timestamp_start: 1 } packets_out: 7 "
     "packets_in: 7 bytes_out: 7 bytes_in: 7 syns_out: 7 syns_in: 7 fins_out: 7 fins_in: 7 rsts_out: 7 "
     "rsts_in: 7 payload_bytes_signature: 1 label: 'l' dns_name: 'd' app_layer_protocol: 'a' "
     "source: SOURCE_ZQCOLLECTOR_SFLOW pshs_out: 7 pshs_in: 7 acks_out: 7 acks_in: 7 urgs_out: 7 urgs_in: 7 "
     "eces_out: 7 eces_in: 7 cwrs_out: 7 cwrs_in: 7 is_batch_generated: true mtu: 1500 "
     "packets { payload_bytes: 1 } producer_address { type: V6 address: '' } producer_hostname: 'h'"},
    {"appliance_protocol.sensor.netflow.NetFlowTreeNode", "id: 1 start: 2 len: 3 label: 4 children: 5"},
    {"appliance_protocol.sensor.netflow.NetFlowTreeModel", "nodes { id: 1 }"},
    {"appliance_protocol.sensor.netflow.PacketInfo",
     "payload_bytes: 1 timestamp_offset: 2 is_to_server: true tcp_flags: 3"},
    {"appliance_protocol.sensor.clientid.ClientID",
     "user_agent: 'ua' client { type: V6 address: '' } host: 'h' hits: -1"},
    {"appliance_protocol.sensor.cloudasset.CloudAsset",
     "timestamp: 1 cloud_service_provider: 'c' asset_type: 'a' bson: 'b'"},
    {"appliance_protocol.sensor.mailattachments.MailAttachmentInfoFeature", "feature: 'f' value: 'v'"},
    {"appliance_protocol.sensor.mailattachments.MailAttachmentInfo",
     "filename: 'f' filetype: 't' features { feature: 'f' } size: 3 obsolete_hash_type: MD5 "
     "obsolete_hash: 'h' hashes { type: MD5 } task_uuid: 'u'"},
    {"appliance_protocol.sensor.mailattachments.MailAttachment",
     "uuid: 'u' deprecated_info { size: 1 } file: 'f' file_info { md5_hash: 'm' } attachment_filename: 'a' "
     "mime_part_path: 1 action: MAIL_SAMPLE_ACTION_BLOCK encrypted_archive_password: 'p' "
     "encrypted_file_password_candidates: 'c' time_uploaded: 9"},
    {"appliance_protocol.sensor.mailattachments.Mail",
     "message { message_id: 'm' } attachments { uuid: 'a' } urls { url: 'u' } action: MAIL_ACTION_BLOCK "
     "integration_tool { vendor_name: 'v' } mail_status { upload_counter: 1 } mail_uuid: 'x' "
     "local_detections { detector: 'd' }"},
    {"appliance_protocol.sensor.mailattachments.MailUrl",
     "uuid: 'u' url: 'x' oxhelm_upload: UPLOAD_ERROR analysis_error_code: 3 oxhelm_score: 4 task_uuid: 't' "
     "action: MAIL_SAMPLE_ACTION_WARN url_analysis_status: URL_OXHELM_ERROR_UNEXPECTED_REASON "
     "prefilter_score: -5 anchor_tag: 'a' anchor_text: 'b' analyst_sdk_submission_uuid: 'c' "
     "analyst_sdk_follow_up_submission_uuid: 'd' time_uploaded: 1 encrypted_file_password_candidates: 'p'"},
    {"appliance_protocol.sensor.mailattachments.MailLocalDetection", "detector: 'd' action: MAIL_ACTION_BLOCK"},
    {"appliance_protocol.sensor.mailattachments.MailStatus",
     "upload_timestamp: 1 upload_counter: 2 mail_analysis_status: MAIL_ANALYSIS_PROGRESS_FAIL_OPEN_OXHELM "
     "processing_progress { update_timestamp: 1 } delivery_progress { success: true } "
     "quarantine_log { action_uuid: 'a' }"},
    {"appliance_protocol.sensor.mailattachments.MailProcessingProgress",
     "mail_processing_state: MAIL_PROCESSING_STATE_DONE update_timestamp: 1"},
    {"appliance_protocol.sensor.mailattachments.MailDeliveryAttempt",
     "host { vm_uuid: 'v' } reason: MAIL_DELIVERY_REASON_BOUNCE success: true delivery_timestamp: 1 "
     "details: 'd'"},
    {"appliance_protocol.sensor.mailattachments.MailQuarantineLog",
     "quarantine_status: MAIL_QUARANTINE_RELEASED update_timestamp: 1 action_uuid: 'a'"},
    {"appliance_protocol.sensor.mailurls.MailURLs", "message { message_id: 'm' } urls: 'u'"},
    {"appliance_protocol.sensor.hostidentifier.DHCPHostIdentifierEvent",
     "mac_address { address: 'm' } dhcp_server_ip { type: V6 address: '' }"},
    {"appliance_protocol.sensor.hostidentifier.GenericHostIdentifierEvent",
     "hostname: 'h' operation_type: HOST_IDENTIFIER_OP_TYPE_STOP ip_address { type: V6 address: '' } "
     "timespan { timestamp_start: 1 } host_identifier_type: HOST_IDENTIFIER_TYPE_DHCP "
     "dhcp_host_identifier_data { mac_address { address: 'm' } }"},
    {"appliance_protocol.sensor.hostidentifier.MQGenericHostIdentifierEvent",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 host_identifier_events { hostname: 'h' }"},
    {"appliance_protocol.sensor.monitored_host.MonitoredHost",
     "ip { type: V6 address: '' } source: 's' first_seen: 1 last_seen: 2"},
    {"appliance_protocol.zqprotobuf.monitored_host.MQMonitoredHost",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 ip { type: V6 address: '' } source: 's' "
     "first_seen: 1 last_seen: 2"},
    {"appliance_protocol.zqprotobuf.session_tracker.SessionEvents", "key: 'k' events { username: 'u' }"},
    {"appliance_protocol.zqprotobuf.session_tracker.GenericSessionEvent",
     "username: 'u' operation_type: SessionAlive ip_address { type: V6 address: '' } start_timestamp: 1 "
     "end_timestamp: 2 user_sid: 's' session_type: SESSION_TYPE_KERBEROS "
     "proxy_authorization_event { hostname: 'p' }"},
    {"appliance_protocol.zqprotobuf.session_tracker.ADSessionEvent", "user_sid: 's'"},
    {"appliance_protocol.zqprotobuf.session_tracker.ProxyAuthorizationEvent", "hostname: 'h'"},
    {"appliance_protocol.zqprotobuf.session_tracker.MQSessionEvents",
     "user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4 session_events { key: 'k' }"},
};

// Builds the set of type names in kFilled and requires each top-level message of every kFiles file
// to appear in it once. A duplicate entry in kFilled collapses in the set and is not caught; a
// missing one is. Nested message types are not checked, since only message_type(m) of the file is
// walked.
TEST(Clear, EveryRecordIsFilledByTheTable) {
  std::set<std::string> filled;
  for (const auto& record : kFilled) filled.insert(record.type);
  for (const char* name : kFiles) {
    // ASSERT_NE stops the whole test if a listed file is not in the generated pool.
    const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
    ASSERT_NE(file, nullptr) << name;
    for (int m = 0; m < file->message_type_count(); ++m)
      EXPECT_EQ(filled.count(file->message_type(m)->full_name()), 1u) << file->message_type(m)->full_name();
  }
}

// For every record the test checks that the message is fully filled, records its non-oneof
// sub-record objects, and calls Clear. It then checks that nothing is serialized, that every value
// matches a fresh instance, that every oneof is empty, and that the recorded sub-records are still
// there and empty. An ASSERT inside the loop ends the whole test at the first failing record, not
// just that record.
TEST(Clear, RestoresEveryDefaultAndKeepsSubRecords) {
  for (const auto& record : kFilled) {
    SCOPED_TRACE(record.type);
    auto message = wire_cases::FromText(record.type, record.text);
    ASSERT_NE(message, nullptr);
    // fresh is a new, untouched instance of the same type. It is the baseline for the defaults, so
    // declared defaults such as DnsRequestor.count need not be written out here.
    auto fresh = wire_cases::NewMessage(record.type);
    const Descriptor* descriptor = message->GetDescriptor();
    const Reflection* reflection = message->GetReflection();

    std::vector<std::pair<const FieldDescriptor*, const Message*>> held;
    for (int i = 0; i < descriptor->field_count(); ++i) {
      const FieldDescriptor* field = descriptor->field(i);
      // Every list must hold exactly one element. Comparing sizes before and after Clear is enough
      // for lists, so they skip the remaining checks.
      if (field->is_repeated()) {
        ASSERT_EQ(reflection->FieldSize(*message, field), 1) << field->name();
        continue;
      }
      // A singular field must be set unless it belongs to a oneof, because only one member of a
      // oneof can be held.
      ASSERT_TRUE(reflection->HasField(*message, field) || field->containing_oneof() != nullptr)
          << field->name() << " not filled";
      // Only sub-records outside a oneof are remembered, since Clear deletes oneof members, as the
      // session and host identifier tests show, and a pointer check would not hold for them.
      if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && field->containing_oneof() == nullptr)
        held.emplace_back(field, &reflection->GetMessage(*message, field));
    }
    // Every oneof must hold a member before Clear, so that the oneof checks after Clear test a
    // real change.
    for (int i = 0; i < descriptor->oneof_decl_count(); ++i)
      ASSERT_NE(reflection->GetOneofFieldDescriptor(*message, descriptor->oneof_decl(i)), nullptr);

    message->Clear();
    EXPECT_EQ(message->SerializePartialAsString(), "");
    for (int i = 0; i < descriptor->field_count(); ++i) {
      const FieldDescriptor* field = descriptor->field(i);
      if (field->is_repeated()) {
        EXPECT_EQ(reflection->FieldSize(*message, field), 0) << field->name();
        continue;
      }
      EXPECT_FALSE(reflection->HasField(*message, field)) << field->name();
      // Sub-record values are not compared as text; the kept objects are checked by pointer and
      // size below.
      if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) continue;
      std::string cleared, initial;
      // Index -1 selects the singular value. Printing both sides compares cleared and fresh values
      // for any scalar type, enums included.
      TextFormat::PrintFieldValueToString(*message, field, -1, &cleared);
      TextFormat::PrintFieldValueToString(*fresh, field, -1, &initial);
      EXPECT_EQ(cleared, initial) << field->name();
    }
    for (int i = 0; i < descriptor->oneof_decl_count(); ++i)
      EXPECT_EQ(reflection->GetOneofFieldDescriptor(*message, descriptor->oneof_decl(i)), nullptr);
    for (const auto& [field, sub] : held) {
      // MutableMessage returns the same object recorded before Clear, and a byte size of zero
      // shows that it has been emptied.
      EXPECT_EQ(reflection->MutableMessage(message.get(), field), sub) << field->name();
      EXPECT_EQ(sub->ByteSizeLong(), 0u) << field->name();
    }
  }
}

// After Clear, fields read their declared defaults, and presence, not value, decides what is
// written. For example, DnsRequestor's count reads 1 after Clear and writes nothing, but an
// explicit set_count(1) is written even though it equals the default.
TEST(Clear, DeclaredDefaultsReadBackThroughTheAccessors) {
  pdns::DnsRequestor requestor;
  requestor.set_count(5);
  requestor.Clear();
  EXPECT_EQ(requestor.count(), 1);
  EXPECT_EQ(requestor.SerializePartialAsString(), "");
  requestor.set_count(1);
  EXPECT_EQ(ToHex(requestor.SerializePartialAsString()), "10 01");

  pdns::DnsRequestorV17 legacy;
  legacy.set_count(5);
  legacy.Clear();
  // DnsRequestorV17's count reads 0 after Clear, unlike DnsRequestor's 1.
  EXPECT_EQ(legacy.count(), 0);

  pdns::DnsAnswer answer;
  answer.set_dns_type(pdns::TYPE_UNKNOWN);
  answer.set_ttl(9);
  answer.Clear();
  // DnsAnswer's dns_type returns to TYPE_A after Clear, not to the TYPE_UNKNOWN that was set.
  EXPECT_EQ(answer.dns_type(), pdns::TYPE_A);
  EXPECT_EQ(answer.dns_class(), pdns::CLASS_IN);
  EXPECT_EQ(answer.ttl(), 0);

  flow::NetFlow netflow;
  netflow.set_syns_in(4);
  netflow.set_packets_out(4);
  netflow.set_source(flow::SOURCE_ZQCOLLECTOR_SFLOW);
  netflow.Clear();
  EXPECT_EQ(netflow.syns_in(), 0u);
  EXPECT_EQ(netflow.packets_out(), 0u);
  // source returns to SOURCE_ZQPSV, while the counters read 0.
  EXPECT_EQ(netflow.source(), flow::SOURCE_ZQPSV);
  netflow.set_syns_in(0);
  // syns_in set to 0 is still serialized, because it now has presence.
  EXPECT_EQ(ToHex(netflow.SerializePartialAsString()), "78 00");

  Event event;
  event.set_session_type(session::SESSION_TYPE_KERBEROS);
  event.Clear();
  EXPECT_EQ(event.session_type(), session::SESSION_TYPE_ACTIVE_DIRECTORY);
}

// Clear empties lists and keeps sub-record objects, and the next parse fills the retained objects
// in order. The saved pointers therefore match again, and fields absent from the new bytes stay
// unset.
TEST(Clear, ListElementsAreReusedByTheNextParse) {
  auto entry = Parse<pdns::PassiveDnsEntry>(
      "0a 03 1a 01 61 1a 03 1a 01 62 22 02 10 03 2a 04 08 04 12 00 32 05 0d 01 00 00 00");
  // Addresses of the first question, first answer and timespan are saved before Clear for
  // comparison after the re-parse.
  const pdns::DnsQuestion* question = &entry.questions(0);
  const pdns::DnsAnswer* answer = &entry.answers(0);
  const auto* timespan = &entry.timespan();

  entry.Clear();
  EXPECT_EQ(entry.questions_size(), 0);
  EXPECT_EQ(entry.answers_size(), 0);
  EXPECT_EQ(entry.requestors_size(), 0);
  EXPECT_EQ(entry.nameserver_addresses_size(), 0);
  EXPECT_FALSE(entry.has_timespan());

  // The new bytes give one question named "c", one answer and a timespan. Each of them lands in
  // the object retained from before.
  ASSERT_TRUE(entry.ParsePartialFromString(FromHex("0a 03 1a 01 63 1a 00 32 00")));
  EXPECT_EQ(&entry.questions(0), question);
  EXPECT_EQ(entry.questions(0).name(), "c");
  EXPECT_EQ(&entry.answers(0), answer);
  // The reused answer has no name, so the old "a" did not survive in the retained element.
  EXPECT_FALSE(entry.answers(0).has_name());
  EXPECT_EQ(&entry.timespan(), timespan);
  EXPECT_FALSE(entry.timespan().has_timestamp_start());

  // NetFlow parsed with one packets element, whose address is kept across Clear.
  flow::NetFlow netflow = Parse<flow::NetFlow>("aa 02 06 08 01 10 02 18 01");
  const flow::PacketInfo* packet = &netflow.packets(0);
  netflow.Clear();
  // add_packets hands back the retained element, which Clear has already emptied.
  EXPECT_EQ(netflow.add_packets(), packet);
  EXPECT_FALSE(packet->has_payload_bytes());
}

// ---------------------------------------------------------------------------
// MergeFrom appends lists in order and overwrites what the source sets.

const wire_cases::MergeCase kMerges[] = {
    {"AttachmentListsAppend", "appliance_protocol.sensor.mailattachments.MailAttachment",
     "mime_part_path: 1 encrypted_file_password_candidates: 'x'",
     "mime_part_path: [2, 3] encrypted_file_password_candidates: 'y' action: MAIL_SAMPLE_ACTION_WARN",
     "mime_part_path: [1, 2, 3] action: MAIL_SAMPLE_ACTION_WARN "
     "encrypted_file_password_candidates: ['x', 'y']"},
    {"StatusHistoriesConcatenate", "appliance_protocol.sensor.mailattachments.MailStatus",
     "upload_timestamp: 1 upload_counter: 1 "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_RECEIVED update_timestamp: 1 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_LOCAL_ANALYSIS update_timestamp: 2 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_DONE update_timestamp: 3 }",
     "upload_counter: 2 "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_DELIVERY update_timestamp: 4 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_QUARANTINED update_timestamp: 5 } "
     "quarantine_log { quarantine_status: MAIL_QUARANTINE_QUARANTINED update_timestamp: 5 }",
     "upload_timestamp: 1 upload_counter: 2 "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_RECEIVED update_timestamp: 1 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_LOCAL_ANALYSIS update_timestamp: 2 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_DONE update_timestamp: 3 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_DELIVERY update_timestamp: 4 } "
     "processing_progress { mail_processing_state: MAIL_PROCESSING_STATE_QUARANTINED update_timestamp: 5 } "
     "quarantine_log { quarantine_status: MAIL_QUARANTINE_QUARANTINED update_timestamp: 5 }"},
    {"FlowListsAppendAndSetCountersOverwrite", "appliance_protocol.sensor.netflow.NetFlow",
     "syns_out: 5 payload_bytes_signature: 1 packets { payload_bytes: 1 } source: SOURCE_ZQCOLLECTOR_AWS",
     "syns_out: 0 payload_bytes_signature: [2, 3] packets { payload_bytes: 2 }",
     "syns_out: 0 payload_bytes_signature: [1, 2, 3] packets { payload_bytes: 1 } "
     "packets { payload_bytes: 2 } source: SOURCE_ZQCOLLECTOR_AWS"},
    {"UrlListAppendsAndMergesTheMail", "appliance_protocol.sensor.mailurls.MailURLs",
     "message { message_id: 'm' } urls: 'a'", "message { subject: 's' } urls: 'a' urls: ''",
     "message { message_id: 'm' subject: 's' } urls: ['a', 'a', '']"},
    {"SessionBatchAppendsEvents", "appliance_protocol.zqprotobuf.session_tracker.SessionEvents",
     "key: 'k' events { username: 'a' }", "events { username: 'b' } events { username: 'c' }",
     "key: 'k' events { username: 'a' } events { username: 'b' } events { username: 'c' }"},
    {"HostIdentifierBatchAppendsEvents",
     "appliance_protocol.sensor.hostidentifier.MQGenericHostIdentifierEvent",
     "user_id: 1 host_identifier_events { hostname: 'a' }",
     "user_id: 2 host_identifier_events { hostname: 'b' }",
     "user_id: 2 host_identifier_events { hostname: 'a' } host_identifier_events { hostname: 'b' }"},
    {"DnsEntryListsAppend", "appliance_protocol.sensor.passivedns.PassiveDnsEntry",
     "questions { name: 'a' } error: ERROR_NAME", "questions { name: 'b' } answers { name: 'c' }",
     "questions { name: 'a' } questions { name: 'b' } error: ERROR_NAME answers { name: 'c' }"},
};

// Runs the parameterised MergeTest once for each kMerges entry, naming each run through CaseName.
// In FlowListsAppendAndSetCountersOverwrite, syns_out 5 merged with an explicitly set 0 gives 0,
// payload_bytes_signature [1] plus [2, 3] gives [1, 2, 3], and source stays SOURCE_ZQCOLLECTOR_AWS
// because the second text does not set it.
INSTANTIATE_TEST_SUITE_P(ObservationRecords, MergeTest, ::testing::ValuesIn(kMerges),
                         wire_cases::CaseName());

// ---------------------------------------------------------------------------
// What the descriptors declare.

TEST(Descriptors, DeclarationOrderIsKept) {
  // A descriptor lists fields in declaration order, not by field number. MailUrl's first field is
  // uuid with number 6, followed by number 1.
  const Descriptor* url = mail::MailUrl::descriptor();
  EXPECT_EQ(url->field(0)->name(), "uuid");
  EXPECT_EQ(url->field(0)->number(), 6);
  EXPECT_EQ(url->field(1)->number(), 1);
  // NetFlow's third declared field is timespan, number 8, so code that walks fields by index must
  // not assume index and number agree.
  EXPECT_EQ(flow::NetFlow::descriptor()->field(2)->name(), "timespan");
  EXPECT_EQ(flow::NetFlow::descriptor()->field(2)->number(), 8);
  // No field of GenericHostIdentifierEvent carries number 5, so FindFieldByNumber returns nullptr.
  EXPECT_EQ(HostEvent::descriptor()->FindFieldByNumber(5), nullptr);
}

}  // namespace
