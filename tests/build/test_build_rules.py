"""The build's own rules, on a scratch copy of the tree with two schema files:
schema_list.txt lines with trailing blanks or CRs, a refused line, and
regeneration when an imported file changes (whatever the import line looks like).

usage: test_build_rules.py SOURCE_DIR CXX
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE_DIR = CXX = None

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
        for folder in ("cmake", "python_module", "examples"):
            shutil.copytree(os.path.join(SOURCE_DIR, folder), os.path.join(self.src, folder))
        shutil.copy(os.path.join(SOURCE_DIR, "CMakeLists.txt"), self.src)
        os.makedirs(os.path.join(self.src, os.path.dirname(COMMON)))
        shutil.copy(os.path.join(SOURCE_DIR, COMMON), os.path.join(self.src, COMMON))
        os.makedirs(os.path.join(self.src, os.path.dirname(EXTRA_PATH)))
        with open(os.path.join(self.src, EXTRA_PATH), "w") as f:
            f.write(EXTRA)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write_list(self, text):
        with open(os.path.join(self.src, "schema_list.txt"), "w", newline="") as f:
            f.write(text)

    def configure(self):
        return cmake("-S", self.src, "-B", self.build, "-DBUILD_TESTING=OFF",
                     "-DCMAKE_CXX_COMPILER=" + CXX)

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


if __name__ == "__main__":
    SOURCE_DIR, CXX = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
