#!/usr/bin/python3
"""Print the length of each schema's serialized FileDescriptorProto, as the
C++ code generator embeds it (no source info, no JSON names).

usage: tools/schema_lengths.py [FILE.proto ...]   (paths relative to the repo root;
       default: every file of schema_list.txt)
"""
import os
import subprocess
import sys
import tempfile

from google.protobuf import descriptor_pb2

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The runtime's own schema files (google/protobuf/*.proto), from libprotobuf-dev.
RUNTIME_SCHEMAS = "/usr/include"


def strip_json_names(messages):
    for m in messages:
        for f in list(m.field) + list(m.extension):
            f.ClearField("json_name")
        strip_json_names(m.nested_type)


def lengths(files):
    with tempfile.NamedTemporaryFile(suffix=".pb") as out:
        subprocess.run(["protoc", "-I", ROOT, "-I", RUNTIME_SCHEMAS, "--descriptor_set_out=" + out.name] + files,
                       cwd=ROOT, check=True)
        fds = descriptor_pb2.FileDescriptorSet.FromString(out.read())
    for fd in fds.file:
        strip_json_names(fd.message_type)
        for f in fd.extension:
            f.ClearField("json_name")
        yield fd.name, fd.ByteSize()


def main(argv):
    files = argv[1:]
    if not files:
        with open(os.path.join(ROOT, "schema_list.txt")) as f:
            files = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    for name, size in lengths(files):
        print(size, name)


if __name__ == "__main__":
    main(sys.argv)
