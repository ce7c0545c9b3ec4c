"""Appliance operations and portal records across the language boundary: the
audit event, the status report's queue envelope, the telemetry envelope and the
sensor's own action, anchored on their bytes and refused alike when incomplete."""
import unittest

import kirun_testing as kt
from google.protobuf import message

AUDIT = "appliance_protocol.zqprotobuf.audit_log.AuditEvent"
QUEUE_STATUS = "appliance_protocol.zqprotobuf.update.MQApplianceStatus"
QUEUE_RAPID = "appliance_protocol.zqprotobuf.monitoring.MQRapidMonitoringData"
SENSOR_ACTION = "appliance_protocol.sensor.update.SensorAction"

AUDIT_HEX = ("08 01 10 02 18 03 22 01 6e 2a 01 63 30 01 3a 08 08 04 12 04 0a 00 00 01 "
             "42 06 0a 01 6b 12 01 76 4d 00 00 00 00 52 01 74 5a 01 69")
AUDIT_TEXT = r"""
user_id: 1 customer_id: 2 account_id: 3 name: "n" category: "c" severity: AUDIT_SEVERITY_INFO
client_ip { type: V4 address: "\n\000\000\001" }
event_details { key: "k" value: "v" }
timestamp: 0 portal_entity_type: "t" portal_entity_id: "i"
"""

STATUS_HEX = "0a 01 75 10 01 22 01 6b 2d 00 00 00 00 32 01 73 42 01 76"
QUEUE_STATUS_HEX = "08 07 10 02 18 03 25 01 00 00 00 2a 13 " + STATUS_HEX
QUEUE_STATUS_TEXT = """
user_id: 7 access_key_id: 2 subkey_id: 3 utc_timestamp: 1
appliance_status {
  appliance_uuid: "u" appliance_type: APPLIANCE_TYPE_SENSOR key: "k" timestamp: 0
  status_uuid: "s" target_software_version: "v"
}
"""

GAUGE_HEX = "0a 01 61 12 01 62 1d 01 00 00 00 25 00 00 c0 3f"
QUEUE_RAPID_HEX = "08 07 25 01 00 00 00 2a 12 0a 10 " + GAUGE_HEX
QUEUE_RAPID_TEXT = """
user_id: 7 utc_timestamp: 1
monitoring_data { gauges { source: "a" key: "b" timestamp: 1 value: 1.5 } }
"""


def audit_event():
    cls = kt.message_class(AUDIT)
    event = cls(user_id=1, customer_id=2, account_id=3, name="n", category="c",
                severity=kt.enum_number(cls, "severity", "AUDIT_SEVERITY_INFO"), timestamp=0,
                portal_entity_type="t", portal_entity_id="i")
    event.client_ip.type = 4
    event.client_ip.address = b"\x0a\x00\x00\x01"
    event.event_details.add(key="k", value="v")
    return event


def queue_status():
    cls = kt.message_class(QUEUE_STATUS)
    record = cls(user_id=7, access_key_id=2, subkey_id=3, utc_timestamp=1)
    status = record.appliance_status
    status.appliance_uuid = "u"
    status.appliance_type = kt.enum_number(type(status), "appliance_type", "APPLIANCE_TYPE_SENSOR")
    status.key = "k"
    status.timestamp = 0
    status.status_uuid = "s"
    status.target_software_version = "v"
    return record


def queue_rapid():
    record = kt.message_class(QUEUE_RAPID)(user_id=7, utc_timestamp=1)
    record.monitoring_data.gauges.add(source="a", key="b", timestamp=1, value=1.5)
    return record


COMPLETE = [(AUDIT, audit_event, AUDIT_TEXT, AUDIT_HEX),
            (QUEUE_STATUS, queue_status, QUEUE_STATUS_TEXT, QUEUE_STATUS_HEX),
            (QUEUE_RAPID, queue_rapid, QUEUE_RAPID_TEXT, QUEUE_RAPID_HEX)]


