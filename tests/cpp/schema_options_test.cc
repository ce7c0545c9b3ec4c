// What the schemas declare beyond names and types, swept over every schema
// file of the library: which fields are deprecated, which state an explicit
// default (and its value), which belong to a oneof, which repeated fields are
// packed, which extensions each file declares, which files are proto3, and
// each file's imports in order. Extensions are swept like fields, files
// without messages included. An entry gained, lost or changed in any of these
// lists fails here, naming the list and the entry.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include "wire_cases.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using wire_cases::SchemaFiles;

// Prefixes of fully qualified names, joined to each entry's tail by string-literal concatenation:
// COMMON "IPAddress.anonymized" becomes one literal. They end in a dot, so the tail holds only the
// rest of the name, and they stay defined to the end of the file.
#define COMMON "appliance_protocol.sensor.common."
#define PDNS "appliance_protocol.sensor.passivedns."
// FLOW and SESSION end in a message name, so their entries give only a field name. SESSION
// "session_data:active_directory_event" also relies on the oneof's full name sharing that prefix.
#define FLOW "appliance_protocol.sensor.netflow.NetFlow."
#define SESSION "appliance_protocol.zqprotobuf.session_tracker.GenericSessionEvent."
#define STATS "appliance_protocol.sensor.sensorstats."
#define ENDPOINT "appliance_protocol.zqprotobuf.endpoint."
#define ENDPOINT_UPLOAD "appliance_protocol.zqprotobuf.endpoint_upload."
#define FETCHER "appliance_protocol.zqprotobuf.zqurl_fetcher."
// QOZ is a package prefix and differs from the directory prefix QOZ_FILE below, so full names and
// file paths here cannot be derived from one another.
#define QOZ "appliance_protocol.qoz.tavrel.qoz."
// INTEL prefixes dotted full names, while INTEL_FILE prefixes the file paths of the same schemas
// and is used in kProto3Files and kImports.
#define INTEL "appliance_protocol.qoz_vesk.tavrel.qoz.intelligence."
#define INTEL_FILE "appliance_protocol/qoz_vesk/proto3/tavrel/qoz/intelligence/"

// Full names of every field or extension whose options mark it deprecated. As a set, order is
// irrelevant and only membership is compared.
const std::set<std::string> kDeprecated = {
    COMMON "MailMessage.deprecated_recipient",
    "appliance_protocol.sensor.alert.Alert.deprecated_entry",
    "appliance_protocol.sensor.alert.Alert.deprecated_extra_info",
    "appliance_protocol.sensor.idsdownload.IDSDownload.dst_hostname",
    "appliance_protocol.sensor.mailattachments.MailAttachment.deprecated_info",
    SESSION "user_sid",
    "appliance_protocol.zqprotobuf.postprocessing.AnalysisCompleted.task_uuid",
    "appliance_protocol.zqprotobuf.postprocessing.AnalysisCompleted.deprecated_access_key_ids",
};

