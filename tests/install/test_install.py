"""The installed library, used from the staged install tree alone: programs
built with pkg-config and with find_package, the system interpreter importing
kirun, and one process that loads the library and then imports kirun.

usage: test_install.py BUILD_DIR CXX   (runs cmake --install into a temporary DESTDIR)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = CXX = None
PREFIX = "/usr/local"
PYTHON = "/usr/bin/python3"
HERE = os.path.dirname(os.path.abspath(__file__))


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), result.returncode,
                                                         result.stdout, result.stderr))
    return result.stdout


def clean_env(**extra):
    """The environment without any pointer into the build tree."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("PYTHONPATH", "LD_LIBRARY_PATH", "PKG_CONFIG_PATH", "CMAKE_PREFIX_PATH")}
    env.update(extra)
    return env


def needed(program):
    return [line.split("[", 1)[1].rstrip("]") for line in run(["readelf", "-d", program]).splitlines()
            if "(NEEDED)" in line]


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="appliance_protocol_install_")
        cls.stage = os.path.join(cls.tmp, "stage")
        run(["cmake", "--install", BUILD_DIR, "--prefix", PREFIX], env=clean_env(DESTDIR=cls.stage))
        cls.root = cls.stage + PREFIX
        cls.library = cls.installed("libappliance_protocol.so")
        cls.libdir = os.path.dirname(cls.library)
        cls.module = cls.installed("kirun.so")

    @classmethod
    def installed(cls, file_name):
        """The one installed file of that name, wherever the layout put it."""
        found = [os.path.join(folder, name) for folder, _, names in os.walk(cls.root)
                 for name in names if name == file_name]
        assert len(found) == 1, found
        return found[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def check_program(self, program):
        # Recorded by name, kept although (for by_name) no symbol is used.
        self.assertIn("libappliance_protocol.so", needed(program))
        output = run([program], env=clean_env(LD_LIBRARY_PATH=self.libdir))
        self.assertIn(": ok", output)

    def test_library_has_no_soname_and_headers_sit_beside_schemas(self):
        self.assertNotIn("(SONAME)", run(["readelf", "-d", self.library]))
        include = os.path.join(self.root, "include", "appliance_protocol", "sensor")
        for name in ("common.pb.h", "common.proto"):
            self.assertTrue(os.path.isfile(os.path.join(include, name)), name)

    def test_module_is_a_link_to_the_library(self):
        self.assertTrue(os.path.islink(self.module))
        self.assertFalse(os.path.isabs(os.readlink(self.module)))
        self.assertTrue(os.path.samefile(self.module, self.library))

    def test_program_built_with_pkg_config(self):
        env = clean_env(PKG_CONFIG_PATH=os.path.join(self.libdir, "pkgconfig"))
        flags = run(["pkg-config", "--cflags", "--libs", "appliance_protocol"], env=env).split()
        self.assertIn("-lappliance_protocol", flags)
        self.assertIn("-lprotobuf", flags)
        for name in ("by_name", "with_class"):
            with self.subTest(program=name):
                program = os.path.join(self.tmp, "pc_" + name)
                run([CXX, "-std=c++17", "-Wl,--as-needed", os.path.join(HERE, "consumer", name + ".cc"),
                     "-o", program] + flags, env=env)
                self.check_program(program)

    def test_program_built_with_find_package(self):
        build = os.path.join(self.tmp, "consumer")
        run(["cmake", "-S", os.path.join(HERE, "consumer"), "-B", build, "-DCMAKE_CXX_COMPILER=" + CXX,
             "-DCMAKE_PREFIX_PATH=" + self.root, "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--as-needed"], env=clean_env())
        run(["cmake", "--build", build], env=clean_env())
        for name in ("by_name", "with_class"):
            with self.subTest(program=name):
                self.check_program(os.path.join(build, name))

    def test_system_interpreter_imports_kirun(self):
        script = (
            "import kirun, os, sys\n"
            "from google.protobuf import descriptor_pool, message_factory\n"
            "d = descriptor_pool.Default().FindMessageTypeByName('appliance_protocol.sensor.common.SensorID')\n"
            "SensorID = message_factory.MessageFactory().GetPrototype(d)\n"
            "sid = SensorID.FromString(bytes.fromhex('0a02414b1202534b'))\n"
            "assert (sid.access_key, sid.sensor_key) == ('AK', 'SK'), sid\n"
            "print(os.path.realpath(kirun.__file__))\n")
        output = run([PYTHON, "-c", script],
                     env=clean_env(PYTHONPATH=os.path.dirname(self.module)))
        self.assertEqual(output.strip(), os.path.realpath(self.library))

    def test_library_loaded_first_then_kirun_imported(self):
        # A second copy of the library would register every schema again and
        # abort the process; the link makes the loader map the same object.
        script = (
            "import ctypes, sys\n"
            "ctypes.CDLL(sys.argv[1], mode=ctypes.RTLD_GLOBAL)\n"
            "import kirun\n"
            "from google.protobuf import descriptor_pool\n"
            "descriptor_pool.Default().FindMessageTypeByName('appliance_protocol.sensor.common.SensorID')\n"
            "maps = {line.split()[-1] for line in open('/proc/self/maps') if 'appliance_protocol' in line\n"
            "        or 'kirun' in line}\n"
            "print(len(maps))\n")
        output = run([PYTHON, "-c", script, self.library],
                     env=clean_env(PYTHONPATH=os.path.dirname(self.module)))
        self.assertEqual(output.strip(), "1")


if __name__ == "__main__":
    BUILD_DIR, CXX = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
