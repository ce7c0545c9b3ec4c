"""The analysis services' records seen from Python and across the language
boundary: the URL fetcher's payload extensions, the prefilter's oneof, the
pipeline's integer lists and the completion record's deprecated fields."""
import unittest

import kirun_testing as kt
from google.protobuf import descriptor_pool
from google.protobuf import message as pb_message

FETCHER = "appliance_protocol.zqprotobuf.zqurl_fetcher."
PREFILTER = "appliance_protocol.zqprotobuf.prefilter."
SDK = "appliance_protocol.sensor.analyst_sdk."
POST = "appliance_protocol.zqprotobuf.postprocessing."

# Extension full name, number, payload type.
PAYLOADS = [
    (FETCHER + "FetchRequest.message", 1000, FETCHER + "FetchRequest"),
    (FETCHER + "FetchResponse.message", 1001, FETCHER + "FetchResponse"),
    (FETCHER + "DaemonCommand.message", 1002, FETCHER + "DaemonCommand"),
]

# Envelopes written by the C++ classes from text format, and their bytes.
ENVELOPES = [
    ("type: FetchRequestType message_id: 1 [%sFetchRequest.message] { url: 'u' headless: true }" % FETCHER,
     "08011001c23e050a01751001"),
    ("type: FetchResponseType message_id: 7 "
     "[%sFetchResponse.message] { code: FETCH_FAILURE error_message: 'x' }" % FETCHER,
     "08021007ca3e050802120178"),
    ("type: DaemonCommandType message_id: 1 [%sDaemonCommand.message] { command: 'x' }" % FETCHER,
     "08031001d23e030a0178"),
]


# An envelope with two payloads, written in number order: the fetch request
# (1000) with url 'http://a/' and headless false, and the command 'reload' (1002).
TWO_PAYLOADS = bytes.fromhex("08 03 10 ff ff ff ff ff ff ff ff ff 01"
                             "c2 3e 0d 0a 09 68 74 74 70 3a 2f 2f 61 2f 10 00"
                             "d2 3e 08 0a 06 72 65 6c 6f 61 64")


