"""The platform's records from Python: the field options as descriptors carry
them, and records crossing the language boundary."""
import unittest

import kirun_testing as kt
from google.protobuf import descriptor_pb2, descriptor_pool

CORE = "appliance_protocol.qoz.tavrel.qoz."
IDS = CORE + "context.ids."
NDR = CORE + "ndr."
VESK = CORE + "vesk."

OPTIONS = ("uint32_as", "uint64_as", "bytes_as", "redact")

# Every field of the library that sets one of the options, and its value.
CARRIERS = {
    CORE + "IpAddressMsg.ipv4": ("uint32_as", "UINT32_IPV4"),
    CORE + "IpSubnetAddressMsg.ipv4": ("uint32_as", "UINT32_IPV4"),
    CORE + "VipSubnetAddressMsg.active_ipv4": ("uint32_as", "UINT32_IPV4"),
    CORE + "IpPrefixMsg.ipv4": ("uint32_as", "UINT32_IPV4"),
    CORE + "IpAddressWithPrefixMsg.ipv4": ("uint32_as", "UINT32_IPV4"),
    CORE + "IpAddressMsg.ipv6": ("bytes_as", "BYTES_IPV6"),
    CORE + "IpSubnetAddressMsg.ipv6": ("bytes_as", "BYTES_IPV6"),
    CORE + "VipSubnetAddressMsg.active_ipv6": ("bytes_as", "BYTES_IPV6"),
    CORE + "IpPrefixMsg.ipv6": ("bytes_as", "BYTES_IPV6"),
    CORE + "IpAddressWithPrefixMsg.ipv6": ("bytes_as", "BYTES_IPV6"),
    CORE + "MacAddressMsg.mac": ("uint64_as", "UINT64_MAC_ADDRESS"),
}


def extension(name):
    return kt.extension(CORE + name)


def all_fields(message):
    yield from message.fields
    for nested in message.nested_types:
        yield from all_fields(nested)


class FieldOptions(unittest.TestCase):
    def test_options_extend_the_runtimes_field_options(self):
        defaults = ["UINT32_DEFAULT", "UINT64_DEFAULT", "BYTES_DEFAULT", "REDACT_NONE"]
        for number, name, default in zip(range(10001, 10005), OPTIONS, defaults):
            with self.subTest(option=name):
                ext = extension(name)
                self.assertIs(ext.containing_type, descriptor_pb2.FieldOptions.DESCRIPTOR)
                self.assertEqual(ext.number, number)
                self.assertTrue(ext.has_default_value)
                self.assertEqual(ext.default_value, 1)
                self.assertEqual(ext.enum_type.values_by_number[1].name, default)
                self.assertTrue(ext.enum_type.values_by_number[0].name.endswith("_INVALID"))

    def test_exactly_the_address_fields_carry_an_option(self):
        pool = descriptor_pool.Default()
        found = {}
        for file_name in kt.schema_files():
            for message in pool.FindFileByName(file_name).message_types_by_name.values():
                for field in all_fields(message):
                    options = field.GetOptions()
                    for name in OPTIONS:
                        ext = extension(name)
                        if options.HasExtension(ext):
                            value = ext.enum_type.values_by_number[options.Extensions[ext]].name
                            found[field.full_name] = (name, value)
        self.assertEqual(found, CARRIERS)

    def test_unset_options_read_their_defaults(self):
        prefix = kt.message_class(CORE + "IpSubnetAddressMsg").DESCRIPTOR.fields_by_name["prefix_length"]
        ipv6 = kt.message_class(CORE + "IpAddressMsg").DESCRIPTOR.fields_by_name["ipv6"]
        for field, values in ((prefix, [1, 1, 1, 1]), (ipv6, [1, 1, 2, 1])):
            options = field.GetOptions()
            self.assertFalse(options.HasExtension(extension("uint32_as")))
            self.assertEqual([options.Extensions[extension(n)] for n in OPTIONS], values)
        self.assertEqual(ipv6.GetOptions().SerializeToString(), bytes.fromhex("98f10402"))

    def test_options_written_and_undeclared_values_kept(self):
        options = descriptor_pb2.FieldOptions()
        options.Extensions[extension("redact")] = 3
        self.assertEqual(options.SerializeToString(), bytes.fromhex("a0f10403"))
        # 5 is no UINT32_AS value: unknown field 10001, written back as read.
        parsed = descriptor_pb2.FieldOptions.FromString(bytes.fromhex("88f10405"))
        self.assertFalse(parsed.HasExtension(extension("uint32_as")))
        self.assertEqual(parsed.Extensions[extension("uint32_as")], 1)
        self.assertEqual(parsed.SerializeToString(), bytes.fromhex("88f10405"))


