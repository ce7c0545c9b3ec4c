"""Endpoint agent records seen from Python: the payload extensions found by
name, and payloads crossing the language boundary in both directions."""
import unittest

import kirun_testing as kt
from google.protobuf import descriptor_pool, text_format
from google.protobuf import message as pb_message

EP = "appliance_protocol.zqprotobuf.endpoint."
EU = "appliance_protocol.zqprotobuf.endpoint_upload."

# Extension, extended record, number; each is declared inside its payload type.
EXTENSIONS = [
    (EP + "ProcessStartEvent.trace_event", EP + "TraceEvent", 1000),
    (EP + "ProcessStopEvent.trace_event", EP + "TraceEvent", 1001),
    (EP + "ExecuteLocalCommandJob.execute_command_job", EP + "ExecuteCommandJob", 1000),
    (EU + "ProcessStartAlert.alert", EU + "Alert", 1000),
    (EU + "IocResultAlert.alert", EU + "Alert", 1001),
]

ALERT_TEXT = ("type: IocResultAlertType event_time: -1 client_event_time: 2 key: 'k' alert_uuid: 'u' "
              "public_ip_address { type: V4 address: '\\001\\002\\003\\004' } "
              "client_info { hostname { hostname: 'h' } }")
PROCESS_START_TEXT = "image_file_info { md5_hash: 'm' sha1_hash: 's' } score: -1 detection_type: DetectionTypeHeuristic"
IOC_RESULT_TEXT = ("ioc_uuid: 'i' ioc_source: 's' ioc_matched: true check_time_start: 7 score: 3 "
                   "integration_tool { vendor_name: 'v' tool_name: 't' tool_version: '1' }")

# Own fields, then the payloads in number order: the start (1000), the stop (1001).
TRACE_EVENT = bytes.fromhex("08 03 38 09"
                            "c2 3e 0a 08 05 2a 06 0a 01 61 12 01 62"
                            "ca 3e 0d 08 04 10 fe ff ff ff ff ff ff ff ff 01")
# The queue record of user 1, key 2, subkey 3 at 4 holding the alert of
# ALERT_TEXT with the process start (1000) and IOC result (1001) payloads.
QUEUED_ALERT = bytes.fromhex(
    "08 01 10 02 18 03 25 04 00 00 00 2a 5b"
    "08 03 10 ff ff ff ff ff ff ff ff ff 01 18 02 22 01 6b 2a 01 75"
    "32 08 08 04 12 04 01 02 03 04 3a 05 2a 03 0a 01 68"
    "c2 3e 15 1a 06 0a 01 6d 12 01 73 30 ff ff ff ff ff ff ff ff ff 01 38 02"
    "ca 3e 1a 0a 01 69 12 01 73 18 01 2d 07 00 00 00 3a 09 0a 01 76 12 01 74 1a 01 31 40 03")
# Job 'j' running a batch command locally, output sent, args '' and 'a', from file 'x'.
JOB = bytes.fromhex("0a 01 6a 32 11 08 01 1a 00 1a 01 61 20 03 28 01 c2 3e 03 0a 01 78")


class ExtensionsByName(unittest.TestCase):
    def test_found_by_full_name_and_by_number(self):
        pool = descriptor_pool.Default()
        for name, extendee, number in EXTENSIONS:
            with self.subTest(extension=name):
                ext = pool.FindExtensionByName(name)
                self.assertEqual(ext.number, number)
                self.assertEqual(ext.containing_type.full_name, extendee)
                payload = name.rsplit(".", 1)[0]
                self.assertEqual(ext.message_type.full_name, payload)
                self.assertEqual(ext.extension_scope.full_name, payload)
                self.assertIs(pool.FindExtensionByNumber(ext.containing_type, number), ext)


