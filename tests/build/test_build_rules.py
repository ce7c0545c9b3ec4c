"""The build's own rules, on a scratch copy of the tree with two schema files:
schema_list.txt lines with trailing blanks or CRs, a refused line,
regeneration when an imported file changes (whatever the import line looks
like), the refusal of a protobuf other than 3.21, and the project included by
another one with add_subdirectory.

usage: test_build_rules.py SOURCE_DIR CXX
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scratch_tree import clean_env, copy_build_files, fake_protobuf_headers, needed  # noqa: E402

SOURCE_DIR = CXX = None
PROGRAMS = ("by_name", "with_class")  # of the consumer project, tests/install/consumer

# Imports sensor/common with an indented import line.
EXTRA = """syntax = "proto2";
package appliance_protocol.buildcheck;

  import "appliance_protocol/sensor/common.proto";

message Holder {
  optional appliance_protocol.sensor.common.SensorID id = 1;
}
"""
COMMON = "appliance_protocol/sensor/common.proto"
EXTRA_PATH = "appliance_protocol/buildcheck/extra.proto"


def cmake(*args):
    return subprocess.run(["cmake", *args], capture_output=True, text=True)


def flat(text):
    """CMake wraps its messages: compare with the line breaks undone."""
    return " ".join(text.split())


class BuildRules(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="appliance_protocol_build_")
        self.src = os.path.join(self.tmp, "src")
        self.build = os.path.join(self.tmp, "build")
        copy_build_files(SOURCE_DIR, self.src, [COMMON])
        os.makedirs(os.path.join(self.src, os.path.dirname(EXTRA_PATH)))
        with open(os.path.join(self.src, EXTRA_PATH), "w") as f:
            f.write(EXTRA)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write_list(self, text):
        with open(os.path.join(self.src, "schema_list.txt"), "w", newline="") as f:
            f.write(text)

    def configure(self, *args):
        return cmake("-S", self.src, "-B", self.build, "-DBUILD_TESTING=OFF",
                     "-DCMAKE_CXX_COMPILER=" + CXX, *args)

    def generated(self, schema, suffix=".pb.h"):
        return os.path.join(self.build, "generated", schema[:-len(".proto")] + suffix)

    def test_padded_lines_are_read_and_imports_regenerate(self):
        self.write_list("# link order\r\n\r\n  %s \t\r\n%s\r\n" % (COMMON, EXTRA_PATH))
        result = self.configure()
        self.assertEqual(result.returncode, 0, result.stderr)
        result = cmake("--build", self.build, "-j2", "--target", "appliance_protocol")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        for schema in (COMMON, EXTRA_PATH):
            self.assertTrue(os.path.isfile(self.generated(schema)), schema)

        # A change to the imported file regenerates the importer.
        before = os.stat(self.generated(EXTRA_PATH)).st_mtime_ns
        time.sleep(1.1)
        with open(os.path.join(self.src, COMMON), "a") as f:
            f.write("\n// touched\n")
        result = cmake("--build", self.build, "-j2", "--target", "appliance_protocol")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertGreater(os.stat(self.generated(EXTRA_PATH)).st_mtime_ns, before)

    def test_line_that_is_not_a_schema_path_is_refused(self):
        for line in ("appliance_protocol/sensor/common.prot", "sensor/common.proto",
                     COMMON + " trailing words"):
            with self.subTest(line=line):
                self.write_list("%s\n%s\n" % (EXTRA_PATH, line))
                result = self.configure()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("schema_list.txt", flat(result.stderr))
                self.assertIn(line, flat(result.stderr))

    def test_listed_file_that_does_not_exist_is_refused(self):
        self.write_list("%s\nappliance_protocol/sensor/missing.proto\n" % COMMON)
        result = self.configure()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("appliance_protocol/sensor/missing.proto, which does not exist", flat(result.stderr))

    def test_protobuf_other_than_3_21_is_refused(self):
        # A protoc, or runtime headers, of another version: configuring stops
        # and names the version found and where it was found.
        self.write_list(COMMON + "\n")
        protoc = os.path.join(self.tmp, "protoc")
        headers = fake_protobuf_headers(os.path.join(self.tmp, "include"), "3.6.1")
        cases = [  # (what, protoc --version, -D option, version named)
            ("old protoc", "libprotoc 3.6.1", "-DProtobuf_PROTOC_EXECUTABLE=" + protoc, "3.6.1"),
            ("newer protoc", "libprotoc 22.0", "-DProtobuf_PROTOC_EXECUTABLE=" + protoc, "22.0"),
            ("old headers", None, "-DProtobuf_INCLUDE_DIR=" + headers, "3.6.1"),
        ]
        for what, protoc_says, option, version in cases:
            with self.subTest(what):
                if protoc_says:
                    with open(protoc, "w") as f:
                        f.write("#!/bin/sh\necho '%s'\n" % protoc_says)
                    os.chmod(protoc, 0o755)
                shutil.rmtree(self.build, ignore_errors=True)
                result = self.configure(option)
                self.assertNotEqual(result.returncode, 0, "configured with " + option)
                message = flat(result.stderr)
                self.assertIn("protobuf 3.21.x needed", message)
                self.assertIn('version "%s"' % version, message)
                self.assertIn(option.split("=", 1)[1], message)

    def test_included_by_another_project(self):
        # The consumer project with this one copied into its folder ap/: its
        # programs link appliance_protocol::appliance_protocol by name, keep it
        # under --as-needed, and run from the build tree with no settings.
        consumer = os.path.join(self.tmp, "consumer")
        shutil.copytree(os.path.join(SOURCE_DIR, "tests", "install", "consumer"), consumer)
        self.write_list(COMMON + "\n")
        shutil.move(self.src, os.path.join(consumer, "ap"))
        result = cmake("-S", consumer, "-B", self.build, "-DCMAKE_CXX_COMPILER=" + CXX,
                       "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--as-needed")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        result = cmake("--build", self.build, "-j2")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        for program in PROGRAMS:
            with self.subTest(program=program):
                path = os.path.join(self.build, program)
                recorded = needed(path)
                self.assertIn("libappliance_protocol.so", recorded, "%s records %s" % (program, recorded))
                result = subprocess.run([path], capture_output=True, text=True, env=clean_env())
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn(": ok", result.stdout)
        # The library and kirun are built in the subproject's own folder; its
        # tests and its demo are not built.
        library = os.path.join(self.build, "ap", "libappliance_protocol.so")
        module = os.path.join(self.build, "ap", "python", "kirun.so")
        self.assertTrue(os.path.isfile(library), library)
        self.assertTrue(os.path.samefile(module, library), module)
        for absent in ("tests", "demo"):
            self.assertFalse(os.path.exists(os.path.join(self.build, "ap", absent)), absent + " built")


if __name__ == "__main__":
    SOURCE_DIR, CXX = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