class CrossLanguage(unittest.TestCase):
    def test_python_records_parse_equal_in_cpp(self):
        events = kt.message_class(IDS + "EventInfoMsg")(ids_data_source=2)
        event = events.event_info.add(signature_id=1, effective_action=0, rule_id=2 ** 32 - 1)
        event.metadata.add(key="k", value="")
        event.pcap_id.left = 2 ** 64 - 1
        event.tenant_context.vpc = "v"
        event.source_ip_address.ipv6 = bytes(16)

        hosts = kt.message_class(VESK + "FlowRecordVeskMsg")(host_id="h", node_type=4)
        record = hosts.record.add(rec_type=3, rule_id=2 ** 40, original_source_port=[1, 65535])
        record.attribute.add(type=1, enum_value=[5, 300], string_value=["", "x"]).uuid_value.add(right=1)
        record.dns_msg.add(fqdn="a", rr_type=28)
        record.edge_int_uuid.SetInParent()

        queued = kt.message_class(NDR + "MqFileTransferEventMsg")(user_id=1, subkey_id=0)
        queued.file_transfer_event.flow_info.http_request.domain.fqdn = "a.b"
        queued.file_transfer_event.detection_info.verdict = 4

        captures = kt.message_class(IDS + "PcapInfoMsg")(ids_data_source=3)
        captures.pcap_msg.add(file_size=-1, pcap_file=b"\xff\x00")

        for message in (events, hosts, queued, captures):
            name = message.DESCRIPTOR.full_name
            with self.subTest(type=name):
                wire = message.SerializeToString()
                self.assertEqual(kt.cpp_decode(name, wire), wire)
        self.assertIn(bytes.fromhex("c80100"), events.SerializeToString())  # set to ALERT: written
        self.assertIn(bytes.fromhex("a80201a802ffff03"), hosts.SerializeToString())  # never packed

    def test_cpp_records_parse_equal_in_python(self):
        cases = [
            (NDR + "FileEventBatchMsg",
             "file_transfer_event { block: true } file_verdict_update_event { file { md5_hash: 'm' } } "
             "file_transfer_event { flow_info { event_end_time: 2 transport_node_uuid { left: 1 } } }"),
            (VESK + "FlowRecordMsg",
             "attribute { enum_value: [1, 2] } original_source_port: [3, 4] dest_ip_mask: IP_MASK_PRIVATE"),
            (CORE + "IpSubnetAddressMsg", "ipv4: [1, 4294967295] ipv6: '' prefix_length: 0"),
        ]
        for name, text in cases:
            with self.subTest(type=name):
                wire = kt.cpp_encode(name, text)
                self.assertEqual(kt.message_class(name).FromString(wire).SerializeToString(), wire)
        batch = kt.message_class(cases[0][0]).FromString(kt.cpp_encode(*cases[0]))
        self.assertEqual([e.block for e in batch.file_transfer_event], [True, False])
        self.assertEqual(batch.file_transfer_event[1].flow_info.event_end_time, 2)

    def test_oneof_last_member_wins_on_both_sides(self):
        FileEventMsg = kt.message_class(NDR + "FileEventMsg")
        wire = bytes.fromhex("0a0218011a022001")
        event = FileEventMsg.FromString(wire)
        self.assertEqual(event.WhichOneof("event"), "endpoint_file_event")
        self.assertFalse(event.HasField("file_transfer_event"))
        self.assertEqual(event.SerializeToString(), bytes.fromhex("1a022001"))
        self.assertEqual(kt.cpp_decode(NDR + "FileEventMsg", wire), bytes.fromhex("1a022001"))
        event.file_verdict_update_event.SetInParent()
        self.assertEqual(event.SerializeToString(), bytes.fromhex("1200"))

    def test_closed_enums_and_packed_input(self):
        Detection = kt.message_class(NDR + "FileDetectionInfoMsg")
        detection = Detection.FromString(bytes.fromhex("1007"))
        self.assertFalse(detection.HasField("verdict"))
        self.assertEqual(detection.verdict, 0)
        self.assertEqual(detection.SerializeToString(), bytes.fromhex("1007"))
        self.assertEqual(kt.cpp_decode(NDR + "FileDetectionInfoMsg", bytes.fromhex("1007")), b"")

        packed = bytes.fromhex("120305ac02")
        attribute = kt.message_class(VESK + "AttributeMsg").FromString(packed)
        self.assertEqual(list(attribute.enum_value), [5, 300])
        self.assertEqual(attribute.SerializeToString(), bytes.fromhex("100510ac02"))
        self.assertEqual(kt.cpp_decode(VESK + "AttributeMsg", packed), bytes.fromhex("100510ac02"))


if __name__ == "__main__":
    unittest.main()