class FetcherExtensions(kt.TestCase):
    Message = kt.message_class(FETCHER + "Message")

    def test_each_payload_found_by_full_name(self):
        envelope = self.Message.DESCRIPTOR
        self.assertEqual(envelope.extension_ranges, [(1000, 536870912)])
        for name, number, payload in PAYLOADS:
            with self.subTest(extension=name):
                ext = kt.extension(name)
                self.assertTrue(ext.is_extension)
                self.assertEqual((ext.name, ext.number), ("message", number))
                self.assertIs(ext.containing_type, envelope)
                self.assertEqual(ext.message_type.full_name, payload)
                self.assertIs(ext.extension_scope, ext.message_type)
                self.assertIs(descriptor_pool.Default().FindExtensionByNumber(envelope, number), ext)

    def test_payloads_written_in_cpp_read_in_python(self):
        for (text, hex_wire), (name, _, payload) in zip(ENVELOPES, PAYLOADS):
            with self.subTest(extension=name):
                wire = kt.cpp_encode(FETCHER + "Message", text)
                self.assertEqual(wire.hex(), hex_wire)
                envelope = self.Message.FromString(wire)
                ext = kt.extension(name)
                self.assertTrue(envelope.HasExtension(ext))
                self.assertEqual(envelope.Extensions[ext].DESCRIPTOR.full_name, payload)
                self.assertEqual([f.name for f, _ in envelope.ListFields()], ["type", "message_id", "message"])
                self.assertEqual(envelope.SerializeToString(), wire)
        response = self.Message.FromString(bytes.fromhex(ENVELOPES[1][1]))
        payload = response.Extensions[kt.extension(PAYLOADS[1][0])]
        self.assertEqual((payload.code, payload.error_message), (2, "x"))

    def test_payloads_written_in_python_read_in_cpp(self):
        envelope = self.Message(type=3, message_id=-1)
        envelope.Extensions[kt.extension(PAYLOADS[2][0])].command = "reload"
        request = envelope.Extensions[kt.extension(PAYLOADS[0][0])]
        request.url = "http://a/"
        request.headless = False
        self.assertWrittenAndReadAlike(envelope, TWO_PAYLOADS)
        back = self.Message.FromString(TWO_PAYLOADS)
        self.assertEqual(back.Extensions[kt.extension(PAYLOADS[0][0])].url, "http://a/")
        self.assertEqual(back.Extensions[kt.extension(PAYLOADS[2][0])].command, "reload")

    def test_incomplete_payload_uninitialised_until_cleared(self):
        envelope = self.Message(type=1, message_id=1)
        envelope.Extensions[kt.extension(PAYLOADS[0][0])].url = "u"
        self.assertFalse(envelope.IsInitialized())
        self.assertEqual(envelope.FindInitializationErrors(), ["(%s).headless" % PAYLOADS[0][0]])
        with self.assertRaises(pb_message.EncodeError):
            envelope.SerializeToString()
        with self.assertRaisesRegex(ValueError, "headless"):
            kt.cpp_decode(FETCHER + "Message", envelope.SerializePartialToString())
        envelope.Clear()
        self.assertFalse(envelope.HasExtension(kt.extension(PAYLOADS[0][0])))
        self.assertFalse(envelope.HasField("type"))
        self.assertEqual(envelope.type, 1)
        self.assertEqual(envelope.SerializePartialToString(), b"")

    def test_other_numbers_stay_unknown_and_follow_the_payloads(self):
        wire = bytes.fromhex("da3e0178 ba3e00 08011001 c23e050a01751001")
        envelope = self.Message.FromString(wire)
        self.assertTrue(envelope.HasExtension(kt.extension(PAYLOADS[0][0])))
        self.assertEqual(envelope.SerializeToString(),
                         bytes.fromhex("08011001 c23e050a01751001 da3e0178 ba3e00"))
        self.assertEqual(kt.cpp_decode(FETCHER + "Message", wire), bytes.fromhex("08011001c23e050a01751001"))

    def test_hooking_mode_is_the_one_explicit_default(self):
        FetchRequest = kt.message_class(FETCHER + "FetchRequest")
        field = FetchRequest.DESCRIPTOR.fields_by_name["hooking_mode"]
        self.assertTrue(field.has_default_value)
        request = FetchRequest(url="u", headless=True)
        self.assertEqual(request.hooking_mode, 1)
        self.assertFalse(request.HasField("hooking_mode"))
        self.assertEqual(request.SerializeToString(), bytes.fromhex("0a01751001"))
        code = kt.message_class(FETCHER + "FetchResponse").DESCRIPTOR.fields_by_name["code"]
        self.assertFalse(code.has_default_value)


class PrefilterRequest(unittest.TestCase):
    Request = kt.message_class(PREFILTER + "Request")

    def test_last_member_on_the_wire_is_held(self):
        request = self.Request.FromString(bytes.fromhex("0a00 1200"))
        self.assertEqual(request.WhichOneof("request"), "query_request")
        self.assertEqual(request.FindInitializationErrors(), ["query_request.uuid"])
        merged = bytes.fromhex("12030a0161 1200")
        self.assertEqual(self.Request.FromString(merged).query_request.uuid, "a")
        self.assertEqual(kt.cpp_decode(PREFILTER + "Request", merged), bytes.fromhex("12030a0161"))

    def test_python_request_read_in_cpp(self):
        request = self.Request()
        request.analysis_request.path = "/f"
        request.analysis_request.submit = True
        request.analysis_request.origin_info.ts = 1
        request.analysis_request.origin_info.file_state = 4
        wire = request.SerializeToString()
        self.assertEqual(wire, bytes.fromhex("0a11 0a022f66 1001 1a09 850101000000 900104"))
        self.assertEqual(kt.cpp_decode(PREFILTER + "Request", wire), wire)
        request.query_request.uuid = "q"
        self.assertFalse(request.HasField("analysis_request"))


