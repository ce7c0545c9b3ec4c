"""Upload batches, queue envelopes and submissions across the language boundary."""
import unittest

import kirun_testing as kt

QUEUE = "appliance_protocol.sensor.queuemessage."
SUBMISSION = "appliance_protocol.sensor.zqshed.ZQShedSubmission"

# Header of the envelopes below: sensor keys 'a' and 'b', tool 1 version 0.0.0.
HEADER_TEXT = ("sensor_id { access_key: 'a' sensor_key: 'b' } application { tool: 1 "
               "tool_version_major: 0 tool_version_minor: 0 tool_version_build: 0 }")
HEADER = bytes.fromhex("0a060a0161120162" "1a08" "0801100018002000")
APPLICATION = bytes.fromhex("0a08" "0801100218032004")
CRASHDUMP = bytes.fromhex("220e" "0a030a0175" "120174" "1a0166" "220164")


def new_submission():
    submission = kt.message_class(SUBMISSION)()
    app = submission.application
    app.tool, app.tool_version_major, app.tool_version_minor, app.tool_version_build = 1, 2, 3, 4
    return submission


class CrossLanguage(kt.TestCase):
    def test_python_submission_parses_equal_in_cpp(self):
        submission = new_submission()
        crash = submission.crashdump_submission
        crash.id.uuid, crash.timestamp, crash.filename, crash.dump_content = "u", "t", "f", b"d"
        self.assertEqual(submission.SerializeToString(), APPLICATION + CRASHDUMP)
        self.assertEqual(kt.cpp_decode(SUBMISSION, APPLICATION + CRASHDUMP), APPLICATION + CRASHDUMP)

        # A sensor's batch wrapped for upstream replaces the crash dump; a
        # heartbeat offset set to 0 is written and kept by the C++ parser.
        item = submission.rumo_submission.sensoruploads.add()
        self.assertEqual(submission.WhichOneof("submission"), "rumo_submission")
        item.id.uuid = "u"
        batch = item.sensorupload
        batch.sensor_id.access_key, batch.sensor_id.sensor_key = "a", "b"
        batch.application.tool = 1
        batch.application.tool_version_major = 0
        batch.application.tool_version_minor = 0
        batch.application.tool_version_build = 0
        batch.heartbeats.add(timestamp=1, utc_offset=0)
        batch.heartbeats.add(timestamp=2)
        wire = submission.SerializeToString()
        body = HEADER + bytes.fromhex("22070d01000000" "1000" "22050d02000000")
        self.assertEqual(wire, APPLICATION + bytes.fromhex("122b" "0a29" "0a030a0175" "1222") + body)
        self.assertEqual(kt.cpp_decode(SUBMISSION, wire), wire)

    def test_cpp_envelope_parses_equal_in_python(self):
        wire = kt.cpp_encode(QUEUE + "MQHeartbeat",
                             HEADER_TEXT + " utc_timestamp: 0x12345678 heartbeat { timestamp: 1 }")
        self.assertEqual(wire, HEADER + bytes.fromhex("2578563412" "2a050d01000000"))
        envelope = kt.message_class(QUEUE + "MQHeartbeat").FromString(wire)
        self.assertEqual(envelope.utc_timestamp, 0x12345678)
        self.assertFalse(envelope.heartbeat.HasField("utc_offset"))
        self.assertEqual(envelope.heartbeat.utc_offset, 0)
        # The same bytes are a general envelope holding one heartbeat.
        general = kt.message_class(QUEUE + "MQSensorMessage").FromString(wire)
        self.assertEqual(general.heartbeat.timestamp, 1)
        self.assertEqual(general.SerializeToString(), wire)

        # An undeclared user-action type stays unknown on both sides.
        wire = kt.cpp_encode(QUEUE + "MQUserAction",
                             "user_id: 7 utc_timestamp: 1 user_action { user_action_type: SRC_WHITELIST_ACTION }")
        self.assertEqual(wire, bytes.fromhex("0807" "2501000000" "2a020801"))
        action = kt.message_class(QUEUE + "MQUserAction").FromString(wire[:-1] + b"\x04")
        self.assertFalse(action.user_action.HasField("user_action_type"))
        self.assertFalse(action.IsInitialized())
        self.assertEqual(action.SerializePartialToString(), wire[:-1] + b"\x04")

    def test_incomplete_record_deep_in_submission_is_refused(self):
        submission = new_submission()
        item = submission.rumo_submission.sensoruploads.add()
        item.id.uuid = "u"
        item.sensorupload.ParseFromString(HEADER)
        item.sensorupload.heartbeats.add(utc_offset=-1)
        self.assertFalse(submission.IsInitialized())
        wire = submission.SerializePartialToString()
        with self.assertRaisesRegex(ValueError, r"rumo_submission\.sensoruploads\[0\]\.sensorupload\."
                                                r"heartbeats\[0\]\.timestamp"):
            kt.cpp_decode(SUBMISSION, wire)
        item.sensorupload.heartbeats[0].timestamp = 1
        # Completed: the heartbeat at 1 with offset -1 (zigzag 01).
        self.assertWrittenAndReadAlike(submission, APPLICATION + bytes.fromhex(
            "12 24 0a 22 0a 03 0a 01 75 12 1b") + HEADER + bytes.fromhex("22 07 0d 01 00 00 00 10 01"))


if __name__ == "__main__":
    unittest.main()
