// Table-driven checks shared by the tests of every schema file. A test file
// fills tables of the case types below and instantiates the suites with
// INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ValuesIn(table), CaseName).
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

namespace wire_cases {

// A record given in text format and what it must encode to.
struct EncodeCase {
  const char* name;     // test label: letters, digits, underscores
  const char* type;     // full type name
  const char* text;     // the record in text format (partial records allowed)
  const char* hex;      // its encoding ("0a 00 ..."), or nullptr to skip
  const char* missing;  // InitializationErrorString(): "" when initialised
};

// Raw input and what the parser must make of it.
struct DecodeCase {
  const char* name;
  const char* type;
  const char* input;    // hex
  bool parses;          // whole-buffer partial parse succeeds
  const char* known;    // text format of the known fields held afterwards
  const char* output;   // re-serialisation (hex); nullptr: equal to the input
  const char* missing;  // InitializationErrorString() after the parse
};

// What an unset field reads as, and whether the schema states the default.
struct DefaultCase {
  const char* name;
  const char* type;
  const char* field;
  const char* value;  // the value as text format prints it
  bool explicit_default;
};

// Two records merged, as objects and as encodings, and the expected result.
struct MergeCase {
  const char* name;
  const char* type;
  const char* into;      // text format of the destination
  const char* from;      // text format of the source
  const char* expected;  // text format of the merged destination
};

// A message extension, declared in the scope of its payload type, of a
// message that reserves every number from 1000 up.
struct ExtensionCase {
  const char* name;       // test label
  const char* extension;  // full name
  const char* extendee;  // full name of the extended message
  int number;
  const char* payload;  // full name of the payload type, which is also the scope
};

// Length of a schema file's serialized FileDescriptorProto.
struct LengthCase {
  const char* name;
  const char* file;
  std::size_t length;
};

// A closed enum: the validity function the parsers consult, and every number
// the enum declares.
struct EnumCase {
  const char* name;  // test label: the enum's name
  bool (*is_valid)(int);
  std::vector<int> declared;
};

// The numbers first, first + 1, ..., last.
std::vector<int> Range(int first, int last);

// The schema files of the library, in link order, as schema_list.txt names them.
std::vector<std::string> SchemaFiles();

// Where two ordered lists of names first differ ("" when they are equal):
// the position, counted from 1, the name on each side, and both lengths.
std::string OrderDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& found);

// Bytes from "0a 01 ff" (spaces optional) and back.
std::string FromHex(const std::string& hex);
std::string ToHex(const std::string& bytes);

// A new, empty message of the named type from the generated factory.
std::unique_ptr<google::protobuf::Message> NewMessage(const std::string& type);

// The named type filled from text format; required fields may be missing.
std::unique_ptr<google::protobuf::Message> FromText(const std::string& type,
                                                    const std::string& text);

// Merges an encoding into a message without the required-field check; true
// when the whole input was well-formed.
bool MergePartial(const std::string& bytes, google::protobuf::Message* message);

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};
class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};
class DefaultTest : public ::testing::TestWithParam<DefaultCase> {};
class MergeTest : public ::testing::TestWithParam<MergeCase> {};
class SchemaLengthTest : public ::testing::TestWithParam<LengthCase> {};
class ExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};
class EnumTest : public ::testing::TestWithParam<EnumCase> {};

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

inline void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.file; }
inline void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.extension; }
inline void PrintTo(const EnumCase& c, std::ostream* os) { *os << c.name; }

}  // namespace wire_cases
