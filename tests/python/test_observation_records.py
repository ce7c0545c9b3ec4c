"""The account-keyed queue records of host identifiers, monitored hosts and
session events: built in one language, read in the other, and refused alike
when incomplete."""
import unittest

import kirun_testing as kt
from google.protobuf import message, text_format

HOST_EVENTS = "appliance_protocol.sensor.hostidentifier.MQGenericHostIdentifierEvent"
QUEUE_HOST = "appliance_protocol.zqprotobuf.monitored_host.MQMonitoredHost"
SENSOR_HOST = "appliance_protocol.sensor.monitored_host.MonitoredHost"
SESSIONS = "appliance_protocol.zqprotobuf.session_tracker.MQSessionEvents"


def set_address(address, octets):
    address.type = 4 if len(octets) == 4 else 6
    address.address = octets


def host_events():
    cls = kt.message_class(HOST_EVENTS)
    record = cls(user_id=4294967295, access_key_id=2, subkey_id=300, utc_timestamp=4294967295)
    event_cls = kt.message_class(cls.DESCRIPTOR.fields_by_name["host_identifier_events"].message_type.full_name)
    first = record.host_identifier_events.add()
    first.hostname = "h\u00e9te"
    first.operation_type = kt.enum_number(event_cls, "operation_type", "HOST_IDENTIFIER_OP_TYPE_STOP")
    set_address(first.ip_address, bytes(range(16)))
    first.timespan.timestamp_start = 1
    first.timespan.timestamp_end = 2
    first.host_identifier_type = kt.enum_number(event_cls, "host_identifier_type", "HOST_IDENTIFIER_TYPE_DHCP")
    first.dhcp_host_identifier_data.mac_address.address = b"\x00\x11\x22\x33\x44\x55"
    set_address(first.dhcp_host_identifier_data.dhcp_server_ip, b"\x0a\x00\x00\x01")
    # The second event holds an empty DHCP member.
    second = record.host_identifier_events.add()
    second.hostname = ""
    second.operation_type = kt.enum_number(event_cls, "operation_type", "HOST_IDENTIFIER_OP_TYPE_ALIVE")
    set_address(second.ip_address, b"\x01\x02\x03\x04")
    second.timespan.timestamp_start = 0
    second.dhcp_host_identifier_data.SetInParent()
    return record


HOST_EVENTS_TEXT = r"""
user_id: 4294967295 access_key_id: 2 subkey_id: 300 utc_timestamp: 4294967295
host_identifier_events {
  hostname: "h\303\251te" operation_type: HOST_IDENTIFIER_OP_TYPE_STOP
  ip_address { type: V6 address: "\000\001\002\003\004\005\006\007\010\011\012\013\014\015\016\017" }
  timespan { timestamp_start: 1 timestamp_end: 2 }
  host_identifier_type: HOST_IDENTIFIER_TYPE_DHCP
  dhcp_host_identifier_data {
    mac_address { address: "\000\021\"3DU" }
    dhcp_server_ip { type: V4 address: "\n\000\000\001" }
  }
}
host_identifier_events {
  hostname: "" operation_type: HOST_IDENTIFIER_OP_TYPE_ALIVE
  ip_address { type: V4 address: "\001\002\003\004" } timespan { timestamp_start: 0 }
  dhcp_host_identifier_data {}
}
"""


def queue_host():
    cls = kt.message_class(QUEUE_HOST)
    record = cls(user_id=1, access_key_id=2, subkey_id=3, utc_timestamp=4, source="s", first_seen=7, last_seen=8)
    set_address(record.ip, b"\x01\x02\x03\x04")
    return record


QUEUE_HOST_TEXT = r"""
user_id: 1 access_key_id: 2 subkey_id: 3 utc_timestamp: 4
ip { type: V4 address: "\001\002\003\004" } source: "s" first_seen: 7 last_seen: 8
"""
QUEUE_HOST_HEX = ("08 01 10 02 18 03 25 04 00 00 00 2a 08 08 04 12 04 01 02 03 04 "
                  "32 01 73 3d 07 00 00 00 45 08 00 00 00")


