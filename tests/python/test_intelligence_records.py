"""Intelligence pipeline records (proto3) across the language boundary, and seen from Python."""
import contextlib
import os
import tempfile
import unittest

import kirun_testing as kt
from google.protobuf import message as pb_message

INTEL = "appliance_protocol.qoz_vesk.tavrel.qoz.intelligence."
CORE = INTEL + "core.v1."
NTA = INTEL + "nta.v1."
V1 = INTEL + "pubsub.v1."


def cls(name):
    return kt.message_class(name)


@contextlib.contextmanager
def runtime_log(lines):
    """Captures what the C++ runtime writes to stderr meanwhile, into lines."""
    with tempfile.TemporaryFile() as capture:
        saved = os.dup(2)
        os.dup2(capture.fileno(), 2)
        try:
            yield
        finally:
            os.dup2(saved, 2)
            os.close(saved)
            capture.seek(0)
            lines.extend(capture.read().decode(errors="replace").splitlines())


def build_alert():
    alert = cls(NTA + "NtaAlert")(event_id="e", action=9, occurrence=2, start_time=2 ** 40)
    evidence = alert.evidence.kv_store
    evidence["ports"].list_number_value.list_number_value.extend([53.0, -0.5])
    evidence["hosts"].list_string_value.list_string_value.extend(["a", "", "é"])
    evidence["flags"].list_bool_value.list_boolean_value.extend([True, False])
    evidence["raw"].json_value = ""
    evidence["flows"].list_flow_value.list_flow_value.add(src_ip="10.0.0.1", dst_port=443, protocol=2)
    evidence["nothing"].SetInParent()
    conn = alert.primary_connection
    conn.flow.src_port = -1
    conn.vland_id.extend([1, 300])
    conn.interfaces.extend(["", "eth0"])
    alert.affected_compute.compute_id.SetInParent()
    flow = alert.data_flows.add(transport_protocols=[1, 7, -1], server_ports=[53, 443])
    flow.src_compute.ip_address.ipv6 = b"\xff" * 16
    return alert


# The encodings below write map entries in key order, as deterministic
# serialisation does on both sides.
ALERT_BYTES = bytes.fromhex(
    "0a 01 65 10 09 20 80 80 80 80 80 20 30 02"                 # event_id, action 9, start_time, occurrence
    "42 1a 0a 0b 20 ff ff ff ff ff ff ff ff ff 01"              # primary_connection: flow.src_port -1,
    "2a 03 01 ac 02 32 00 32 04 65 74 68 30"                    # vland_id packed, interfaces
    "4a 7c"                                                     # evidence, its entries:
    "0a 0f 0a 05 66 6c 61 67 73 12 06 1a 04 0a 02 01 00"        # flags
    "0a 1c 0a 05 66 6c 6f 77 73 12 13 2a 11 0a 0f 0a 08 31 30 2e 30 2e 30 2e 31 18 bb 03 28 02"  # flows
    "0a 14 0a 05 68 6f 73 74 73 12 0b 12 09 0a 01 61 0a 00 0a 02 c3 a9"  # hosts
    "0a 0b 0a 07 6e 6f 74 68 69 6e 67 12 00"                    # nothing
    "0a 1d 0a 05 70 6f 72 74 73 12 14 0a 12 0a 10 00 00 00 00 00 80 4a 40 00 00 00 00 00 00 e0 bf"  # ports
    "0a 09 0a 03 72 61 77 12 02 22 00"                          # raw
    "6a 02 1a 00"                                               # affected_compute
    "82 01 29 0a 14 12 12 1a 10" + "ff" * 16 +                  # data_flows: src_compute,
    "1a 0c 01 07 ff ff ff ff ff ff ff ff ff 01 2a 03 35 bb 03")  # protocols and ports packed
EVENT_BYTES = bytes.fromhex(
    "12 01 64 32 0b 0a 09 0a 01 78 12 04 22 02 7b 7d"           # detector_name, event_metadata
    "3a 2e 0a 01 6b"                                            # merge_plan: dedup_key, then the entries
    "12 04 0a 00 10 00 12 05 0a 01 61 10 03 12 05 0a 01 62 10 01 12 05 0a 01 75 10 07"
    "12 0e 0a 01 7a 10 ff ff ff ff ff ff ff ff ff 01"
    "50 01 5a 01 73 5a 00")                                     # silent, site_ids
