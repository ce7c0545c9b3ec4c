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


class CrossLanguage(unittest.TestCase):
    def test_python_maps_and_any_parse_equal_in_cpp(self):
        alert = build_alert()
        event = cls(NTA + "Event")(detector_name="d", silent=True, site_ids=["s", ""])
        event.merge_plan.dedup_key = "k"
        for key, policy in (("b", 1), ("a", 3), ("", 0), ("z", -1), ("u", 7)):
            event.merge_plan.metadata_key_merge_operation[key] = policy
        event.event_metadata.kv_store["x"].json_value = "{}"

        record = cls(V1 + "FlowRecordMsg")(dst_port=443, protocol=9, src_group_ids=["g", ""])
        record.attributes.add().Pack(alert)
        record.attributes.add()  # an empty Any
        typed = cls(CORE + "TypedStruct")(type_url="t")
        typed.value.update({"n": 1.5, "s": "x", "l": [True, None, {"k": "v"}]})

        for built in (alert, event, record, typed):
            name = built.DESCRIPTOR.full_name
            with self.subTest(type=name):
                wire = built.SerializeToString(deterministic=True)
                back = cls(name).FromString(kt.cpp_decode(name, wire))
                self.assertEqual(back, built)
                # Map order may differ; the deterministic form does not.
                self.assertEqual(back.SerializeToString(deterministic=True), wire)

        # The Any keeps its payload through C++ and unpacks in Python.
        back = cls(V1 + "FlowRecordMsg").FromString(
            kt.cpp_decode(V1 + "FlowRecordMsg", record.SerializeToString()))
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
        plan = cls(NTA + "MergePlan").FromString(kt.cpp_encode(NTA + "MergePlan", text))
        self.assertEqual(dict(plan.metadata_key_merge_operation), {"a": 3, "b": 5})

        text = ("attributes { [type.googleapis.com/%sNtaAlert] { event_id: 'e' evidence { kv_store "
                "{ key: 'k' value { list_number_value { list_number_value: [1, 2] } } } } } } "
                "attributes { type_url: 'x/y.Z' value: '\\001' } start_time: 5" % NTA)
        for name in (INTEL + "FlowRecordMsg", V1 + "FlowRecordMsg"):
            with self.subTest(type=name):
                wire = kt.cpp_encode(name, text)
                record = cls(name).FromString(wire)
                self.assertEqual(record.start_time, 5)
                alert = cls(NTA + "NtaAlert")()
                self.assertTrue(record.attributes[0].Unpack(alert))
                self.assertEqual(list(alert.evidence.kv_store["k"].list_number_value.list_number_value), [1.0, 2.0])
                self.assertEqual(record.attributes[1].value, b"\x01")
                self.assertEqual(record.SerializeToString(), wire)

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
