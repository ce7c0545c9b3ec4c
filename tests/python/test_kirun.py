"""The module kirun: what importing it registers, and the library it loads."""
import ctypes
import os
import subprocess
import sys
import unittest

import kirun_testing as kt
from google.protobuf import descriptor_pool

COMMON = "appliance_protocol.sensor.common."


class SchemaList(unittest.TestCase):
    def test_list_and_tree_hold_the_same_files(self):
        tree = set()
        for folder, _, names in os.walk(os.path.join(kt.SOURCE_DIR, "appliance_protocol")):
            for name in names:
                if name.endswith(".proto"):
                    tree.add(os.path.relpath(os.path.join(folder, name), kt.SOURCE_DIR))
        listed = kt.schema_files()
        self.assertEqual(len(listed), len(set(listed)), "a file is listed twice")
        self.assertEqual(set(listed), tree)


class Registration(unittest.TestCase):
    def test_nothing_found_before_import(self):
        script = (
            "from google.protobuf import descriptor_pool\n"
            "pool = descriptor_pool.Default()\n"
            "for lookup, name in [(pool.FindFileByName, 'appliance_protocol/sensor/common.proto'),\n"
            "                     (pool.FindMessageTypeByName, 'appliance_protocol.sensor.common.SensorID')]:\n"
            "    try:\n"
            "        lookup(name)\n"
            "    except KeyError:\n"
            "        continue\n"
            "    raise SystemExit('found before import: ' + name)\n"
            "import kirun\n"
            "pool.FindMessageTypeByName('appliance_protocol.sensor.common.SensorID')\n")
        result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr + result.stdout)

    def test_every_file_and_type_found_by_name(self):
        pool = descriptor_pool.Default()
        for name in kt.schema_files():
            with self.subTest(file=name):
                file = pool.FindFileByName(name)
                # A file of options only declares extensions instead of messages.
                self.assertTrue(file.message_types_by_name or file.extensions_by_name)
                for extension in file.extensions_by_name.values():
                    self.assertIs(pool.FindExtensionByName(extension.full_name), extension)
                for message in file.message_types_by_name.values():
                    self.assertIs(pool.FindMessageTypeByName(message.full_name), message)
                    cls = kt.message_class(message.full_name)
                    self.assertIs(cls.DESCRIPTOR, message)

    def test_module_is_empty(self):
        import kirun
        self.assertEqual(sorted(n for n in vars(kirun) if not n.startswith("__")), [])
        self.assertIsNone(kirun.__doc__)

    def test_init_function_makes_a_new_module_each_call(self):
        init = ctypes.PyDLL(kt.LIBRARY).PyInit_kirun
        init.restype = ctypes.py_object
        first, second = init(), init()
        self.assertIsNot(first, second)
        for module in (first, second):
            self.assertEqual(module.__name__, "kirun")
            self.assertEqual([n for n in vars(module) if not n.startswith("__")], [])


# Both addresses of the connection: 16 zero bytes (V6) and 10.0.0.1 (V4).
CONNECTION = bytes.fromhex(
    "08 ff ff ff ff ff ff ff ff ff 01"                            # transport_protocol UNKNOWN
    "12 16 0a 14 08 06 12 10" + "00" * 16 +                        # src_host
    "1d 50 00 00 00"                                               # src_port 80
    "22 14 0a 08 08 04 12 04 0a 00 00 01 1a 08 0a 06 ff 00 68 6f 73 74"  # dst_host with hostname
    "4a 04 65 74 68 30")                                           # interface
MAIL_TEXT = ("message_id: 'm' mailbox_id: 'b' headers: 'h' received_timestamp: 7 "
             "spf_check { outcome: SPF_SOFTFAIL sender: 's' "
             "mail_server_ip { type: V4 address: '\\001\\002\\003\\004' } }")
MAIL = bytes.fromhex("0a 01 6d  32 01 68  4a 01 62  75 07 00 00 00"
                     "8a 01 0f 08 05 12 01 73 1a 08 08 04 12 04 01 02 03 04")