def sessions():
    cls = kt.message_class(SESSIONS)
    record = cls(user_id=7, access_key_id=0, subkey_id=0, utc_timestamp=1)
    record.session_events.key = "k"
    event_cls = kt.message_class(
        record.session_events.DESCRIPTOR.fields_by_name["events"].message_type.full_name)
    for name, sid, kind, member in [("alice", "S-1", "SESSION_TYPE_KERBEROS", "active_directory_event"),
                                    ("bob", "", "SESSION_TYPE_PROXY_AUTHORIZATION", "proxy_authorization_event"),
                                    ("carol", None, None, None)]:
        event = record.session_events.events.add()
        event.username = name
        event.operation_type = kt.enum_number(event_cls, "operation_type", "SessionAlive")
        set_address(event.ip_address, b"\xc0\xa8\x00\x01")
        event.start_timestamp = 100
        event.end_timestamp = 4294967295
        if sid is not None:
            event.user_sid = sid
        if kind is not None:
            event.session_type = kt.enum_number(event_cls, "session_type", kind)
        if member is not None:
            getattr(event, member).SetInParent()
    record.session_events.events[0].active_directory_event.user_sid = "S-1-5"
    return record


SESSIONS_TEXT = r"""
user_id: 7 access_key_id: 0 subkey_id: 0 utc_timestamp: 1
session_events {
  key: "k"
  events {
    username: "alice" operation_type: SessionAlive ip_address { type: V4 address: "\300\250\000\001" }
    start_timestamp: 100 end_timestamp: 4294967295 user_sid: "S-1" session_type: SESSION_TYPE_KERBEROS
    active_directory_event { user_sid: "S-1-5" }
  }
  events {
    username: "bob" operation_type: SessionAlive ip_address { type: V4 address: "\300\250\000\001" }
    start_timestamp: 100 end_timestamp: 4294967295 user_sid: "" session_type: SESSION_TYPE_PROXY_AUTHORIZATION
    proxy_authorization_event {}
  }
  events {
    username: "carol" operation_type: SessionAlive ip_address { type: V4 address: "\300\250\000\001" }
    start_timestamp: 100 end_timestamp: 4294967295
  }
}
"""

HOST_EVENTS_HEX = (
    "08 ff ff ff ff 0f 10 02 18 ac 02 25 ff ff ff ff"
    "2a 43 0a 05 68 c3 a9 74 65 10 03 1a 14 08 06 12 10 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f"
    "22 0a 0d 01 00 00 00 15 02 00 00 00 30 01"
    "3a 14 0a 08 0a 06 00 11 22 33 44 55 12 08 08 04 12 04 0a 00 00 01"
    "2a 17 0a 00 10 01 1a 08 08 04 12 04 01 02 03 04 22 05 0d 00 00 00 00 3a 00")
# Every session event alive from 100 to 4294967295 at 192.168.0.1.
SESSION_HEX = "10 01 1a 08 08 04 12 04 c0 a8 00 01 25 64 00 00 00 2d ff ff ff ff"
ALICE_HEX = "0a 05 61 6c 69 63 65 %s 32 03 53 2d 31 38 04 42 07 0a 05 53 2d 31 2d 35" % SESSION_HEX
BOB_HEX = "0a 03 62 6f 62 %s 32 00 38 02 4a 00" % SESSION_HEX
CAROL_HEX = "0a 05 63 61 72 6f 6c %s" % SESSION_HEX
SESSIONS_HEAD_HEX = "08 07 10 00 18 00 25 01 00 00 00"
SESSIONS_HEX = "%s 2a 74 0a 01 6b 12 2d %s 12 21 %s 12 1d %s" % (SESSIONS_HEAD_HEX, ALICE_HEX, BOB_HEX, CAROL_HEX)

COMPLETE = [(HOST_EVENTS, host_events, HOST_EVENTS_TEXT, HOST_EVENTS_HEX),
            (QUEUE_HOST, queue_host, QUEUE_HOST_TEXT, QUEUE_HOST_HEX),
            (SESSIONS, sessions, SESSIONS_TEXT, SESSIONS_HEX)]