// Field and the default it states, as text format prints it.
const std::map<std::string, std::string> kExplicitDefaults = {
    {COMMON "IPAddress.anonymized", "false"},
    {COMMON "MACAddress.anonymized", "false"},
    {COMMON "Hostname.anonymized", "false"},
    {"appliance_protocol.sensor.alert.Alert.action", "LOG"},
    {"appliance_protocol.sensor.alert.Alert.occurrences", "1"},
    {PDNS "DnsQuestion.dns_type", "TYPE_A"},
    {PDNS "DnsQuestion.dns_class", "CLASS_IN"},
    {PDNS "DnsAnswer.dns_type", "TYPE_A"},
    {PDNS "DnsAnswer.dns_class", "CLASS_IN"},
    {PDNS "DnsRequestor.count", "1"},
    {PDNS "PassiveDnsEntryV17.error", "ERROR_NONE"},
    {FLOW "packets_out", "0"}, {FLOW "packets_in", "0"}, {FLOW "bytes_out", "0"},
    {FLOW "bytes_in", "0"},    {FLOW "syns_out", "0"},   {FLOW "syns_in", "0"},
    {FLOW "fins_out", "0"},    {FLOW "fins_in", "0"},    {FLOW "rsts_out", "0"},
    {FLOW "rsts_in", "0"},     {FLOW "pshs_out", "0"},   {FLOW "pshs_in", "0"},
    {FLOW "acks_out", "0"},    {FLOW "acks_in", "0"},    {FLOW "urgs_out", "0"},
    {FLOW "urgs_in", "0"},     {FLOW "eces_out", "0"},   {FLOW "eces_in", "0"},
    {FLOW "cwrs_out", "0"},    {FLOW "cwrs_in", "0"},
    {SESSION "session_type", "SESSION_TYPE_ACTIVE_DIRECTORY"},
    {"appliance_protocol.sensor.heartbeat.Heartbeat.utc_offset", "0"},
    {STATS "DNSCacheStats.total_requests", "0"},
    {STATS "DNSCacheStats.cache_misses", "0"},
    {STATS "DNSCacheStats.unsupported_requests", "0"},
    {STATS "QueueStats.dropped_heartbeats", "0"},
    {STATS "QueueStats.dropped_alerts", "0"},
    {STATS "QueueStats.dropped_tcp_pcaps", "0"},
    {STATS "QueueStats.dropped_dns_bad_packets", "0"},
    {STATS "QueueStats.dropped_dns_answers", "0"},
    {STATS "QueueStats.dropped_other", "0"},
    {STATS "QueueStats.dropped_netflows", "0"},
    {STATS "AlertsStats.num_block_ip", "0"},
    {STATS "AlertsStats.num_block_dns", "0"},
    {STATS "AlertsStats.num_block_dynip", "0"},
    {STATS "AlertsStats.num_log_ip", "0"},
    {STATS "AlertsStats.num_log_dns", "0"},
    {STATS "AlertsStats.num_log_dynip", "0"},
    {STATS "AlertsStats.num_test_ip", "0"},
    {STATS "AlertsStats.num_test_dns", "0"},
    {STATS "AlertsStats.num_test_dynip", "0"},
    {STATS "CaptureStats.total_packets", "0"},
    {STATS "CaptureStats.tcp_packets", "0"},
    {STATS "CaptureStats.udp_packets", "0"},
    {STATS "CaptureStats.lib_num_received", "0"},
    {STATS "CaptureStats.lib_num_dropped", "0"},
    {STATS "CaptureStats.lib_num_dropped_by_interface", "0"},
    {STATS "NetworkTopology.num_clients", "0"},
    {FETCHER "FetchRequest.hooking_mode", "PASSIVE"},
    {QOZ "uint32_as", "UINT32_DEFAULT"},
    {QOZ "uint64_as", "UINT64_DEFAULT"},
    {QOZ "bytes_as", "BYTES_DEFAULT"},
    {QOZ "redact", "REDACT_NONE"},
};