ALERT_URL = ("type.googleapis.com/" + NTA + "NtaAlert").encode()
FLOW_RECORD_BYTES = (bytes.fromhex("3a 01 67 3a 00 60 09 b0 01 bb 03 fa 01 b4 02 0a 57") + ALERT_URL +
                     bytes.fromhex("12 d8 01") + ALERT_BYTES + bytes.fromhex("fa 01 00"))
TYPED_BYTES = bytes.fromhex(
    "0a 01 74 12 39"
    "0a 1d 0a 01 6c 12 18 32 16 0a 02 20 01 0a 02 08 00 0a 0c 2a 0a 0a 08 0a 01 6b 12 03 1a 01 76"  # l
    "0a 0e 0a 01 6e 12 09 11 00 00 00 00 00 00 f8 3f"          # n
    "0a 08 0a 01 73 12 03 1a 01 78")                            # s
MERGE_PLAN_BYTES = bytes.fromhex("0a 01 6b 12 05 0a 01 61 10 03 12 05 0a 01 62 10 05")
# Start time 5, an alert with one evidence entry packed, and an Any of an unknown type.
CPP_FLOW_RECORD_BYTES = (bytes.fromhex("08 05 fa 01 7b 0a 57") + ALERT_URL + bytes.fromhex(
    "12 20 0a 01 65 4a 1b 0a 19 0a 01 6b 12 14 0a 12 0a 10 00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 00 40"
    "fa 01 0a 0a 05 78 2f 79 2e 5a 12 01 01"))


class CrossLanguage(kt.TestCase):
    def test_python_maps_and_any_parse_equal_in_cpp(self):
        alert = build_alert()
        event = cls(NTA + "Event")(detector_name="d", silent=True, site_ids=["s", ""])
        event.merge_plan.dedup_key = "k"
        for key, policy in (("b", 1), ("a", 3), ("", 0), ("z", -1), ("u", 7)):
            event.merge_plan.metadata_key_merge_operation[key] = policy
        event.event_metadata.kv_store["x"].json_value = "{}"

        record = cls(V1 + "FlowRecordMsg")(dst_port=443, protocol=9, src_group_ids=["g", ""])
        record.attributes.add().Pack(alert, deterministic=True)
        record.attributes.add()  # an empty Any
        typed = cls(CORE + "TypedStruct")(type_url="t")
        typed.value.update({"n": 1.5, "s": "x", "l": [True, None, {"k": "v"}]})

        for built, wire in ((alert, ALERT_BYTES), (event, EVENT_BYTES), (record, FLOW_RECORD_BYTES),
                            (typed, TYPED_BYTES)):
            with self.subTest(type=built.DESCRIPTOR.full_name):
                self.assertWrittenAndReadAlike(built, wire)

        # The Any keeps its payload through C++ and unpacks in Python.
        back = cls(V1 + "FlowRecordMsg").FromString(kt.cpp_decode(V1 + "FlowRecordMsg", FLOW_RECORD_BYTES))
        self.assertEqual(back.attributes[0].type_url, "type.googleapis.com/" + NTA + "NtaAlert")
        unpacked = cls(NTA + "NtaAlert")()
        self.assertTrue(back.attributes[0].Unpack(unpacked))
        self.assertEqual(unpacked, alert)
        self.assertEqual(unpacked.action, 9)
        self.assertEqual(unpacked.evidence.kv_store["raw"].WhichOneof("value_type"), "json_value")
        self.assertIsNone(unpacked.evidence.kv_store["nothing"].WhichOneof("value_type"))

    def test_cpp_maps_and_any_parse_equal_in_python(self):
        text = ("dedup_key: 'k' metadata_key_merge_operation { key: 'a' value: MERGE_POLICY_SET_UNION } "
                "metadata_key_merge_operation { key: 'b' value: 5 }")
        plan = self.assertCppWrites(NTA + "MergePlan", text, MERGE_PLAN_BYTES)
        self.assertEqual(dict(plan.metadata_key_merge_operation), {"a": 3, "b": 5})

        text = ("attributes { [type.googleapis.com/%sNtaAlert] { event_id: 'e' evidence { kv_store "
                "{ key: 'k' value { list_number_value { list_number_value: [1, 2] } } } } } } "
                "attributes { type_url: 'x/y.Z' value: '\\001' } start_time: 5" % NTA)
        for name in (INTEL + "FlowRecordMsg", V1 + "FlowRecordMsg"):
            with self.subTest(type=name):
                record = self.assertCppWrites(name, text, CPP_FLOW_RECORD_BYTES)
                self.assertEqual(record.start_time, 5)
                alert = cls(NTA + "NtaAlert")()
                self.assertTrue(record.attributes[0].Unpack(alert))
                self.assertEqual(list(alert.evidence.kv_store["k"].list_number_value.list_number_value), [1.0, 2.0])
                self.assertEqual((record.attributes[1].type_url, record.attributes[1].value), ("x/y.Z", b"\x01"))

    def test_cpp_refuses_invalid_utf8_that_python_cannot_build(self):
        Fqdn = cls(CORE + "FqdnMsg")
        with self.assertRaises(ValueError):
            Fqdn(fqdn=b"\xff")
        log = []
        with runtime_log(log), self.assertRaises(pb_message.DecodeError):
            Fqdn.FromString(bytes.fromhex("0a01ff"))
        self.assertIn("'%sFqdnMsg.fqdn' contains invalid UTF-8" % CORE, "\n".join(log))
        with self.assertRaisesRegex(ValueError, "parse failed"):
            kt.cpp_decode(NTA + "EventMetadata", bytes.fromhex("0a050a01ff1200"))
        # Bytes fields are not checked.
        address = cls(CORE + "IpAddressMsg").FromString(bytes.fromhex("1a01ff"))
        self.assertEqual(address.ipv6, b"\xff")


