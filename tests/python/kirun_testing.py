"""Helpers for the Python tests: classes by type name and the C++ wire tool."""
import os
import subprocess

import kirun  # noqa: F401  (loading the library registers every schema)
from google.protobuf import descriptor_pool, message_factory

SOURCE_DIR = os.environ.get("KIRUN_SOURCE_DIR",
                            os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
WIRE_TOOL = os.environ.get("KIRUN_WIRE_TOOL")
LIBRARY = os.environ.get("KIRUN_LIBRARY", kirun.__file__)

_factory = message_factory.MessageFactory()


def message_class(full_name):
    """The class of a registered message type, served by the compiled code."""
    return _factory.GetPrototype(descriptor_pool.Default().FindMessageTypeByName(full_name))


def extension(full_name):
    """A registered extension, found by its full name."""
    return descriptor_pool.Default().FindExtensionByName(full_name)


def enum_number(cls, field, name):
    """The number of an enum value, looked up through the field that uses it."""
    return cls.DESCRIPTOR.fields_by_name[field].enum_type.values_by_name[name].number


def schema_files():
    """The schema files the library is built from, in link order."""
    with open(os.path.join(SOURCE_DIR, "schema_list.txt")) as f:
        lines = [line.strip() for line in f]
    return [line for line in lines if line and not line.startswith("#")]


def cpp_decode(full_name, wire):
    """Parses with the C++ classes in another process; returns the known
    fields written back, or raises with what the parser said."""
    result = subprocess.run([WIRE_TOOL, "decode", full_name], input=wire, capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return result.stdout


def cpp_encode(full_name, text):
    """Builds a record from text format with the C++ classes in another process;
    raises with the missing fields named when it is not initialised."""
    result = subprocess.run([WIRE_TOOL, "encode", full_name], input=text.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return result.stdout


def cpp_refusals(full_name, record):
    """What the C++ classes say, in another process, when asked to read the
    record's partial encoding and to build it from its text format."""
    from google.protobuf import text_format
    said = []
    for run in (lambda: cpp_decode(full_name, record.SerializePartialToString()),
                lambda: cpp_encode(full_name, text_format.MessageToString(record))):
        try:
            run()
        except ValueError as refused:
            said.append(str(refused))
        else:
            said.append(None)
    return said