class CompiledClasses(kt.TestCase):
    def test_python_record_parses_equal_in_cpp(self):
        Connection = kt.message_class(COMMON + "NetworkConnection")
        conn = Connection(transport_protocol=-1, src_port=80, interface="eth0")
        conn.src_host.ip_address.type = 6
        conn.src_host.ip_address.address = bytes(16)
        conn.dst_host.ip_address.address = b"\x0a\x00\x00\x01"
        conn.dst_host.ip_address.type = 4
        conn.dst_host.hostname.hostname = b"\xff\x00host"
        self.assertWrittenAndReadAlike(conn, CONNECTION)

    def test_cpp_record_parses_equal_in_python(self):
        mail = self.assertCppWrites(COMMON + "MailMessage", MAIL_TEXT, MAIL)
        self.assertEqual((mail.message_id, mail.mailbox_id, list(mail.headers)), ("m", "b", ["h"]))
        self.assertEqual(mail.received_timestamp, 7)
        self.assertEqual(mail.spf_check.outcome, 5)
        self.assertEqual(mail.spf_check.mail_server_ip.address, b"\x01\x02\x03\x04")
        self.assertTrue(mail.IsInitialized())

    def test_required_fields_and_closed_enums(self):
        IPAddress = kt.message_class(COMMON + "IPAddress")
        address = IPAddress.FromString(bytes.fromhex("0805"))  # type 5 is not declared
        self.assertFalse(address.HasField("type"))
        self.assertEqual(address.type, 4)
        self.assertEqual(sorted(address.FindInitializationErrors()), ["address", "type"])
        self.assertEqual(address.SerializePartialToString(), bytes.fromhex("0805"))
        with self.assertRaises(ValueError):
            kt.cpp_decode(COMMON + "IPAddress", bytes.fromhex("0805"))

    def test_defaults_and_explicit_defaults(self):
        Connection = kt.message_class(COMMON + "NetworkConnection")
        self.assertEqual(Connection().transport_protocol, -1)
        anonymized = kt.message_class(COMMON + "IPAddress").DESCRIPTOR.fields_by_name["anonymized"]
        self.assertTrue(anonymized.has_default_value)
        self.assertFalse(anonymized.default_value)


class Library(unittest.TestCase):
    def readelf(self, *args):
        return subprocess.run(["readelf", "-W", *args, kt.LIBRARY], capture_output=True, text=True,
                              check=True).stdout

    def test_dynamic_section(self):
        dynamic = self.readelf("-d")
        self.assertNotIn("(SONAME)", dynamic)
        self.assertIn("libprotobuf.so", dynamic)
        self.assertNotIn("libpython", dynamic)

    def dynamic_symbols(self):
        """Name -> (binding, section index) of every dynamic symbol."""
        symbols = {}
        for line in self.readelf("--dyn-syms").splitlines():
            parts = line.split()
            if len(parts) >= 8:
                symbols[parts[7].split("@")[0]] = (parts[4], parts[6])
        return symbols

    def test_no_interpreter_symbol_and_init_exported(self):
        # The interpreter's function is looked up at import, not bound at load.
        symbols = self.dynamic_symbols()
        self.assertEqual(symbols["PyInit_kirun"][0], "GLOBAL")
        self.assertNotEqual(symbols["PyInit_kirun"][1], "UND")
        undefined_py = [s for s, (_, ndx) in symbols.items() if s.startswith("Py") and ndx == "UND"]
        self.assertEqual(undefined_py, [])

    def test_calls_to_own_functions_bound_at_link_time(self):
        # No jump slot names a function the library defines: the loader binds
        # only calls into other objects (the runtime, the C++ library).
        defined = {name for name, (_, ndx) in self.dynamic_symbols().items() if ndx != "UND"}
        slots = [line.split()[4].split("@")[0] for line in self.readelf("-r").splitlines()
                 if "JUMP_SLOT" in line]
        self.assertTrue(slots)
        self.assertEqual([s for s in slots if s in defined], [])


if __name__ == "__main__":
    unittest.main()
