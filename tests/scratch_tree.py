"""A scratch copy of the tree's build files with a few of its schema files,
for tests that configure and build a small library of their own, what those
tests check in the programs they build, and the environment they run them in."""
import os
import shutil
import subprocess

BUILD_FILES = ("CMakeLists.txt", "cmake", "python_module", "examples")


def copy_build_files(source_dir, dest, schemas):
    """Copies the build files and SCHEMAS (paths below the tree) into DEST;
    the caller writes schema_list.txt."""
    os.makedirs(dest, exist_ok=True)
    for name in BUILD_FILES:
        source = os.path.join(source_dir, name)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(dest, name))
        else:
            shutil.copy(source, os.path.join(dest, name))
    for schema in schemas:
        os.makedirs(os.path.dirname(os.path.join(dest, schema)), exist_ok=True)
        shutil.copy(os.path.join(source_dir, schema), os.path.join(dest, schema))


def fake_protobuf_headers(folder, version):
    """Creates FOLDER as an include folder whose protobuf headers say VERSION
    ("3.6.1"), as FindProtobuf reads it; returns FOLDER."""
    common_h = os.path.join(folder, "google", "protobuf", "stubs", "common.h")
    os.makedirs(os.path.dirname(common_h))
    major, minor, patch = map(int, version.split("."))
    with open(common_h, "w") as f:
        f.write("#define GOOGLE_PROTOBUF_VERSION %d\n" % (major * 1000000 + minor * 1000 + patch))
    return folder


def needed(program):
    """The libraries PROGRAM records (its NEEDED entries), as recorded."""
    dynamic = subprocess.run(["readelf", "-d", program], capture_output=True, text=True, check=True).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in dynamic.splitlines() if "(NEEDED)" in line]


def clean_env(**extra):
    """The environment without any pointer into the build tree, plus EXTRA."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("PYTHONPATH", "LD_LIBRARY_PATH", "PKG_CONFIG_PATH", "CMAKE_PREFIX_PATH", "DESTDIR")}
    env.update(extra)
    return env
