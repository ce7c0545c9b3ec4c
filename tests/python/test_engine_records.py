"""The engine's service requests and hourly series seen from Python, and read
by the C++ classes in another process."""
import unittest

import kirun_testing as kt
from google.protobuf import message as pb_message

SVC = "appliance_protocol.zqprotobuf.zqanta_service."
SERIES = "appliance_protocol.zqprotobuf.zqanta.HourlyTimeseriesFact"

LICENSE = dict(user_id=1, access_key_id=2, subkey_id=3, access_key="k", subkey="s")
LICENSE_HEX = "0a0c080110021803" "22016b" "2a0173"


class ServiceRequest(unittest.TestCase):
    def test_process_request_bytes_and_cpp_reading(self):
        Request = kt.message_class(SVC + "Request")
        request = Request()
        process = request.process_request
        for name, value in LICENSE.items():
            setattr(process.license_info, name, value)
        process.data_type = 3  # PDNS
        process.data = b"\x01"
        process.source = 2  # SOURCE_QOZ
        wire = bytes.fromhex("0a15" + LICENSE_HEX + "1003" "1a0101" "2002")
        self.assertEqual(request.SerializeToString(), wire)
        self.assertEqual(kt.cpp_decode(SVC + "Request", wire), wire)
        self.assertEqual(Request.FromString(wire), request)

    def test_last_member_on_the_wire_wins(self):
        Request = kt.message_class(SVC + "Request")
        wire = bytes.fromhex("0a00" "12020801")
        request = Request.FromString(wire)
        self.assertEqual(request.WhichOneof("request"), "flush_request")
        self.assertTrue(request.flush_request.terminate)
        self.assertEqual(request.SerializeToString(), bytes.fromhex("12020801"))
        self.assertEqual(kt.cpp_decode(SVC + "Request", wire), bytes.fromhex("12020801"))

    def test_missing_fields_named_alike(self):
        Request = kt.message_class(SVC + "Request")
        request = Request()
        request.process_request.license_info.user_id = 1
        self.assertEqual(request.FindInitializationErrors(),
                         ["process_request.data_type", "process_request.data",
                          "process_request.license_info.access_key_id",
                          "process_request.license_info.subkey_id",
                          "process_request.license_info.access_key",
                          "process_request.license_info.subkey"])
        with self.assertRaises(pb_message.EncodeError):
            request.SerializeToString()
        with self.assertRaisesRegex(ValueError, "process_request.data_type"):
            kt.cpp_decode(SVC + "Request", request.SerializePartialToString())

    def test_undeclared_data_type_kept_as_unknown(self):
        ProcessRequest = kt.message_class(SVC + "ProcessRequest")
        with self.assertRaises(ValueError):
            ProcessRequest().data_type = 9
        process = ProcessRequest.FromString(bytes.fromhex("1009"))
        self.assertFalse(process.HasField("data_type"))
        self.assertEqual(process.data_type, 1)
        self.assertEqual(process.SerializePartialToString(), bytes.fromhex("1009"))


class HourlySeries(unittest.TestCase):
    def test_packed_and_unpacked_input_read_alike_and_written_packed(self):
        Series = kt.message_class(SERIES)
        for hex_input in ("200120ac02", "2203" "01ac02", "2001" "2202ac02"):
            with self.subTest(wire=hex_input):
                series = Series.FromString(bytes.fromhex(hex_input))
                self.assertEqual(list(series.hours), [1, 300])
                self.assertEqual(series.SerializePartialToString(), bytes.fromhex("220301ac02"))


if __name__ == "__main__":
    unittest.main()