class PipelineAndTaskRecords(kt.TestCase):
    def test_packed_integers_read_and_written_unpacked(self):
        KeyValuePair = kt.message_class(SDK + "KeyValuePair")
        packed = bytes.fromhex("0a016b1008 4a080100000002000000")
        unpacked = bytes.fromhex("0a016b1008 4d01000000 4d02000000")
        pair = KeyValuePair.FromString(packed)
        self.assertEqual(list(pair.value_list_of_integers), [1, 2])
        self.assertEqual(pair.SerializeToString(), unpacked)
        self.assertEqual(kt.cpp_decode(SDK + "KeyValuePair", packed), unpacked)
        with self.assertRaises(pb_message.DecodeError):
            KeyValuePair.FromString(bytes.fromhex("0a016b1008 4a06010000000200"))

    def test_pipeline_records_written_in_cpp(self):
        text = ("oxhelm_task_uuid: 't' analysis_ids { submission_uuid: 'a' first_queued_timestamp: 1.5 }")
        wire = kt.cpp_encode(SDK + "OxhelmTaskManager_Task", text)
        self.assertEqual(wire.hex(), "0a0174120c0a016111000000000000f83f")
        task = kt.message_class(SDK + "OxhelmTaskManager_Task").FromString(wire)
        self.assertEqual(task.analysis_ids[0].first_queued_timestamp, 1.5)
        request = self.assertCppWrites(
            SDK + "AnalysisRequest",
            "client_id: 'x' analysis_subject { analysis_subject_type: AnalysisSubjectType_URL "
            "url_analysis_subject { url: 'u' } }",
            bytes.fromhex("0a0178220708021a030a0175"))
        self.assertEqual(request.analysis_run_type, 1)
        self.assertFalse(request.HasField("analysis_run_type"))
        self.assertEqual(request.analysis_subject.url_analysis_subject.url, "u")

    def test_deprecated_task_uuid_still_required(self):
        AnalysisCompleted = kt.message_class(POST + "AnalysisCompleted")
        fields = AnalysisCompleted.DESCRIPTOR.fields_by_name
        self.assertTrue(fields["task_uuid"].GetOptions().deprecated)
        self.assertTrue(fields["deprecated_access_key_ids"].GetOptions().deprecated)
        self.assertEqual(fields["task_uuid"].label, fields["task_uuid"].LABEL_REQUIRED)
        record = AnalysisCompleted(user_id=1, score=90)
        self.assertEqual(record.FindInitializationErrors(), ["task_uuid"])
        record.task_uuid = "t"
        self.assertEqual(record.SerializeToString(), bytes.fromhex("0801 120174 185a"))
        # The key ids arrive packed from some writers and leave unpacked.
        packed = record.SerializeToString() + bytes.fromhex("220305ac02")
        self.assertEqual(list(AnalysisCompleted.FromString(packed).deprecated_access_key_ids), [5, 300])
        self.assertEqual(kt.cpp_decode(POST + "AnalysisCompleted", packed),
                         bytes.fromhex("0801 120174 185a 2005 20ac02"))

    def test_undeclared_task_type_kept_unknown(self):
        Metadata = kt.message_class(POST + "AnalysisTaskMetadata")
        metadata = Metadata.FromString(bytes.fromhex("0a01751003"))
        self.assertFalse(metadata.HasField("task_type"))
        self.assertEqual(metadata.task_type, 1)
        self.assertEqual(metadata.SerializeToString(), bytes.fromhex("0a01751003"))
        with self.assertRaises(ValueError):
            metadata.task_type = 3


if __name__ == "__main__":
    unittest.main()
