"""Notification triggers, intelligence feeds and SIEM records across the
language boundary, anchored on their bytes."""
import unittest

import kirun_testing as kt

TRIGGER = "appliance_protocol.sensor.notification.MQNotificationTrigger"
FEED = "appliance_protocol.zqprotobuf.intel.BlacklistIPFeed"
SIEM = "appliance_protocol.sensor.siem.SIEMMessages"

# user_id 7, MAIL_TRIGGER, timestamp 258.
BASE = bytes.fromhex("0807 1002 1d02010000")
ORIGIN = bytes.fromhex("0a0161 1002 1d01000000 2005")
IP = bytes.fromhex("0804 1204 01020304")


def versions(old, new):
    return b"\x09" + old.to_bytes(8, "little") + b"\x11" + new.to_bytes(8, "little")


class CrossLanguage(unittest.TestCase):
    def test_trigger_from_python_reads_the_same_in_cpp(self):
        trigger = kt.message_class(TRIGGER)(user_id=7, trigger_category=2, timestamp=258)
        payload = trigger.network_ioc_feed_trigger
        payload.network_ioc.main_threat.threat_id = 1
        payload.origin.origin_id = "a"
        payload.origin.origin_type = 2
        payload.origin.utc_timestamp = 1
        payload.origin.access_key_id = 5
        trigger.notification_delivery_config.notification_type = 2
        trigger.notification_delivery_config.notification_config_id = 1

        wire = trigger.SerializeToString()
        self.assertEqual(wire, BASE + bytes.fromhex("3207 0802 1501000000") +
                         bytes.fromhex("6214 0a04 1a02 0801 120c") + ORIGIN)
        self.assertEqual(kt.cpp_decode(TRIGGER, wire), wire)

        # One incomplete payload deep down makes both sides refuse the trigger.
        payload.network_ioc.main_threat.ClearField("threat_id")
        self.assertEqual(trigger.FindInitializationErrors(),
                         ["network_ioc_feed_trigger.network_ioc.main_threat.threat_id"])
        with self.assertRaisesRegex(ValueError, "network_ioc_feed_trigger.network_ioc.main_threat.threat_id"):
            kt.cpp_decode(TRIGGER, trigger.SerializePartialToString())

    def test_feed_from_cpp_merges_as_a_delta_in_python(self):
        first = kt.cpp_encode(FEED, "old_version: 4 new_version: 5 remove { type: V4 address: '\\001\\002\\003\\004' }")
        second = kt.cpp_encode(FEED, "old_version: 5 new_version: 6 "
                                     "add { entry_key { type: V4 address: '\\001\\002\\003\\004' } impact: 300 }")
        self.assertEqual(first, versions(4, 5) + b"\x1a\x08" + IP)
        self.assertEqual(second, versions(5, 6) + b"\x22\x0d\x0a\x08" + IP + bytes.fromhex("10ac02"))

        feed = kt.message_class(FEED).FromString(first)
        feed.MergeFromString(second)
        self.assertEqual((feed.old_version, feed.new_version), (5, 6))
        self.assertEqual((len(feed.remove), len(feed.add)), (1, 1))
        self.assertEqual(feed.add[0].impact, 300)
        merged = versions(5, 6) + b"\x1a\x08" + IP + b"\x22\x0d\x0a\x08" + IP + bytes.fromhex("10ac02")
        self.assertEqual(feed.SerializeToString(), merged)
        self.assertEqual(kt.cpp_decode(FEED, first + second), merged)

    def test_undeclared_category_kept_and_refused_by_both(self):
        trigger = kt.message_class(TRIGGER).FromString(bytes.fromhex("0807 1009 1d02010000"))
        self.assertFalse(trigger.HasField("trigger_category"))
        self.assertEqual(trigger.trigger_category, 1)
        self.assertEqual(trigger.FindInitializationErrors(), ["trigger_category"])
        self.assertEqual(trigger.SerializePartialToString(), bytes.fromhex("0807 1d02010000 1009"))
        with self.assertRaisesRegex(ValueError, "trigger_category"):
            kt.cpp_decode(TRIGGER, bytes.fromhex("0807 1009 1d02010000"))

    def test_siem_negative_values_take_ten_bytes_in_both(self):
        record = kt.message_class(SIEM)(transport_protocol=-1, destination_host="", destination_port=-1)
        minus_one = bytes.fromhex("ffffffffffffffffff01")
        wire = b"\x08" + minus_one + b"\x12\x00\x18" + minus_one
        self.assertEqual(record.SerializeToString(), wire)
        self.assertEqual(kt.cpp_decode(SIEM, wire), wire)
        self.assertEqual(kt.cpp_encode(SIEM, "transport_protocol: UNKNOWN destination_host: '' "
                                             "destination_port: -1"), wire)
        # A cleared record reads UNKNOWN again, without presence.
        record.Clear()
        self.assertEqual(record.transport_protocol, -1)
        self.assertFalse(record.HasField("transport_protocol"))


if __name__ == "__main__":
    unittest.main()