class CompleteRecords(kt.TestCase):
    def test_built_in_python_parses_equal_in_cpp(self):
        for name, build, _, hex_ in COMPLETE:
            with self.subTest(record=name):
                record = build()
                self.assertTrue(record.IsInitialized(), record.FindInitializationErrors())
                self.assertWrittenAndReadAlike(record, bytes.fromhex(hex_))

    def test_built_in_cpp_parses_equal_in_python(self):
        for name, build, text, hex_ in COMPLETE:
            with self.subTest(record=name):
                parsed = self.assertCppWrites(name, text, bytes.fromhex(hex_))
                self.assertTrue(parsed.IsInitialized())
                self.assertEqual(parsed, build())

    def test_python_text_builds_the_same_record_in_cpp(self):
        for name, build, _, hex_ in COMPLETE:
            with self.subTest(record=name):
                wire = kt.cpp_encode(name, text_format.MessageToString(build()))
                self.assertEncoding(name, wire, bytes.fromhex(hex_), "C++ encoding of Python's text")

    def test_queue_host_bytes(self):
        self.assertEqual(queue_host().SerializeToString().hex(" "), QUEUE_HOST_HEX)
        self.assertEqual(kt.cpp_encode(QUEUE_HOST, QUEUE_HOST_TEXT).hex(" "), QUEUE_HOST_HEX)

    def test_oneof_members_cross_intact(self):
        wire = kt.cpp_encode(SESSIONS, SESSIONS_TEXT)
        events = kt.message_class(SESSIONS).FromString(wire).session_events.events
        self.assertEqual([e.WhichOneof("session_data") for e in events],
                         ["active_directory_event", "proxy_authorization_event", None])
        # The empty proxy member is written as tag and zero length.
        self.assertIn(bytes.fromhex("4a 00"), events[1].SerializeToString())
        self.assertEqual(events[0].active_directory_event.user_sid, "S-1-5")

        hosts = kt.message_class(HOST_EVENTS).FromString(kt.cpp_encode(HOST_EVENTS, HOST_EVENTS_TEXT))
        second = hosts.host_identifier_events[1]
        self.assertEqual(second.WhichOneof("host_identifier_data"), "dhcp_host_identifier_data")
        self.assertEqual(second.dhcp_host_identifier_data.ByteSize(), 0)
        self.assertTrue(second.SerializeToString().endswith(bytes.fromhex("3a 00")))

    def test_last_oneof_member_on_the_wire_is_held_in_both(self):
        record = sessions()
        event = record.session_events.events[2]
        event.active_directory_event.user_sid = "x"
        event.proxy_authorization_event.hostname = "p"
        self.assertEqual(event.WhichOneof("session_data"), "proxy_authorization_event")
        # Append an AD member after the proxy one to the third event.
        tail = event.SerializeToString() + bytes.fromhex("42 03 0a 01 41")
        record.session_events.events[2].ParseFromString(tail)
        self.assertEqual(record.session_events.events[2].WhichOneof("session_data"), "active_directory_event")
        self.assertEqual(record.session_events.events[2].active_directory_event.user_sid, "A")
        # The third event with the AD member only; the C++ classes keep the
        # last of the two members that the same event carries on the wire.
        held = bytes.fromhex("%s 2a 79 0a 01 6b 12 2d %s 12 21 %s 12 22 %s 42 03 0a 01 41"
                             % (SESSIONS_HEAD_HEX, ALICE_HEX, BOB_HEX, CAROL_HEX))
        both = bytes.fromhex("%s 2a 7e 0a 01 6b 12 2d %s 12 21 %s 12 27 %s 4a 03 0a 01 70 42 03 0a 01 41"
                             % (SESSIONS_HEAD_HEX, ALICE_HEX, BOB_HEX, CAROL_HEX))
        self.assertEncoding(SESSIONS, record.SerializeToString(), held, "Python's encoding")
        self.assertEncoding(SESSIONS, kt.cpp_decode(SESSIONS, both), held, "C++ rewrite")
        self.assertEqual(kt.message_class(SESSIONS).FromString(both), record)


# Incomplete records, the paths of their missing fields in the runtime's order.
def without_subkey():
    record = host_events()
    record.ClearField("subkey_id")
    return record


