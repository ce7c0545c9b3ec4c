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


EVENTS_BYTES = bytes.fromhex(
    "0a 3a 08 01 1a 12 12 10" + "00" * 16 +                     # event_info: signature_id, source_ip_address
    "88 01 ff ff ff ff 0f ba 01 05 0a 01 6b 12 00 c8 01 00"      # rule_id, metadata, effective_action ALERT
    "da 01 03 1a 01 76 f2 01 09 09 ff ff ff ff ff ff ff ff"      # tenant_context, pcap_id
    "30 02")                                                    # ids_data_source
HOSTS_BYTES = bytes.fromhex(
    "0a 01 68 12 37 08 03 90 01 80 80 80 80 80 20"              # host_id; record: rec_type, rule_id
    "f2 01 17 08 01 10 05 10 ac 02 1a 00 1a 01 78 22 09 11 01 00 00 00 00 00 00 00"  # attribute
    "a8 02 01 a8 02 ff ff 03 c2 02 05 0a 01 61 18 1c d2 02 00"   # ports, dns_msg, edge_int_uuid
    "18 04")                                                    # node_type
QUEUED_BYTES = bytes.fromhex("08 01 18 00 22 10 12 02 10 04 22 0a a2 01 07 0a 05 0a 03 61 2e 62")
CAPTURES_BYTES = bytes.fromhex("0a 0f 10 ff ff ff ff ff ff ff ff ff 01 1a 02 ff 00 18 03")

# Records built by the C++ classes from text format, and their bytes.
CPP_RECORDS = [
    (NDR + "FileEventBatchMsg",
     "file_transfer_event { block: true } file_verdict_update_event { file { md5_hash: 'm' } } "
     "file_transfer_event { flow_info { event_end_time: 2 transport_node_uuid { left: 1 } } }",
     "0a 02 18 01 0a 11 22 0f 80 01 02 8a 01 09 09 01 00 00 00 00 00 00 00 12 05 0a 03 0a 01 6d"),
    (VESK + "FlowRecordMsg",
     "attribute { enum_value: [1, 2] } original_source_port: [3, 4] dest_ip_mask: IP_MASK_PRIVATE",
     "f2 01 04 10 01 10 02 a8 02 03 a8 02 04 b8 02 02"),
    (CORE + "IpSubnetAddressMsg", "ipv4: [1, 4294967295] ipv6: '' prefix_length: 0",
     "08 01 08 ff ff ff ff 0f 12 00 18 00"),
]


class CrossLanguage(kt.TestCase):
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

        for message, wire in ((events, EVENTS_BYTES), (hosts, HOSTS_BYTES), (queued, QUEUED_BYTES),
                              (captures, CAPTURES_BYTES)):
            with self.subTest(type=message.DESCRIPTOR.full_name):
                self.assertWrittenAndReadAlike(message, wire)
        self.assertIn(bytes.fromhex("c80100"), events.SerializeToString())  # set to ALERT: written
        self.assertIn(bytes.fromhex("a80201a802ffff03"), hosts.SerializeToString())  # never packed

    def test_cpp_records_parse_equal_in_python(self):
        for name, text, hex_ in CPP_RECORDS:
            with self.subTest(type=name):
                self.assertCppWrites(name, text, bytes.fromhex(hex_))
        batch, flows, subnet = (kt.message_class(name).FromString(bytes.fromhex(hex_))
                                for name, _, hex_ in CPP_RECORDS)
        self.assertEqual([e.block for e in batch.file_transfer_event], [True, False])
        self.assertEqual(batch.file_transfer_event[1].flow_info.event_end_time, 2)
        self.assertEqual(batch.file_transfer_event[1].flow_info.transport_node_uuid.left, 1)
        self.assertEqual(batch.file_verdict_update_event[0].file.md5_hash, "m")
        self.assertEqual((list(flows.attribute[0].enum_value), list(flows.original_source_port)), ([1, 2], [3, 4]))
        self.assertEqual(flows.dest_ip_mask, 2)
        self.assertEqual((list(subnet.ipv4), list(subnet.ipv6)), ([1, 4294967295], [b""]))
        self.assertTrue(subnet.HasField("prefix_length"))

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
