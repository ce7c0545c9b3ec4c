"""Detection records across the language boundary, and seen from Python."""
import unittest

import kirun_testing as kt
from google.protobuf import message as pb_message

ALERT = "appliance_protocol.sensor.alert."
IDSALERT = "appliance_protocol.sensor.idsalert.IDSAlert"
IDSSMB = "appliance_protocol.sensor.idssmb.IDSSMB"
IDSTLS = "appliance_protocol.sensor.idstls.IDSTLS"

HOST_TEXT = "{ ip_address { type: V4 address: '\\001\\002\\003\\004' } }"
CONN_TEXT = "transport_protocol: TCP src_host %s dst_host %s" % (HOST_TEXT, HOST_TEXT)


def fill_connection(conn):
    conn.transport_protocol = 6
    for host in (conn.src_host, conn.dst_host):
        host.ip_address.type = 4
        host.ip_address.address = b"\x01\x02\x03\x04"


class CrossLanguage(unittest.TestCase):
    def test_python_records_parse_equal_in_cpp(self):
        Alert = kt.message_class(ALERT + "Alert")
        alert = Alert(type=5, occurrences=1, confidence=20, blacklist_version=0xFFFFFFFF)
        alert.action = 1  # the default value, set explicitly: written
        alert.timespan.timestamp_start = 1
        alert.timespan.timestamp_end = 2
        fill_connection(alert.connection)
        alert.connection.src_port = 443
        alert.ids_rule.signature_id = 2 ** 40
        alert.ids_rule.rule = "alert tcp any any"
        alert.web_request.domain.hostname = b"\xffexample"
        alert.zqanta_evidence.SetInParent()
        alert.verification_info.outcome = 3
        alert.deprecated_entry = "old"
        alert.is_client_relevant_host = False

        smb = kt.message_class(IDSSMB)(timestamp=7, tx_id=2 ** 33, command="SMB2_COMMAND_IOCTL")
        fill_connection(smb.connection)
        dcerpc = smb.dcerpc.dceprc
        dcerpc.call_id = 1
        dcerpc.bind_request.interfaces.add(uuid=b"\x00" * 16, version_major=3)
        dcerpc.generic_response.SetInParent()

        tls = kt.message_class(IDSTLS)(timestamp=1, certificates_chain=[b"", b"\x30\x82"])
        fill_connection(tls.connection)
        tls.ja3.cipher.extend([47, 53, 65281])
        tls.ja3s.ssl_version = 771
        tls.ja3s.cipher = 47

        for record in (alert, smb, tls):
            name = record.DESCRIPTOR.full_name
            with self.subTest(type=name):
                self.assertTrue(record.IsInitialized())
                wire = record.SerializeToString()
                self.assertEqual(kt.cpp_decode(name, wire), wire)
        # Checks on the bytes themselves: set defaults written, lists unpacked.
        wire = alert.SerializeToString()
        self.assertEqual(wire[:4], bytes.fromhex("08051001"))
        self.assertIn(bytes.fromhex("3001"), wire)
        self.assertIn(bytes.fromhex("820100"), wire)
        self.assertTrue(wire.endswith(bytes.fromhex("a00114")))
        self.assertIn(bytes.fromhex("102f1035"), tls.ja3.SerializeToString())

    def test_cpp_records_parse_equal_in_python(self):
        cases = [
            (ALERT + "Alert",
             "type: URLBL action: BLOCK timespan { timestamp_start: 1 } connection { %s } "
             "occurrences: 4 qoz_event_uuid: 'q' deprecated_extra_info: 'x' "
             "blacklist_reputation_match { host: 'h' port: 80 local_blacklist_entry: true }" % CONN_TEXT),
            (IDSALERT,
             "timespan { timestamp_start: 1 timestamp_end: 9 } rule_type: UNKNOWN_IDS rule: 'r' "
             "connection { %s } priority: 3" % CONN_TEXT),
            (IDSSMB,
             "timestamp: 1 connection { %s } tree_connect { share: 's' share_type: TYPE_PIPE }"
             % CONN_TEXT),
        ]
        for name, text in cases:
            with self.subTest(type=name):
                wire = kt.cpp_encode(name, text)
                record = kt.message_class(name)()
                record.ParseFromString(wire)
                self.assertTrue(record.IsInitialized())
                self.assertEqual(record.SerializeToString(), wire)
        alert = kt.message_class(ALERT + "Alert").FromString(kt.cpp_encode(*cases[0]))
        self.assertEqual(alert.type, 16)
        self.assertEqual(alert.occurrences, 4)
        self.assertEqual(alert.blacklist_reputation_match.port, 80)
        ids = kt.message_class(IDSALERT).FromString(kt.cpp_encode(*cases[1]))
        self.assertTrue(ids.HasField("rule_type"))
        # A negotiate member ahead of the C++ encoding: the later member is held.
        negotiate = bytes.fromhex("4a060a04322e3032")
        smb = kt.message_class(IDSSMB).FromString(negotiate + kt.cpp_encode(*cases[2]))
        self.assertEqual(smb.WhichOneof("event_spec"), "tree_connect")
        self.assertEqual(smb.SerializeToString(), kt.cpp_encode(*cases[2]))

    def test_cpp_refuses_what_python_left_uninitialised(self):
        Alert = kt.message_class(ALERT + "Alert")
        alert = Alert(type=5)
        alert.timespan.timestamp_start = 1
        fill_connection(alert.connection)
        alert.connection.dst_host.ip_address.ClearField("address")
        self.assertEqual(alert.FindInitializationErrors(),
                         ["action", "connection.dst_host.ip_address.address"])
        with self.assertRaises(pb_message.EncodeError):
            alert.SerializeToString()
        with self.assertRaisesRegex(ValueError, "action"):
            kt.cpp_decode(ALERT + "Alert", alert.SerializePartialToString())


class SeenFromPython(unittest.TestCase):
    def test_explicit_defaults_read_without_presence(self):
        Alert = kt.message_class(ALERT + "Alert")
        alert = Alert(occurrences=7, action=2)
        alert.Clear()
        self.assertEqual((alert.occurrences, alert.action, alert.type), (1, 1, 1))
        self.assertFalse(alert.HasField("occurrences") or alert.HasField("action"))
        self.assertEqual(alert.SerializePartialToString(), b"")

    def test_undeclared_enum_numbers_go_to_unknown_fields(self):
        Alert = kt.message_class(ALERT + "Alert")
        with self.assertRaises(ValueError):
            Alert().type = 0
        alert = Alert.FromString(bytes.fromhex("0805081310ffffffffffffffffff01"))
        self.assertEqual(alert.type, 5)
        self.assertFalse(alert.HasField("action"))
        self.assertEqual(alert.action, 1)
        self.assertEqual(alert.SerializePartialToString(),
                         bytes.fromhex("0805081310ffffffffffffffffff01"))

        # Zero is declared for the IDS rule type only.
        IDSAlert = kt.message_class(IDSALERT)
        self.assertTrue(IDSAlert.FromString(bytes.fromhex("1000")).HasField("rule_type"))
        self.assertFalse(IDSAlert.FromString(bytes.fromhex("1003")).HasField("rule_type"))


if __name__ == "__main__":
    unittest.main()