def event_without_operation():
    record = host_events()
    record.host_identifier_events[0].ClearField("operation_type")
    record.host_identifier_events[1].dhcp_host_identifier_data.mac_address.anonymized = True
    return record


def host_ip_without_type():
    record = queue_host()
    record.ip.ClearField("type")
    return record


def queue_host_without_source():
    record = queue_host()
    record.ClearField("source")
    record.ClearField("last_seen")
    return record


def session_without_username():
    record = sessions()
    record.session_events.events[1].ClearField("username")
    return record


def sessions_without_batch():
    record = sessions()
    record.ClearField("session_events")
    return record


INCOMPLETE = [
    (HOST_EVENTS, without_subkey, ["subkey_id"]),
    (HOST_EVENTS, event_without_operation,
     ["host_identifier_events[0].operation_type",
      "host_identifier_events[1].dhcp_host_identifier_data.mac_address.address"]),
    (QUEUE_HOST, host_ip_without_type, ["ip.type"]),
    (QUEUE_HOST, queue_host_without_source, ["source", "last_seen"]),
    (SESSIONS, session_without_username, ["session_events.events[1].username"]),
    (SESSIONS, sessions_without_batch, ["session_events"]),
]


class IncompleteRecords(unittest.TestCase):
    def test_refused_in_both_languages_with_the_missing_fields_named(self):
        for name, build, missing in INCOMPLETE:
            with self.subTest(record=name, case=build.__name__):
                record = build()
                self.assertFalse(record.IsInitialized())
                self.assertEqual(record.FindInitializationErrors(), missing)
                with self.assertRaises(message.EncodeError) as refused:
                    record.SerializeToString()
                for path in missing:
                    self.assertIn(path, str(refused.exception))

                # C++ refuses to read its partial bytes and to build it from text.
                self.assertEqual(kt.cpp_refusals(name, record), ["missing: " + ", ".join(missing)] * 2)

                # Python reads the partial bytes back without loss.
                wire = record.SerializePartialToString()
                self.assertEqual(kt.message_class(name).FromString(wire), record)

    def test_undeclared_operation_type_leaves_the_event_incomplete(self):
        record = sessions()
        cls = kt.message_class(SESSIONS)
        event_cls = type(record.session_events.events[0])
        with self.assertRaises(ValueError):
            record.session_events.events[0].operation_type = 2
        # Operation 2 on the wire: kept unknown, the field stays unset.
        event = record.session_events.events[0]
        event.ClearField("operation_type")
        event_wire = event.SerializePartialToString() + bytes.fromhex("10 02")
        parsed = event_cls()
        parsed.MergeFromString(event_wire)
        self.assertFalse(parsed.HasField("operation_type"))
        self.assertEqual(parsed.FindInitializationErrors(), ["operation_type"])
        self.assertTrue(parsed.SerializePartialToString().endswith(bytes.fromhex("10 02")))

        event.CopyFrom(parsed)
        with self.assertRaises(ValueError) as decoded:
            kt.cpp_decode(SESSIONS, record.SerializePartialToString())
        self.assertEqual(str(decoded.exception), "missing: session_events.events[0].operation_type")
        self.assertFalse(cls.FromString(record.SerializePartialToString()).IsInitialized())

    def test_sensor_form_of_a_host_is_refused_as_queue_form(self):
        cls = kt.message_class(SENSOR_HOST)
        sensor = cls(source="ids", first_seen=1, last_seen=2)
        set_address(sensor.ip, b"\x01\x02\x03\x04")
        wire = sensor.SerializeToString()
        with self.assertRaises(ValueError) as decoded:
            kt.cpp_decode(QUEUE_HOST, wire)
        self.assertEqual(str(decoded.exception),
                         "missing: user_id, access_key_id, subkey_id, ip, source, first_seen, last_seen")
        queue = kt.message_class(QUEUE_HOST).FromString(wire)
        self.assertEqual(queue.utc_timestamp, 2)
        self.assertEqual(queue.ListFields()[0][0].name, "utc_timestamp")
        self.assertEqual(len(queue.ListFields()), 1)


if __name__ == "__main__":
    unittest.main()