// Oneof and member.
const std::set<std::string> kOneofMembers = {
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:negotiate",
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:session_setup",
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:tree_connect",
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:create",
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:file",
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:rename",
    "appliance_protocol.sensor.idssmb.IDSSMB.event_spec:dcerpc",
    "appliance_protocol.sensor.idssmb.DCERPC.request_spec:generic_request",
    "appliance_protocol.sensor.idssmb.DCERPC.request_spec:bind_request",
    "appliance_protocol.sensor.idssmb.DCERPC.response_spec:generic_response",
    "appliance_protocol.sensor.hostidentifier.GenericHostIdentifierEvent.host_identifier_data:dhcp_host_identifier_data",
    SESSION "session_data:active_directory_event",
    SESSION "session_data:proxy_authorization_event",
    "appliance_protocol.zqprotobuf.zqanta.HostIDReport.host_id_report:host_id",
    "appliance_protocol.zqprotobuf.zqanta.HostIDReport.host_id_report:host_id_expiration",
    "appliance_protocol.zqprotobuf.zqanta_service.Request.request:process_request",
    "appliance_protocol.zqprotobuf.zqanta_service.Request.request:flush_request",
    "appliance_protocol.zqprotobuf.zqanta_service.Request.request:configure_request",
    "appliance_protocol.zqprotobuf.zqanta_service.Request.request:query_status_request",
    "appliance_protocol.zqprotobuf.breach.MQBreach.breach_action:breach_correlation",
    "appliance_protocol.zqprotobuf.breach.MQBreach.breach_action:breach_update",
    "appliance_protocol.zqprotobuf.breach.MQBreachCorrelationEvent.breach_event:network_event",
    "appliance_protocol.zqprotobuf.breach.MQBreachCorrelationEvent.breach_event:mail_message_event",
    "appliance_protocol.sensor.zqshed.ZQShedSubmission.submission:rumo_submission",
    "appliance_protocol.sensor.zqshed.ZQShedSubmission.submission:oxhelm_submission",
    "appliance_protocol.sensor.zqshed.ZQShedSubmission.submission:crashdump_submission",
    "appliance_protocol.zqprotobuf.prefilter.Request.request:analysis_request",
    "appliance_protocol.zqprotobuf.prefilter.Request.request:query_request",
    QOZ "ndr.FileEventMsg.event:file_transfer_event",
    QOZ "ndr.FileEventMsg.event:file_verdict_update_event",
    QOZ "ndr.FileEventMsg.event:endpoint_file_event",
    INTEL "nta.v1.UnionValue.value_type:list_number_value",
    INTEL "nta.v1.UnionValue.value_type:list_string_value",
    INTEL "nta.v1.UnionValue.value_type:list_bool_value",
    INTEL "nta.v1.UnionValue.value_type:json_value",
    INTEL "nta.v1.UnionValue.value_type:list_flow_value",
};

// Repeated fields written packed (proto3 numbers by default, proto2 only with
// [packed = true]).
const std::set<std::string> kPacked = {
    "appliance_protocol.zqprotobuf.zqanta.HourlyTimeseriesFact.hours",
    INTEL "nta.v1.Connection.vland_id",
    INTEL "nta.v1.ListNumber.list_number_value",
    INTEL "nta.v1.ListBoolean.list_boolean_value",
    INTEL "nta.v1.DataFlow.transport_protocols",
    INTEL "nta.v1.DataFlow.server_ports",
    INTEL "L7AttributeMsg.app_id",
    INTEL "L7AttributeMsg.http_method",
    INTEL "L7AttributeMsg.tls_cipher",
    INTEL "L7AttributeMsg.tls_version",
    INTEL "L7AttributeMsg.cifs_version",
    INTEL "pubsub.v1.L7AttributeMsg.app_id",
    INTEL "pubsub.v1.L7AttributeMsg.http_method",
    INTEL "pubsub.v1.L7AttributeMsg.tls_cipher",
    INTEL "pubsub.v1.L7AttributeMsg.tls_version",
    INTEL "pubsub.v1.L7AttributeMsg.cifs_version",
    INTEL "pubsub.v1.TopicMsg.message_types",
};

// Every extension, with the type it extends: "extendee <- extension".
const std::set<std::string> kExtensions = {
    ENDPOINT "TraceEvent <- " ENDPOINT "ProcessStartEvent.trace_event",
    ENDPOINT "TraceEvent <- " ENDPOINT "ProcessStopEvent.trace_event",
    ENDPOINT "ExecuteCommandJob <- " ENDPOINT "ExecuteLocalCommandJob.execute_command_job",
    ENDPOINT_UPLOAD "Alert <- " ENDPOINT_UPLOAD "ProcessStartAlert.alert",
    ENDPOINT_UPLOAD "Alert <- " ENDPOINT_UPLOAD "IocResultAlert.alert",
    FETCHER "Message <- " FETCHER "FetchRequest.message",
    FETCHER "Message <- " FETCHER "FetchResponse.message",
    FETCHER "Message <- " FETCHER "DaemonCommand.message",
    "google.protobuf.FieldOptions <- " QOZ "uint32_as",
    "google.protobuf.FieldOptions <- " QOZ "uint64_as",
    "google.protobuf.FieldOptions <- " QOZ "bytes_as",
    "google.protobuf.FieldOptions <- " QOZ "redact",
};