class CompleteRecords(unittest.TestCase):
    def test_both_languages_write_the_expected_encoding(self):
        for name, build, text, hex_ in COMPLETE:
            with self.subTest(record=name):
                record = build()
                self.assertTrue(record.IsInitialized(), record.FindInitializationErrors())
                self.assertEqual(record.SerializeToString().hex(" "), hex_)
                self.assertEqual(kt.cpp_encode(name, text).hex(" "), hex_)
                self.assertEqual(kt.cpp_decode(name, bytes.fromhex(hex_)).hex(" "), hex_)
                self.assertEqual(kt.message_class(name).FromString(bytes.fromhex(hex_)), record)

    def test_absent_enum_reads_its_first_value_in_both(self):
        event = kt.message_class(AUDIT)()
        self.assertFalse(event.HasField("severity"))
        self.assertEqual(event.severity, 1)
        self.assertEqual(event.client_ip.type, 4)
        action = kt.message_class(SENSOR_ACTION)(id=1)
        self.assertEqual(action.action, 0)
        self.assertFalse(action.IsInitialized())
        action.action = 0
        self.assertEqual(action.SerializeToString().hex(" "), "08 01 10 00")
        self.assertEqual(kt.cpp_decode(SENSOR_ACTION, action.SerializeToString()).hex(" "), "08 01 10 00")


def without_address_type():
    event = audit_event()
    event.client_ip.ClearField("type")
    return event


def detail_without_value():
    event = audit_event()
    event.event_details.add(key="x")
    event.ClearField("timestamp")
    return event


def report_without_key():
    record = queue_status()
    record.appliance_status.ClearField("key")
    record.appliance_status.action_status.action.action_uuid = "q"
    return record


def gauge_without_value():
    record = queue_rapid()
    record.monitoring_data.gauges[0].ClearField("value")
    return record


INCOMPLETE = [
    (AUDIT, without_address_type, ["client_ip.type"]),
    (AUDIT, detail_without_value, ["timestamp", "event_details[1].value"]),
    (QUEUE_STATUS, report_without_key,
     ["appliance_status.key", "appliance_status.action_status.outcome",
      "appliance_status.action_status.action.action_type"]),
    (QUEUE_RAPID, gauge_without_value, ["monitoring_data.gauges[0].value"]),
]


class IncompleteRecords(unittest.TestCase):
    def test_refused_in_both_languages_with_the_missing_fields_named(self):
        for name, build, missing in INCOMPLETE:
            with self.subTest(record=name, case=build.__name__):
                record = build()
                self.assertEqual(record.FindInitializationErrors(), missing)
                with self.assertRaises(message.EncodeError):
                    record.SerializeToString()
                self.assertEqual(kt.cpp_refusals(name, record), ["missing: " + ", ".join(missing)] * 2)
                # Python reads its partial bytes back without loss.
                partial = kt.message_class(name).FromString(record.SerializePartialToString())
                self.assertEqual(partial, record)


class ClosedEnums(unittest.TestCase):
    def test_severity_without_value_zero(self):
        event = audit_event()
        with self.assertRaises(ValueError):
            event.severity = 0
        with self.assertRaises(ValueError):
            event.severity = 4

    def test_undeclared_severity_stays_unknown_in_both(self):
        wire = bytes.fromhex(AUDIT_HEX.replace("30 01", "30 04"))
        event = kt.message_class(AUDIT).FromString(wire)
        self.assertFalse(event.HasField("severity"))
        self.assertEqual(event.FindInitializationErrors(), ["severity"])
        # Written back after every known field.
        self.assertEqual(event.SerializePartialToString().hex(" "),
                         AUDIT_HEX.replace("30 01 ", "") + " 30 04")
        with self.assertRaises(ValueError) as refused:
            kt.cpp_decode(AUDIT, wire)
        self.assertEqual(str(refused.exception), "missing: severity")

    def test_undeclared_address_type_stays_unknown_inside_the_address(self):
        wire = bytes.fromhex(AUDIT_HEX.replace("3a 08 08 04", "3a 08 08 05"))
        event = kt.message_class(AUDIT).FromString(wire)
        self.assertFalse(event.client_ip.HasField("type"))
        self.assertEqual(event.client_ip.address, b"\x0a\x00\x00\x01")
        self.assertEqual(event.client_ip.SerializePartialToString().hex(" "), "12 04 0a 00 00 01 08 05")
        with self.assertRaises(ValueError) as refused:
            kt.cpp_decode(AUDIT, wire)
        self.assertEqual(str(refused.exception), "missing: client_ip.type")


if __name__ == "__main__":
    unittest.main()