class AcrossLanguages(kt.TestCase):
    def test_payloads_written_in_cpp_read_in_python(self):
        text = ("type: ProcessStopEventType timestamp: 9 [%sProcessStopEvent.trace_event] "
                "{ stopped_process_id: 4 exit_code: -2 } [%sProcessStartEvent.trace_event] "
                "{ create_time: 5 shared_libary_file_info { md5_hash: 'a' sha1_hash: 'b' } }" % (EP, EP))
        event = self.assertCppWrites(EP + "TraceEvent", text, TRACE_EVENT)
        start = event.Extensions[kt.extension(EP + "ProcessStartEvent.trace_event")]
        stop = event.Extensions[kt.extension(EP + "ProcessStopEvent.trace_event")]
        self.assertEqual((start.create_time, start.shared_libary_file_info[0].sha1_hash), (5, "b"))
        self.assertEqual((stop.stopped_process_id, stop.exit_code), (4, -2))

        # An alert with both payloads inside its queue record.
        record = self.assertCppWrites(EU + "MQAlert",
                                      "user_id: 1 access_key_id: 2 subkey_id: 3 timestamp: 4 alert { %s "
                                      "[%sIocResultAlert.alert] { %s } [%sProcessStartAlert.alert] { %s } }"
                                      % (ALERT_TEXT, EU, IOC_RESULT_TEXT, EU, PROCESS_START_TEXT),
                                      QUEUED_ALERT)
        alert = record.alert
        self.assertEqual(alert.Extensions[kt.extension(EU + "ProcessStartAlert.alert")].score, -1)
        self.assertEqual(alert.Extensions[kt.extension(EU + "IocResultAlert.alert")].check_time_start, 7)
        self.assertEqual(alert.client_info.hostname.hostname, "h")

    def test_payloads_written_in_python_read_in_cpp(self):
        Job = kt.message_class(EP + "Job")
        job = Job(job_uuid="j")
        command = job.execute_command_job
        command.command_source = 1
        command.command_type = 3
        command.send_output = True
        command.args.extend(["", "a"])
        command.Extensions[kt.extension(EP + "ExecuteLocalCommandJob.execute_command_job")].file_path = "x"
        # The C++ side drops unknown fields: the payload survives only as a payload.
        self.assertWrittenAndReadAlike(job, JOB)

        # Text format names a payload by its extension's full name, both ways.
        text = text_format.MessageToString(job)
        self.assertIn("[%sExecuteLocalCommandJob.execute_command_job] {" % EP, text)
        self.assertEncoding(EP + "Job", kt.cpp_encode(EP + "Job", text), JOB, "C++ encoding")
        self.assertEqual(text_format.Parse(text, Job()), job)

    def test_incomplete_payload_leaves_holder_uninitialised(self):
        event = kt.message_class(EP + "TraceEvent")(type=2, timestamp=1)
        self.assertTrue(event.IsInitialized())
        event.Extensions[kt.extension(EP + "ProcessStartEvent.trace_event")].SetInParent()
        self.assertEqual(event.FindInitializationErrors(),
                         ["(%sProcessStartEvent.trace_event).create_time" % EP])
        with self.assertRaises(pb_message.EncodeError):
            event.SerializeToString()
        with self.assertRaisesRegex(ValueError, "create_time"):
            kt.cpp_decode(EP + "TraceEvent", event.SerializePartialToString())


class SeenFromPython(unittest.TestCase):
    def test_only_registered_numbers_in_their_wire_type_become_payloads(self):
        TraceEvent = kt.message_class(EP + "TraceEvent")
        start = kt.extension(EP + "ProcessStartEvent.trace_event")
        # Field 1000 as a varint, an undeclared 1002 and a plain unknown 8.
        wire = bytes.fromhex("08013801c03e01d23e01614007")
        event = TraceEvent.FromString(wire)
        self.assertFalse(event.HasExtension(start))
        self.assertEqual(event.SerializeToString(), wire)
        # A payload that arrives later is written before the unknown fields.
        event.MergeFromString(bytes.fromhex("c23e020805"))
        self.assertEqual(event.Extensions[start].create_time, 5)
        self.assertEqual(event.SerializeToString(),
                         bytes.fromhex("08013801c23e020805c03e01d23e01614007"))

    def test_two_occurrences_of_a_payload_merge(self):
        Alert = kt.message_class(EU + "Alert")
        payload = kt.extension(EU + "ProcessStartAlert.alert")
        alert = Alert.FromString(bytes.fromhex("c23e023005" "c23e054201743801"))
        self.assertEqual((alert.Extensions[payload].score, alert.Extensions[payload].task_uuid,
                          alert.Extensions[payload].detection_type), (5, "t", 1))

    def test_clear_drops_payloads(self):
        Alert = kt.message_class(EU + "Alert")
        alert = text_format.Parse("%s [%sIocResultAlert.alert] { %s }" % (ALERT_TEXT, EU, IOC_RESULT_TEXT),
                                  Alert())
        self.assertTrue(alert.IsInitialized())
        payload = kt.extension(EU + "IocResultAlert.alert")
        alert.ClearExtension(payload)
        self.assertFalse(alert.HasExtension(payload))
        alert.Extensions[payload].score = 1
        alert.Clear()
        self.assertFalse(alert.HasExtension(payload))
        self.assertEqual(alert.type, 1)
        self.assertEqual(alert.SerializePartialToString(), b"")


if __name__ == "__main__":
    unittest.main()