class SeenFromPython(unittest.TestCase):
    def test_scalars_have_no_presence(self):
        record = cls(INTEL + "FlowRecordMsg")(start_time=0, protocol=0, src_compute_id="")
        with self.assertRaises(ValueError):
            record.HasField("protocol")
        self.assertEqual(record.SerializeToString(), b"")
        self.assertEqual(record.ListFields(), [])
        compute = cls(CORE + "ComputeMsg")()
        compute.ip_address.SetInParent()
        self.assertTrue(compute.HasField("ip_address"))
        self.assertEqual(compute.SerializeToString(), bytes.fromhex("1200"))

    def test_open_enums_and_packed_lists(self):
        Topic = cls(V1 + "TopicMsg")
        topic = Topic(message_types=[1, 7])
        self.assertEqual(topic.SerializeToString(), bytes.fromhex("12020107"))
        self.assertEqual(list(Topic.FromString(bytes.fromhex("1001120105")).message_types), [1, 5])
        record = cls(V1 + "FlowRecordMsg")(protocol=9)
        self.assertEqual(record.SerializeToString(), bytes.fromhex("6009"))
        self.assertEqual(cls(INTEL + "FlowRecordMsg").FromString(bytes.fromhex("6009")).protocol, 9)

    def test_union_and_map_semantics(self):
        Union = cls(NTA + "UnionValue")
        value = Union.FromString(bytes.fromhex("2201610a00"))
        self.assertEqual(value.WhichOneof("value_type"), "list_number_value")
        plan = cls(NTA + "MergePlan").FromString(bytes.fromhex("120510030a0161"))
        self.assertEqual(dict(plan.metadata_key_merge_operation), {"a": 3})
        target = cls(NTA + "EventMetadata")()
        target.kv_store["k"].list_bool_value.list_boolean_value.append(True)
        source = cls(NTA + "EventMetadata")()
        source.kv_store["k"].json_value = "{}"
        target.MergeFrom(source)
        self.assertEqual(target.kv_store["k"].WhichOneof("value_type"), "json_value")

    def test_generations_share_the_flow_record(self):
        batch = cls(INTEL + "PubSubMsg")()
        batch.flow_record.add(dst_port=443, record_type=1)
        batch.process_hash_msg.add(process_hash="ab")
        wire = batch.SerializeToString()
        versioned = cls(V1 + "PubSubMsg").FromString(wire)
        self.assertEqual(versioned.flow_record[0].dst_port, 443)
        self.assertEqual(versioned.SerializeToString(), wire)  # the process hash kept as unknown
        self.assertNotEqual(cls(V1 + "FlowRecordMsg").DESCRIPTOR.full_name,
                            cls(INTEL + "FlowRecordMsg").DESCRIPTOR.full_name)


if __name__ == "__main__":
    unittest.main()
