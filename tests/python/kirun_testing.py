"""Helpers for the Python tests: classes by type name, the C++ wire tool and
comparisons of encodings that name the first field that differs."""
import os
import subprocess
import sys
import unittest


def _require_cpp_protobuf():
    """Stops the test run at once unless google.protobuf runs on the C++
    runtime: only then does it see the classes that importing kirun registers."""
    need = "kirun needs Debian's python3-protobuf with its C++ implementation ('cpp')"
    try:
        import google.protobuf
        from google.protobuf.internal import api_implementation
    except ImportError as missing:
        raise SystemExit("%s; %s has no usable google.protobuf (%s)" % (need, sys.executable, missing))
    found = api_implementation.Type()
    if found != "cpp":
        chosen = os.environ.get("PROTOCOL_BUFFERS_PYTHON_IMPLEMENTATION")
        raise SystemExit("%s; %s found google.protobuf %s in %s with the %r implementation%s" % (
            need, sys.executable, getattr(google.protobuf, "__version__", "(unknown version)"),
            os.path.dirname(google.protobuf.__file__), found,
            " (PROTOCOL_BUFFERS_PYTHON_IMPLEMENTATION=%s)" % chosen if chosen else ""))


_require_cpp_protobuf()

import kirun  # noqa: E402,F401  (loading the library registers every schema)
from google.protobuf import descriptor_pool, message_factory  # noqa: E402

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
    fields written back (map entries in key order), or raises with what the
    parser said."""
    result = subprocess.run([WIRE_TOOL, "decode", full_name], input=wire, capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return result.stdout


def cpp_encode(full_name, text):
    """Builds a record from text format with the C++ classes in another process
    (map entries written in key order); raises with the missing fields named
    when it is not initialised."""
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


def _varint(wire, pos):
    """The varint at pos, and the position after it."""
    value = shift = 0
    while True:
        if pos >= len(wire):
            raise ValueError("truncated")
        byte = wire[pos]
        value |= (byte & 0x7F) << shift
        pos, shift = pos + 1, shift + 7
        if byte < 0x80:
            return value, pos


def wire_fields(wire):
    """The fields of an encoding in order, as (number, wire type, value): a
    varint's value as a number, any other value as its bytes."""
    fields, pos = [], 0
    while pos < len(wire):
        key, pos = _varint(wire, pos)
        number, wire_type = key >> 3, key & 7
        if wire_type == 0:
            value, pos = _varint(wire, pos)
        elif wire_type in (1, 2, 5):
            size = {1: 8, 5: 4}.get(wire_type)
            if size is None:
                size, pos = _varint(wire, pos)
            value, pos = wire[pos:pos + size], pos + size
            if pos > len(wire):
                raise ValueError("truncated")
        else:
            raise ValueError("wire type %d" % wire_type)
        fields.append((number, wire_type, value))
    return fields


def _field_name(descriptor, number):
    """The field or extension of that number in the record, and its name in a path."""
    field = descriptor.fields_by_number.get(number) if descriptor else None
    if field is None and descriptor is not None:
        try:
            field = descriptor_pool.Default().FindExtensionByNumber(descriptor, number)
        except KeyError:
            pass
    if field is None:
        return None, "field %d" % number
    return field, "(%s)" % field.full_name if field.is_extension else field.name


def _shown(field, other):
    """A field's value as a failure shows it; its number too where the other
    side holds another field there."""
    if field is None:
        return "nothing"
    number, wire_type, value = field
    shown = str(value) if wire_type == 0 else value.hex(" ") or "(empty)"
    return shown if other is not None and other[0] == number else "field %d = %s" % (number, shown)


def _map_key(field, entry):
    """The key of a map entry as the failure names it, or None."""
    if field.message_type is None or not field.message_type.GetOptions().map_entry:
        return None
    try:
        keys = [value for number, _, value in wire_fields(entry) if number == 1]
    except ValueError:
        return None
    key = keys[-1] if keys else field.message_type.fields_by_number[1].default_value
    return repr(key.decode(errors="replace") if isinstance(key, bytes) else key)


def _packed_type(type_urls):
    """The registered type that both sides' Any names, if they name the same one."""
    if len(type_urls) != 1:
        return None
    try:
        return descriptor_pool.Default().FindMessageTypeByName(type_urls.pop().decode().rsplit("/", 1)[-1])
    except (KeyError, UnicodeDecodeError):
        return None


def encoding_difference(descriptor, actual, expected, path=""):
    """Where two encodings of a record first differ, as the path of the field
    and both values; None when they are the same bytes."""
    if actual == expected:
        return None
    try:
        got, want = wire_fields(actual), wire_fields(expected)
    except ValueError:
        return "%s: got %s, expected %s" % (path or "the record", actual.hex(" "), expected.hex(" "))
    seen = {}
    for index in range(max(len(got), len(want))):
        mine = got[index] if index < len(got) else None
        theirs = want[index] if index < len(want) else None
        number = (theirs or mine)[0]
        field, name = _field_name(descriptor, number)
        if field is not None and field.label == field.LABEL_REPEATED:
            name += "[%s]" % (_map_key(field, (theirs or mine)[2]) or seen.get(number, 0))
        seen[number] = seen.get(number, 0) + 1
        name = path + "." + name if path else name
        if mine == theirs:
            continue
        inner = field.message_type if field is not None else None
        if descriptor is not None and descriptor.full_name == "google.protobuf.Any" and number == 2:
            inner = _packed_type({f[2] for f in got + want if f[0] == 1})
        if mine and theirs and mine[:2] == theirs[:2] and mine[1] == 2 and inner is not None:
            return encoding_difference(inner, mine[2], theirs[2], name)
        return "%s: got %s, expected %s" % (name, _shown(mine, theirs), _shown(theirs, mine))
    return "%s: same fields in other bytes: got %s, expected %s" % (
        path or "the record", actual.hex(" "), expected.hex(" "))


class TestCase(unittest.TestCase):
    def assertEncoding(self, full_name, actual, expected, what="encoding"):
        """Fails naming the record, what was compared and the first field
        that differs, unless actual is the expected bytes."""
        difference = encoding_difference(
            descriptor_pool.Default().FindMessageTypeByName(full_name), actual, expected)
        if difference is not None:
            self.fail("%s of %s: %s" % (what, full_name, difference))

    def assertWrittenAndReadAlike(self, record, expected):
        """The record built in Python encodes as the expected bytes; the C++
        classes read those bytes and write them back unchanged, and Python
        parses them into an equal record."""
        name = record.DESCRIPTOR.full_name
        self.assertEncoding(name, record.SerializeToString(deterministic=True), expected, "Python's encoding")
        self.assertEncoding(name, cpp_decode(name, expected), expected, "C++ rewrite")
        self.assertEqual(type(record).FromString(expected), record, "%s parsed from the expected bytes" % name)

    def assertCppWrites(self, full_name, text, expected):
        """The C++ classes build the record from text format as the expected
        bytes, and Python writes its parse of them back unchanged; returns
        that parse."""
        self.assertEncoding(full_name, cpp_encode(full_name, text), expected, "C++ encoding")
        parsed = message_class(full_name).FromString(expected)
        self.assertEncoding(full_name, parsed.SerializeToString(deterministic=True), expected, "Python's rewrite")
        return parsed
