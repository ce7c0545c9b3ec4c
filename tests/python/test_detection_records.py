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
# TCP between two hosts at 1.2.3.4, as fill_connection makes it.
HOST_HEX = "0a 08 08 04 12 04 01 02 03 04"
CONN_HEX = "08 06 12 0a %s 22 0a %s" % (HOST_HEX, HOST_HEX)

ALERT_BYTES = bytes.fromhex(
    "08 05 10 01 1a 0a 0d 01 00 00 00 15 02 00 00 00"            # type, action, timespan
    "22 1f 08 06 12 0a %s 1d bb 01 00 00 22 0a %s"                # connection, src_port 443
    "2a 03 6f 6c 64 30 01 3d ff ff ff ff"  # deprecated_entry, occurrences, blacklist_version
    "5a 1a 08 80 80 80 80 80 20 12 11 61 6c 65 72 74 20 74 63 70 20 61 6e 79 20 61 6e 79"  # ids_rule
    "62 0c 0a 0a 0a 08 ff 65 78 61 6d 70 6c 65"                  # web_request
    "82 01 00 88 01 00 92 01 02 08 03 a0 01 14" % (HOST_HEX, HOST_HEX))
SMB_BYTES = bytes.fromhex(
    "08 07 12 1a %s 18 80 80 80 80 20"                            # timestamp, connection, tx_id
    "3a 12 53 4d 42 32 5f 43 4f 4d 4d 41 4e 44 5f 49 4f 43 54 4c"  # command
    "7a 1e 0a 1c 08 01 2a 16 0a 14 0a 10 %s 10 03 32 00" % (CONN_HEX, "00" * 16))  # dcerpc
TLS_BYTES = bytes.fromhex(
    "08 01 12 1a %s 22 08 10 2f 10 35 10 81 fe 03"                # timestamp, connection, ja3
    "2a 00 2a 02 30 82 5a 05 08 83 06 10 2f" % CONN_HEX)           # certificates_chain, ja3s

# Records built by the C++ classes from text format, and their bytes.
CPP_RECORDS = [
    (ALERT + "Alert",
     "type: URLBL action: BLOCK timespan { timestamp_start: 1 } connection { %s } "
     "occurrences: 4 qoz_event_uuid: 'q' deprecated_extra_info: 'x' "
     "blacklist_reputation_match { host: 'h' port: 80 local_blacklist_entry: true }" % CONN_TEXT,
     "08 10 10 02 1a 05 0d 01 00 00 00 22 1a %s 30 04 4a 01 78"
     "72 0a 0a 01 68 1d 50 00 00 00 20 01 9a 01 01 71" % CONN_HEX),
    (IDSALERT,
     "timespan { timestamp_start: 1 timestamp_end: 9 } rule_type: UNKNOWN_IDS rule: 'r' "
     "connection { %s } priority: 3" % CONN_TEXT,
     "0a 0a 0d 01 00 00 00 15 09 00 00 00 10 00 1a 01 72 22 1a %s 30 03" % CONN_HEX),
    (IDSSMB,
     "timestamp: 1 connection { %s } tree_connect { share: 's' share_type: TYPE_PIPE }" % CONN_TEXT,
     "08 01 12 1a %s 5a 05 0a 01 73 10 02" % CONN_HEX),
]


def fill_connection(conn):
    conn.transport_protocol = 6
    for host in (conn.src_host, conn.dst_host):
        host.ip_address.type = 4
        host.ip_address.address = b"\x01\x02\x03\x04"


class CrossLanguage(kt.TestCase):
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

        for record, wire in ((alert, ALERT_BYTES), (smb, SMB_BYTES), (tls, TLS_BYTES)):
            with self.subTest(type=record.DESCRIPTOR.full_name):
                self.assertTrue(record.IsInitialized())
                self.assertWrittenAndReadAlike(record, wire)
        # Checks on the bytes themselves: set defaults written, lists unpacked.
        wire = alert.SerializeToString()
        self.assertEqual(wire[:4], bytes.fromhex("08051001"))
        self.assertIn(bytes.fromhex("3001"), wire)
        self.assertIn(bytes.fromhex("820100"), wire)
        self.assertTrue(wire.endswith(bytes.fromhex("a00114")))
        self.assertIn(bytes.fromhex("102f1035"), tls.ja3.SerializeToString())

    def test_cpp_records_parse_equal_in_python(self):
        for name, text, hex_ in CPP_RECORDS:
            with self.subTest(type=name):
                self.assertTrue(self.assertCppWrites(name, text, bytes.fromhex(hex_)).IsInitialized())
        alert, ids, smb = (kt.message_class(name).FromString(bytes.fromhex(hex_))
                           for name, _, hex_ in CPP_RECORDS)
        self.assertEqual(alert.type, 16)
        self.assertEqual(alert.occurrences, 4)
        self.assertEqual(alert.blacklist_reputation_match.port, 80)
        self.assertTrue(ids.HasField("rule_type"))
        self.assertEqual(ids.timespan.timestamp_end, 9)
        self.assertEqual((smb.tree_connect.share, smb.tree_connect.share_type), ("s", 2))
        # A negotiate member ahead of the C++ encoding: the later member is held, in both.
        tree_connect = bytes.fromhex(CPP_RECORDS[2][2])
        wire = bytes.fromhex("4a060a04322e3032") + tree_connect
        smb = kt.message_class(IDSSMB).FromString(wire)
        self.assertEqual(smb.WhichOneof("event_spec"), "tree_connect")
        self.assertEncoding(IDSSMB, smb.SerializeToString(), tree_connect, "Python's rewrite")
        self.assertEncoding(IDSSMB, kt.cpp_decode(IDSSMB, wire), tree_connect, "C++ rewrite")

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
