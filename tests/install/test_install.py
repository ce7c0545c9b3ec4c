"""The installed library, used from the install tree alone, in each layout:
programs built with pkg-config and with find_package, the system interpreter
importing kirun, and one process that loads the library and then imports kirun.

Layouts: the build's own install staged under a temporary DESTDIR with the
prefixes /usr/local, /usr and / (Staged*), and a small library (one schema file)
built from a scratch copy of the tree's build files and installed into a
temporary folder with absolute install folders (Absolute*).

usage: test_install.py BUILD_DIR CXX [unittest arguments, e.g. class names]
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from scratch_tree import clean_env, copy_build_files, fake_protobuf_headers, needed  # noqa: E402

BUILD_DIR = CXX = None
PYTHON = "/usr/bin/python3"
PYTHON_VERSION = sys.version_info[:2]  # the test runs on PYTHON
COMMON = "appliance_protocol/sensor/common.proto"


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), result.returncode,
                                                         result.stdout, result.stderr))
    return result.stdout


class Layout:
    """The checks every install layout passes. A subclass's install() installs
    into cls.tmp and sets cls.root (a folder holding every installed file)
    and cls.includedir."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="appliance_protocol_install_")
        cls.install()
        cls.library = cls.installed("libappliance_protocol.so")
        cls.libdir = os.path.dirname(cls.library)
        cls.module = cls.installed("kirun.so")

    @classmethod
    def installed(cls, file_name):
        """The one installed file of that name, wherever the layout put it."""
        found = [os.path.join(folder, name) for folder, _, names in os.walk(cls.root)
                 for name in names if name == file_name]
        assert len(found) == 1, "%s installed %d times under %s: %s" % (file_name, len(found), cls.root, found)
        return found[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def assertSameFolder(self, path, expected, what):
        self.assertTrue(os.path.isdir(path) and os.path.samefile(path, expected),
                        "%s is %s, not %s" % (what, path, expected))

    def check_program(self, program):
        # Recorded by name, kept although (for by_name) no symbol is used.
        self.assertIn("libappliance_protocol.so", needed(program))
        output = run([program], env=clean_env(LD_LIBRARY_PATH=self.libdir))
        self.assertIn(": ok", output)

    def test_library_has_no_soname_and_headers_sit_beside_schemas(self):
        self.assertNotIn("(SONAME)", run(["readelf", "-d", self.library]))
        include = os.path.join(self.includedir, "appliance_protocol", "sensor")
        for name in ("common.pb.h", "common.proto"):
            self.assertTrue(os.path.isfile(os.path.join(include, name)), os.path.join(include, name))

    def test_module_is_a_link_to_the_library(self):
        self.assertTrue(os.path.islink(self.module), self.module)
        self.assertFalse(os.path.isabs(os.readlink(self.module)), os.readlink(self.module))
        self.assertTrue(os.path.samefile(self.module, self.library),
                        "%s -> %s, not %s" % (self.module, os.readlink(self.module), self.library))

    def test_program_built_with_pkg_config(self):
        env = clean_env(PKG_CONFIG_PATH=os.path.join(self.libdir, "pkgconfig"))
        for variable, expected in (("libdir", self.libdir), ("includedir", self.includedir)):
            value = run(["pkg-config", "--variable=" + variable, "appliance_protocol"], env=env).strip()
            self.assertSameFolder(value, expected, "pkg-config's " + variable)
        flags = run(["pkg-config", "--cflags", "--libs", "appliance_protocol"], env=env).split()
        self.assertIn("-lappliance_protocol", flags)
        self.assertIn("-lprotobuf", flags)
        for name in ("by_name", "with_class"):
            with self.subTest(program=name):
                program = os.path.join(self.tmp, "pc_" + name)
                run([CXX, "-std=c++17", "-Wl,--as-needed", os.path.join(HERE, "consumer", name + ".cc"),
                     "-o", program] + flags, env=env)
                self.check_program(program)

    def configure_consumer(self, build, *options):
        """Configures the find_package consumer; the package is found from the
        folder above the library's."""
        return subprocess.run(["cmake", "-S", os.path.join(HERE, "consumer"), "-B", build,
                               "-DCMAKE_CXX_COMPILER=" + CXX, "-DCMAKE_PREFIX_PATH=" + os.path.dirname(self.libdir),
                               "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--as-needed", *options],
                              env=clean_env(), capture_output=True, text=True)

    def test_program_built_with_find_package(self):
        build = os.path.join(self.tmp, "consumer")
        result = self.configure_consumer(build)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        output = result.stdout
        schema_dir = [line.split("=", 1)[1] for line in output.splitlines()
                      if "appliance_protocol_SCHEMA_DIR=" in line]
        self.assertEqual(len(schema_dir), 1, output)
        self.assertSameFolder(schema_dir[0], self.includedir, "appliance_protocol_SCHEMA_DIR")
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


class Staged(Layout):
    """The build's own install, staged under DESTDIR with the prefix PREFIX,
    run from a working folder of its own."""
    PREFIX = None

    @classmethod
    def install(cls):
        cls.stage = os.path.join(cls.tmp, "stage")
        cls.cwd = os.path.join(cls.tmp, "cwd")
        os.makedirs(cls.cwd)
        run(["cmake", "--install", BUILD_DIR, "--prefix", cls.PREFIX], env=clean_env(DESTDIR=cls.stage),
            cwd=cls.cwd)
        # CMake writes the manifest when it installs a whole build (the folder
        # of CMakeCache.txt), not the folder of a project included by another.
        cls.manifest = None
        if os.path.isfile(os.path.join(BUILD_DIR, "CMakeCache.txt")):
            with open(os.path.join(BUILD_DIR, "install_manifest.txt")) as f:
                cls.manifest = f.read().splitlines()
        cls.root = os.path.join(cls.stage, cls.PREFIX.lstrip("/"))
        cls.includedir = os.path.join(cls.root, "include")

    def test_everything_lands_below_destdir_and_the_manifest_lists_it_as_installed(self):
        self.assertEqual(os.listdir(self.cwd), [], "written into the working folder " + self.cwd)
        if self.manifest is None:
            self.skipTest("no install manifest: the project is included by another one")
        staged = {os.path.join(folder, name)[len(self.stage):]
                  for folder, _, names in os.walk(self.stage) for name in names}
        listed = set(self.manifest)
        problems = ["in the manifest, not installed: " + path for path in sorted(listed - staged)]
        problems += ["installed, not in the manifest: " + path for path in sorted(staged - listed)]
        if problems:
            self.fail("\n".join(problems))


class OnSystemPath:
    """A staged layout whose module folder the system interpreter searches."""

    def test_module_folder_is_on_the_system_interpreters_path(self):
        folder = os.path.dirname(self.module)
        self.assertTrue(folder.startswith(self.stage + "/"), folder)
        installed_folder = folder[len(self.stage):]
        search_path = json.loads(run([PYTHON, "-c", "import json, sys; print(json.dumps(sys.path))"],
                                     env=clean_env(), cwd=self.tmp))
        self.assertIn(installed_folder, search_path,
                      "kirun.so installed into %s, which %s does not search" % (installed_folder, PYTHON))


class StagedUsrLocal(OnSystemPath, Staged, unittest.TestCase):
    PREFIX = "/usr/local"

    # The pkg-config file and the CMake package are the same in every layout
    # but for their folders: their protobuf requirement is checked here alone.
    OTHER_SERIES = ("3.6.1", "3.22.0")

    def test_protobuf_of_another_series_is_refused_by_pkg_config(self):
        fake = os.path.join(self.tmp, "fake_protobuf")
        os.makedirs(fake, exist_ok=True)
        env = clean_env(PKG_CONFIG_PATH=fake + ":" + os.path.join(self.libdir, "pkgconfig"))
        for version in self.OTHER_SERIES:
            with self.subTest(protobuf=version):
                with open(os.path.join(fake, "protobuf.pc"), "w") as f:
                    f.write("Name: protobuf\nDescription: runtime\nVersion: %s\nLibs: -lprotobuf\n" % version)
                result = subprocess.run(["pkg-config", "--cflags", "appliance_protocol"], env=env,
                                        capture_output=True, text=True)
                self.assertNotEqual(result.returncode, 0, "pkg-config accepted protobuf " + version)
                self.assertIn("'%s'" % version, result.stderr)

    def test_protobuf_of_another_series_is_refused_by_the_cmake_package(self):
        # Older: find_dependency's minimum; newer: the package's own check.
        for version, reason in zip(self.OTHER_SERIES, ('Found unsuitable version "3.6.1"',
                                                       "needs protobuf 3.21.x, found protobuf 3.22.0")):
            with self.subTest(protobuf=version):
                headers = fake_protobuf_headers(os.path.join(self.tmp, "protobuf-" + version), version)
                result = self.configure_consumer(os.path.join(self.tmp, "consumer-" + version),
                                                 "-DProtobuf_INCLUDE_DIR=" + headers)
                self.assertNotEqual(result.returncode, 0, "find_package accepted protobuf " + version)
                output = " ".join((result.stdout + result.stderr).split())
                self.assertIn(reason, output)


class StagedUsr(OnSystemPath, Staged, unittest.TestCase):
    PREFIX = "/usr"


class StagedRoot(Staged, unittest.TestCase):
    PREFIX = "/"

    def test_module_folder_follows_the_rule_for_other_prefixes(self):
        expected = os.path.join(self.stage, "lib", "python%d.%d" % PYTHON_VERSION, "dist-packages")
        self.assertEqual(os.path.dirname(self.module), expected)


# The small library of the Absolute* layouts: built once, installed by each
# layout after configuring its folders.
scratch = {}


def scratch_build():
    if not scratch:
        scratch["tmp"] = tempfile.mkdtemp(prefix="appliance_protocol_scratch_")
        src, build = (os.path.join(scratch["tmp"], name) for name in ("src", "build"))
        copy_build_files(SOURCE_DIR, src, [COMMON])
        with open(os.path.join(src, "schema_list.txt"), "w") as f:
            f.write(COMMON + "\n")
        run(["cmake", "-S", src, "-B", build, "-DBUILD_TESTING=OFF", "-DCMAKE_CXX_COMPILER=" + CXX],
            env=clean_env())
        run(["cmake", "--build", build, "-j2", "--target", "appliance_protocol"], env=clean_env())
        scratch["src"], scratch["build"] = src, build
    return scratch["src"], scratch["build"]


def tearDownModule():
    if scratch:
        shutil.rmtree(scratch["tmp"])


class Absolute(Layout):
    """The small library installed with the prefix <tmp>/prefix and FOLDERS
    (CMAKE_INSTALL_LIBDIR, CMAKE_INSTALL_INCLUDEDIR, KIRUN_INSTALL_PYTHONDIR;
    "<tmp>" stands for cls.tmp): each file lands in its folder, below the
    prefix or as given, and the pkg-config file and the CMake package name it."""
    FOLDERS = {}

    @classmethod
    def value(cls, name):
        return cls.FOLDERS[name].replace("<tmp>", cls.tmp)

    @classmethod
    def folder(cls, name):
        return os.path.join(cls.prefix, cls.value(name))

    @classmethod
    def install(cls):
        src, cls.build = scratch_build()
        cls.prefix = os.path.join(cls.tmp, "prefix")
        options = ["-D%s=%s" % (name, cls.value(name)) for name in cls.FOLDERS]
        run(["cmake", "-S", src, "-B", cls.build, "-DCMAKE_INSTALL_PREFIX=" + cls.prefix] + options,
            env=clean_env())
        run(["cmake", "--install", cls.build], env=clean_env())
        cls.root = cls.tmp
        cls.includedir = cls.folder("CMAKE_INSTALL_INCLUDEDIR")

    def test_files_land_in_their_folders(self):
        for path, name in ((self.library, "CMAKE_INSTALL_LIBDIR"), (self.module, "KIRUN_INSTALL_PYTHONDIR")):
            self.assertEqual(os.path.dirname(path), self.folder(name),
                             "%s installed into %s, not %s" % (os.path.basename(path), os.path.dirname(path),
                                                               self.folder(name)))


class AbsoluteLibdir(Absolute, unittest.TestCase):
    FOLDERS = {"CMAKE_INSTALL_LIBDIR": "<tmp>/elsewhere/lib", "CMAKE_INSTALL_INCLUDEDIR": "include",
               "KIRUN_INSTALL_PYTHONDIR": "python"}

    def test_install_with_another_prefix_is_refused(self):
        # The package files outside the prefix name the configured one.
        other = os.path.join(self.tmp, "other")
        result = subprocess.run(["cmake", "--install", self.build, "--prefix", other], env=clean_env(),
                                capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0, "installed with the prefix " + other)
        message = " ".join(result.stderr.split())
        self.assertIn("The prefix %s is not the one this build was configured with (%s)" % (other, self.prefix),
                      message)
        self.assertFalse(os.path.exists(other), "files installed below " + other)


class AbsoluteIncludedirAndModule(Absolute, unittest.TestCase):
    FOLDERS = {"CMAKE_INSTALL_LIBDIR": "lib", "CMAKE_INSTALL_INCLUDEDIR": "<tmp>/headers",
               "KIRUN_INSTALL_PYTHONDIR": "<tmp>/modules"}


if __name__ == "__main__":
    BUILD_DIR, CXX = os.path.abspath(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