// Files whose syntax is proto3.
const std::set<std::string> kProto3Files = {
    INTEL_FILE "intelligence_pubsub.proto",
    INTEL_FILE "core/v1/core_types.proto",
    INTEL_FILE "nta/v1/nta.proto",
    INTEL_FILE "nta/v1/nta_core_types.proto",
    INTEL_FILE "pubsub/v1/pubsub.proto",
    INTEL_FILE "pubsub/v1/pubsub_notification.proto",
    INTEL_FILE "pubsub/v1/pubsub_core_types.proto",
};

// Directory prefixes for the paths in kImports, written with slashes, as FindFileByName and
// dependency names report them.
#define ZQ_FILE "appliance_protocol/zqprotobuf/"
#define SENSOR_FILE "appliance_protocol/sensor/"
#define QOZ_FILE "appliance_protocol/qoz/proto_oh/tavrel/qoz/"

// Every schema file and its imports, in order, the runtime's own included.
// Some imports are kept although nothing of them is used: they register the
// imported schema with the importing one (zqanta_service imports zqanta).
const std::map<std::string, std::vector<std::string>> kImports = {
    {ZQ_FILE "tic.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "net.proto", {}},
    {ZQ_FILE "ioc.proto", {}},
    {ZQ_FILE "endpoint.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "monitoring.proto", {}},
    {ZQ_FILE "jsd.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "update.proto", {}},
    {ZQ_FILE "zqurl_fetcher.proto", {}},
    {ZQ_FILE "knowledgebase_alerting.proto", {}},
    {ZQ_FILE "detection_entity.proto", {}},
    {ZQ_FILE "analysis_history.proto", {}},
    {ZQ_FILE "zqurld.proto", {}},
    {ZQ_FILE "zqanta.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "register_completion_request.proto", {}},
    {ZQ_FILE "breach.proto", {SENSOR_FILE "queuemessage.proto"}},
    {ZQ_FILE "notificationproxy.proto", {}},
    {ZQ_FILE "endpoint_upload.proto",
     {ZQ_FILE "net.proto", ZQ_FILE "endpoint.proto", ZQ_FILE "endpoint_manager.proto",
      ZQ_FILE "integration.proto"}},
    {ZQ_FILE "postprocessing.proto", {}},
    {ZQ_FILE "prefilter.proto", {}},
    {ZQ_FILE "endpoint_manager.proto", {ZQ_FILE "net.proto", ZQ_FILE "endpoint.proto"}},
    {ZQ_FILE "frontend_command.proto", {}},
    {ZQ_FILE "audit_log.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "session_tracker.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "integration.proto", {}},
    {ZQ_FILE "intel.proto", {}},
    {ZQ_FILE "monitored_host.proto", {ZQ_FILE "net.proto"}},
    {ZQ_FILE "zqanta_service.proto", {ZQ_FILE "zqanta.proto"}},
    {SENSOR_FILE "idsdownload.proto",
     {SENSOR_FILE "common.proto", SENSOR_FILE "file.proto", SENSOR_FILE "ftptransfer.proto",
      SENSOR_FILE "smb2transfer.proto", ZQ_FILE "integration.proto", SENSOR_FILE "httptransfer.proto"}},
    {SENSOR_FILE "passivedns.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "notification.proto", {SENSOR_FILE "common.proto", SENSOR_FILE "network_ioc_feed.proto"}},
    {SENSOR_FILE "pcap.proto", {SENSOR_FILE "common.proto", SENSOR_FILE "alert.proto"}},
    {SENSOR_FILE "mailurls.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "alert.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "siem.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "update.proto", {}},
    {SENSOR_FILE "mailattachments.proto",
     {SENSOR_FILE "common.proto", SENSOR_FILE "file.proto", ZQ_FILE "integration.proto"}},
    {SENSOR_FILE "idsalert.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "common.proto", {}},
    {SENSOR_FILE "perfstats.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "network_ioc_feed.proto", {}},
    {SENSOR_FILE "cloudasset.proto", {}},
    {SENSOR_FILE "netflow.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "useraction.proto", {SENSOR_FILE "common.proto", SENSOR_FILE "alert.proto"}},
    {SENSOR_FILE "idsurl.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "clientid.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "heartbeat.proto", {}},
    {SENSOR_FILE "sensorstats.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "queuemessage.proto",
     {SENSOR_FILE "alert.proto", SENSOR_FILE "baddns.proto", SENSOR_FILE "cloudasset.proto",
      SENSOR_FILE "common.proto", SENSOR_FILE "heartbeat.proto", SENSOR_FILE "passivedns.proto",
      SENSOR_FILE "pcap.proto", SENSOR_FILE "sensorstats.proto", SENSOR_FILE "perfstats.proto",
      SENSOR_FILE "idsdownload.proto", SENSOR_FILE "idsalert.proto", SENSOR_FILE "idsevent.proto",
      SENSOR_FILE "idsurl.proto", SENSOR_FILE "idstls.proto", SENSOR_FILE "idssmb.proto",
      SENSOR_FILE "mailattachments.proto", SENSOR_FILE "mailurls.proto", SENSOR_FILE "useraction.proto",
      ZQ_FILE "integration.proto"}},
    {SENSOR_FILE "ftptransfer.proto", {}},
    {SENSOR_FILE "idssmb.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "baddns.proto", {}},
    {SENSOR_FILE "idsevent.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "idstls.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "upload.proto",
     {SENSOR_FILE "alert.proto", SENSOR_FILE "baddns.proto", SENSOR_FILE "common.proto",
      SENSOR_FILE "cloudasset.proto", SENSOR_FILE "heartbeat.proto", SENSOR_FILE "netflow.proto",
      SENSOR_FILE "passivedns.proto", SENSOR_FILE "pcap.proto", SENSOR_FILE "sensorstats.proto",
      SENSOR_FILE "idsurl.proto", SENSOR_FILE "idsalert.proto", SENSOR_FILE "idsdownload.proto",
      SENSOR_FILE "idsevent.proto", SENSOR_FILE "idssmb.proto", SENSOR_FILE "idstls.proto",
      SENSOR_FILE "mailurls.proto", SENSOR_FILE "mailattachments.proto", SENSOR_FILE "perfstats.proto",
      SENSOR_FILE "clientid.proto", SENSOR_FILE "hostidentifier.proto", SENSOR_FILE "monitored_host.proto"}},
    {SENSOR_FILE "hostidentifier.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "analyst_sdk.proto", {}},
    {SENSOR_FILE "file.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "anomalyalert.proto", {SENSOR_FILE "common.proto"}},
    {SENSOR_FILE "smb2transfer.proto", {}},
    {SENSOR_FILE "httptransfer.proto", {}},
    {SENSOR_FILE "zqshed.proto",
     {SENSOR_FILE "common.proto", SENSOR_FILE "idsdownload.proto", SENSOR_FILE "idsurl.proto",
      ZQ_FILE "session_tracker.proto", SENSOR_FILE "upload.proto"}},
    {SENSOR_FILE "monitored_host.proto", {SENSOR_FILE "common.proto"}},
    {QOZ_FILE "core_types.proto", {QOZ_FILE "core_field_options.proto"}},
    {QOZ_FILE "core_field_options.proto", {"google/protobuf/descriptor.proto"}},
    {QOZ_FILE "context/ids/ids_event.proto", {QOZ_FILE "core_types.proto"}},
    {QOZ_FILE "context/ids/ids_pcap.proto", {QOZ_FILE "core_types.proto"}},
    {QOZ_FILE "ndr/cloud_connector.proto", {QOZ_FILE "core_field_options.proto", QOZ_FILE "core_types.proto"}},
    {QOZ_FILE "vesk/vesk_flows.proto", {QOZ_FILE "core_types.proto"}},
    {INTEL_FILE "intelligence_pubsub.proto", {"google/protobuf/any.proto"}},
    {INTEL_FILE "core/v1/core_types.proto", {"google/protobuf/struct.proto"}},
    {INTEL_FILE "nta/v1/nta.proto", {INTEL_FILE "core/v1/core_types.proto", INTEL_FILE "nta/v1/nta_core_types.proto"}},
    {INTEL_FILE "nta/v1/nta_core_types.proto", {INTEL_FILE "core/v1/core_types.proto"}},
    {INTEL_FILE "pubsub/v1/pubsub.proto", {"google/protobuf/any.proto", INTEL_FILE "core/v1/core_types.proto"}},
    {INTEL_FILE "pubsub/v1/pubsub_notification.proto", {INTEL_FILE "pubsub/v1/pubsub_core_types.proto"}},
    {INTEL_FILE "pubsub/v1/pubsub_core_types.proto", {}},
};

// Describing entries and values in failure messages.
const std::string& KeyOf(const std::string& entry) { return entry; }
// KeyOf gives the lookup key of a container entry: a set entry is its own key, and a map entry's
// key is its first member. With both overloads, ExpectSameEntries runs one loop over sets and maps
// alike.
template <class Value>
const std::string& KeyOf(const std::pair<const std::string, Value>& entry) {
  return entry.first;
}
// Show prints an entry for a failure line. The overloads resolve by the entry's type, so a set
// entry prints as the bare name and a map entry as name = value.
std::string Show(const std::string& value) { return value; }
std::string Show(const std::vector<std::string>& names) {
  std::string shown = "[";
  // The separator test relies on the opening bracket: while only "[" is present the size is 1, so
  // no comma is written. For {"a", "b"} this goes "[", "[a", "[a, b", then "[a, b]". An empty list
  // shows as "[]".
  for (const std::string& name : names) shown += (shown.size() > 1 ? ", " : "") + name;
  return shown + "]";
}
template <class Value>
std::string Show(const std::pair<const std::string, Value>& entry) {
  // Recurses into Show for the value, so an import entry prints as path = [dep, dep] and a default
  // as name = value.
  return entry.first + " = " + Show(entry.second);
}
// ValueDifference describes two differing map values. For single strings, both are spelled out.
std::string ValueDifference(const std::string& expected, const std::string& found) {
  return "expected " + expected + ", found " + found;
}
std::string ValueDifference(const std::vector<std::string>& expected, const std::vector<std::string>& found) {
  // Import lists go to wire_cases::OrderDifference, so order-sensitive differences get that
  // helper's description.
  return wire_cases::OrderDifference(expected, found);
}

// Compares a list the schemas declare with the one the library registers, a
// set of names or a map of names to values, and names every difference on a
// line of its own: entries expected but not found, entries found but not
// expected, and (maps) entries whose values differ, with both values.
template <class Container>
void ExpectSameEntries(const char* list, const Container& expected, const Container& found) {
  // For std::set, key_type and value_type are both std::string. For std::map, value_type is
  // pair<const key, value>, so this is true only for maps. It gates the value comparison below
  // through if constexpr, because a set's string entry has no second member and that branch would
  // not compile for sets.
  constexpr bool kHasValues = !std::is_same_v<typename Container::key_type, typename Container::value_type>;
  // Differences are gathered rather than reported one by one, so a single failure lists every
  // changed entry of this list.
  std::ostringstream differences;
  for (const auto& entry : expected) {
    // First pass: entries the schemas declare that the library does not register, matched by key
    // only.
    if (found.count(KeyOf(entry)) == 0) differences << "\n" << list << ": expected, not found: " << Show(entry);
  }
  // Second pass: registered entries the list lacks and, for maps, entries present in both whose
  // values differ.
  for (const auto& entry : found) {
    // For maps, the iterator found here is kept, so its value can be compared without a second
    // lookup.
    const auto wanted = expected.find(KeyOf(entry));
    if (wanted == expected.end()) {
      differences << "\n" << list << ": found, not expected: " << Show(entry);
    } else if constexpr (kHasValues) {
      // For import vectors, != compares the length and each element by position, so the same
      // imports in another order count as a difference.
      if (wanted->second != entry.second) {
        differences << "\n"
                    << list << ": " << entry.first << ": " << ValueDifference(wanted->second, entry.second);
      }
    }
  }
  // EXPECT rather than ASSERT, so a test comparing several lists still checks the lists after a
  // failing one.
  EXPECT_TRUE(differences.str().empty())
      << list << " differs from what the library registers:" << differences.str();
}

// Fields and extensions declared in a message, and in its nested messages.
void CollectFields(const Descriptor* message, std::vector<const FieldDescriptor*>* fields) {
  // Declared fields come first, then extensions declared inside this message's scope, such as
  // ProcessStartEvent.trace_event. Such an extension's containing_type is the message it extends,
  // not this one.
  for (int i = 0; i < message->field_count(); ++i) fields->push_back(message->field(i));
  for (int i = 0; i < message->extension_count(); ++i) fields->push_back(message->extension(i));
  // Recursion reaches nested messages at any depth, depth first, so no message type needs listing.
  for (int i = 0; i < message->nested_type_count(); ++i) CollectFields(message->nested_type(i), fields);
}

// An extension's explicit default as text format prints it (enums and numbers).
std::string ExtensionDefault(const FieldDescriptor* field) {
  // Chooses the getter by the extension's C++ type, since each default is stored under its own
  // type. For example, the enum default of QOZ uint32_as yields its value name, UINT32_DEFAULT,
  // matching kExplicitDefaults.
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_ENUM: return field->default_value_enum()->name();
    case FieldDescriptor::CPPTYPE_INT32: return std::to_string(field->default_value_int32());
    case FieldDescriptor::CPPTYPE_INT64: return std::to_string(field->default_value_int64());
    case FieldDescriptor::CPPTYPE_UINT32: return std::to_string(field->default_value_uint32());
    case FieldDescriptor::CPPTYPE_UINT64: return std::to_string(field->default_value_uint64());
    // Booleans print as the words text format uses, not as 1 or 0.
    case FieldDescriptor::CPPTYPE_BOOL: return field->default_value_bool() ? "true" : "false";
    // The remaining case quotes a string default, in the form text format gives string values.
    default: return "\"" + field->default_value_string() + "\"";
  }
}

// Gathers every field and extension of every schema file: the fields of each top-level message and
// its nested types, plus extensions declared at file level, such as the FieldOptions extensions of
// core_field_options. A file with no messages contributes only its file-level extensions.
std::vector<const FieldDescriptor*> AllFields() {
  std::vector<const FieldDescriptor*> fields;
  for (const std::string& name : SchemaFiles()) {
    // Only files compiled into the program are in the generated pool. FindFileByName returns null
    // for any other name.
    const auto* file = DescriptorPool::generated_pool()->FindFileByName(name);
    EXPECT_NE(file, nullptr) << name << " is not registered";
    // A missing file is a non-fatal failure and is skipped, so the sweep still covers the
    // remaining files.
    if (file == nullptr) continue;
    for (int i = 0; i < file->message_type_count(); ++i) CollectFields(file->message_type(i), &fields);
    for (int i = 0; i < file->extension_count(); ++i) fields.push_back(file->extension(i));
  }
  return fields;
}

// One sweep over all fields fills five lists, and each is then compared with its declared
// counterpart. A single schema change can therefore fail several lists at once.
TEST(SchemaOptions, DeprecatedDefaultedAndOneofFieldsAreExactlyTheDeclaredOnes) {
  std::set<std::string> deprecated;
  std::map<std::string, std::string> defaults;
  std::set<std::string> oneof_members;
  std::set<std::string> packed;
  std::set<std::string> extensions;
  // AllFields is called once. Its pointers refer to descriptors owned by the generated pool, which
  // outlive the test.
  for (const FieldDescriptor* field : AllFields()) {
    if (field->is_extension()) {
      // For an extension, containing_type is the extended type. The key pairs it with the
      // extension's full name, whose scope is where the extension was declared. Example:
      // trace_event, declared in ProcessStartEvent and extending TraceEvent, gives ENDPOINT
      // TraceEvent <- ENDPOINT ProcessStartEvent.trace_event.
      extensions.insert(field->containing_type()->full_name() + " <- " + field->full_name());
    }
    if (field->options().deprecated()) deprecated.insert(field->full_name());
    // has_default_value is true only for a default stated in the schema. Fields that rely on the
    // type's implicit zero, empty or first-enum default are left out.
    if (field->has_default_value()) {
      std::string value;
      if (field->is_extension()) {
        value = ExtensionDefault(field);  // the extendee may be the runtime's own type
      } else {
        // A fresh message of the containing type has the field unset, so printing it yields the
        // field's default. Index -1 asks for a singular value, which holds because a repeated
        // field cannot state a default.
        auto empty = wire_cases::NewMessage(field->containing_type()->full_name());
        // Text format prints enums by value name and numbers in decimal, as in LOG for
        // Alert.action and 1 for Alert.occurrences.
        google::protobuf::TextFormat::PrintFieldValueToString(*empty, field, -1, &value);
      }
      // Keys are full names, which are unique within the pool, so no default overwrites another.
      defaults[field->full_name()] = value;
    }
    if (field->containing_oneof() != nullptr) {
      // A oneof's full name is its message's full name plus the oneof name, so IDSSMB's negotiate
      // member becomes the IDSSMB.event_spec:negotiate entry.
      oneof_members.insert(field->containing_oneof()->full_name() + ":" + field->name());
    }
    // is_packed covers both ways a field gets packed: proto2 fields with packed = true, and
    // repeated scalar numeric or enum fields of proto3 files by default.
    if (field->is_packed()) packed.insert(field->full_name());
  }
  // The first argument is the label each failure line carries. It matches the constant's name, so
  // the list to edit is plain.
  ExpectSameEntries("kDeprecated", kDeprecated, deprecated);
  ExpectSameEntries("kExplicitDefaults", kExplicitDefaults, defaults);
  ExpectSameEntries("kOneofMembers", kOneofMembers, oneof_members);
  ExpectSameEntries("kPacked", kPacked, packed);
  ExpectSameEntries("kExtensions", kExtensions, extensions);
}

// Unlike the other sweeps, a missing file stops this test at once through ASSERT_NE, before file
// is dereferenced.
TEST(SchemaOptions, Proto3FilesAreExactlyTheDeclaredOnes) {
  std::set<std::string> proto3;
  for (const std::string& name : SchemaFiles()) {
    const auto* file = DescriptorPool::generated_pool()->FindFileByName(name);
    ASSERT_NE(file, nullptr) << name;
    // Only proto3 files are collected, so every other registered file must stay out of
    // kProto3Files.
    if (file->syntax() == google::protobuf::FileDescriptor::SYNTAX_PROTO3) proto3.insert(name);
  }
  ExpectSameEntries("kProto3Files", kProto3Files, proto3);
}

// Each file's imports as registered: their names, in the schema's order.
TEST(SchemaOptions, EveryFileImportsExactlyTheDeclaredFilesInOrder) {
  // Builds the same shape as kImports: each registered file maps to its dependency paths in the
  // order the library records them.
  std::map<std::string, std::vector<std::string>> imports;
  for (const std::string& name : SchemaFiles()) {
    const auto* file = DescriptorPool::generated_pool()->FindFileByName(name);
    EXPECT_NE(file, nullptr) << name << " is not registered";
    if (file == nullptr) continue;
    // operator[] creates the entry even for a file with no dependencies. Every registered file
    // therefore appears here, and kImports must list it too, with an empty list where it imports
    // nothing.
    std::vector<std::string>& names = imports[name];
    // dependency(i) follows the import order of the schema file, so a reordered import fails the
    // vector comparison in ExpectSameEntries.
    for (int i = 0; i < file->dependency_count(); ++i) names.push_back(file->dependency(i)->name());
  }
  // A file in SchemaFiles but absent from kImports reports found, not expected. A kImports key
  // that is not registered reports expected, not found.
  ExpectSameEntries("kImports", kImports, imports);
}

}  // namespace
