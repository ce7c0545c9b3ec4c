/*
 * Implements the helpers and the seven parameterized suites declared in wire_cases.h. Messages are
 * built by full type name from the generated descriptor pool and factory, either empty
 * (NewMessage) or filled from text format (FromText). Encodings are compared as ToHex strings, so
 * a mismatch prints byte by byte. Helpers report bad input with ADD_FAILURE and return nullptr or
 * an empty value, which the tests stop on with an ASSERT before dereferencing.
 */
#include "wire_cases.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

namespace wire_cases {

using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptorProto;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::TextFormat;
using google::protobuf::util::MessageDifferencer;

std::string FromHex(const std::string& hex) {
  std::string out;
  int high = -1;
  for (char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    const unsigned char u = static_cast<unsigned char>(c);
    // A non-digit is mapped as a lowercase letter, so 'F' gives 15, while 'g' gives 16 and
    // punctuation gives a negative number; both fall outside 0..15 and are reported.
    int v = std::isdigit(u) ? c - '0' : std::tolower(u) - 'a' + 10;
    if (v < 0 || v > 15) ADD_FAILURE() << "bad hex digit in " << hex;
    // high holds the first nibble of a pair, or -1 between pairs. Whitespace is skipped before
    // this point, so it may split a pair: "0 a ff" gives the bytes 0x0a and 0xff.
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  // A trailing lone nibble is never written to the output; it is only reported.
  if (high >= 0) ADD_FAILURE() << "odd number of hex digits in " << hex;
  return out;
}

std::string ToHex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    // The buffer fits exactly two hex digits, a space and the terminator.
    std::snprintf(buf, sizeof buf, "%02x ", c);
    out += buf;
  }
  // Drops the space after the last byte, so "\x0a\xff" prints as "0a ff" and empty input gives "".
  if (!out.empty()) out.pop_back();
  return out;
}

std::unique_ptr<Message> NewMessage(const std::string& type) {
  const auto* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName(type);
  if (descriptor == nullptr) {
    ADD_FAILURE() << "type not registered: " << type;
    return nullptr;
  }
  // New() on the factory's prototype gives a fresh, empty instance, owned here by the unique_ptr.
  const Message* prototype = MessageFactory::generated_factory()->GetPrototype(descriptor);
  return std::unique_ptr<Message>(prototype->New());
}

std::unique_ptr<Message> FromText(const std::string& type, const std::string& text) {
  auto message = NewMessage(type);
  if (message == nullptr) return nullptr;
  TextFormat::Parser parser;
  // Required fields may stay unset, so EncodeTest can build and check uninitialised records.
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(text, message.get())) {
    ADD_FAILURE() << "bad text for " << type << ": " << text;
    return nullptr;
  }
  return message;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// One path a line; blank lines and lines starting with # are skipped, and
// surrounding blanks and a line's CR are not part of the path.
std::vector<std::string> SchemaFiles() {
  std::vector<std::string> files;
  std::ifstream list(SCHEMA_LIST);
  for (std::string line; std::getline(list, line);) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    // Takes the text from the first to the last character that is not a blank or CR. For example,
    // "  a.proto\r" gives "a.proto". A list that cannot be opened yields no lines and fails at the
    // check below.
    files.push_back(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
  }
  if (files.empty()) ADD_FAILURE() << "no schema files read from " << SCHEMA_LIST;
  return files;
}

std::string OrderDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& found) {
  // mismatch stops at the end of the shorter list. For example, expected {a,b,c} and found {a,b}
  // give "position 3: expected c, found nothing (3 expected, 2 found)".
  const auto [left, right] = std::mismatch(expected.begin(), expected.end(), found.begin(), found.end());
  if (left == expected.end() && right == found.end()) return "";
  return "position " + std::to_string(left - expected.begin() + 1) + ": expected " +
         (left == expected.end() ? "nothing" : *left) + ", found " + (right == found.end() ? "nothing" : *right) +
         " (" + std::to_string(expected.size()) + " expected, " + std::to_string(found.size()) + " found)";
}

bool MergePartial(const std::string& bytes, Message* message) {
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()),
                                               static_cast<int>(bytes.size()));
  // The partial merge skips the required-field check. ConsumedEntireMessage also rejects input
  // that stopped on an end-group tag before the buffer ended.
  return message->MergePartialFromCodedStream(&input) && input.ConsumedEntireMessage();
}

// Each test program instantiates only the suites its tables fill.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EncodeTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DecodeTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DefaultTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MergeTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SchemaLengthTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExtensionTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EnumTest);

TEST_P(EncodeTest, EncodesParsesAndChecksRequiredFields) {
  const EncodeCase& c = GetParam();
  auto message = FromText(c.type, c.text);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->InitializationErrorString(), c.missing);
  // IsInitialized must agree with the expected list of missing fields being empty.
  EXPECT_EQ(message->IsInitialized(), std::string(c.missing).empty());

  std::string wire = message->SerializePartialAsString();
  // Both sides pass through hex, so spacing in the table does not matter and a failure shows
  // readable bytes.
  if (c.hex != nullptr) EXPECT_EQ(ToHex(wire), ToHex(FromHex(c.hex)));
  EXPECT_EQ(message->ByteSizeLong(), wire.size());

  auto parsed = NewMessage(c.type);
  // The partial parse is used because the record may lack required fields.
  ASSERT_TRUE(parsed->ParsePartialFromString(wire));
  EXPECT_TRUE(MessageDifferencer::Equals(*parsed, *message))
      << "parsed back:\n" << parsed->DebugString() << "built:\n" << message->DebugString();
  // The runtime's checked parse refuses exactly the uninitialised records.
  EXPECT_EQ(parsed->ParseFromString(wire), std::string(c.missing).empty());
}

TEST_P(DecodeTest, ParsesKeepsUnknownFieldsAndWritesBack) {
  const DecodeCase& c = GetParam();
  auto message = NewMessage(c.type);
  ASSERT_NE(message, nullptr);
  std::string input = FromHex(c.input);
  ASSERT_EQ(message->ParsePartialFromString(input), c.parses);
  if (!c.parses) return;

  // Unknown fields are discarded from a copy only, so message keeps them for the write-back check
  // below.
  std::unique_ptr<Message> known(message->New());
  known->CopyFrom(*message);
  known->DiscardUnknownFields();
  auto expected = FromText(c.type, c.known);
  ASSERT_NE(expected, nullptr);
  EXPECT_TRUE(MessageDifferencer::Equals(*known, *expected))
      << "parsed:\n" << message->DebugString() << "expected:\n" << expected->DebugString();

  // Without an explicit output, the record must re-encode to exactly the bytes it was parsed from,
  // unknown fields included.
  std::string output = c.output != nullptr ? FromHex(c.output) : input;
  EXPECT_EQ(ToHex(message->SerializePartialAsString()), ToHex(output));
  EXPECT_EQ(message->InitializationErrorString(), c.missing);
}

TEST_P(DefaultTest, UnsetFieldReadsItsDefault) {
  const DefaultCase& c = GetParam();
  auto message = NewMessage(c.type);
  ASSERT_NE(message, nullptr);
  const FieldDescriptor* field = message->GetDescriptor()->FindFieldByName(c.field);
  ASSERT_NE(field, nullptr) << c.type << " has no field " << c.field;
  // On a freshly created message every field is unset, so the printed value can only be the
  // default.
  EXPECT_FALSE(message->GetReflection()->HasField(*message, field));
  std::string value;
  // Index -1 selects the singular value of the field.
  TextFormat::PrintFieldValueToString(*message, field, -1, &value);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(field->has_default_value(), c.explicit_default);
  // The default survives a set and Clear().
  if (field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
    const auto* values = field->enum_type();
    // Sets the last declared enum value, then Clear() must bring back the same default that was
    // printed before.
    message->GetReflection()->SetEnum(message.get(), field, values->value(values->value_count() - 1));
    message->Clear();
    value.clear();
    TextFormat::PrintFieldValueToString(*message, field, -1, &value);
    EXPECT_EQ(value, c.value);
  }
}

TEST_P(MergeTest, MergedRecordEqualsExpected) {
  const MergeCase& c = GetParam();
  auto into = FromText(c.type, c.into);
  auto from = FromText(c.type, c.from);
  auto expected = FromText(c.type, c.expected);
  ASSERT_TRUE(into && from && expected);
  // The encoding is captured before the merge, both to prove the source is unchanged and to replay
  // it into a second destination.
  std::string from_wire = from->SerializePartialAsString();
  into->MergeFrom(*from);
  EXPECT_TRUE(MessageDifferencer::Equals(*into, *expected))
      << "merged:\n" << into->DebugString() << "expected:\n" << expected->DebugString();
  EXPECT_EQ(from->SerializePartialAsString(), from_wire);  // the source is left alone
  // Merging encodings gives the same record as merging objects.
  auto parsed = FromText(c.type, c.into);
  // Parsing the source's bytes into a fresh copy of the destination must give the same result as
  // MergeFrom.
  ASSERT_TRUE(MergePartial(from_wire, parsed.get()));
  EXPECT_TRUE(MessageDifferencer::Equals(*parsed, *expected))
      << "parsed:\n" << parsed->DebugString();
}

TEST_P(SchemaLengthTest, SerializedSchemaHasExpectedLength) {
  const LengthCase& c = GetParam();
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(c.file);
  ASSERT_NE(file, nullptr) << c.file << " is not registered";
  FileDescriptorProto proto;
  // The length checked is that of the descriptor copied back into a FileDescriptorProto and then
  // serialized.
  file->CopyTo(&proto);
  EXPECT_EQ(proto.ByteSizeLong(), c.length);
}

TEST_P(ExtensionTest, FoundByFullNameAndByNumber) {
  const ExtensionCase& c = GetParam();
  const DescriptorPool* pool = DescriptorPool::generated_pool();
  const FieldDescriptor* ext = pool->FindExtensionByName(c.extension);
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(ext->number(), c.number);
  EXPECT_EQ(ext->containing_type()->full_name(), c.extendee);
  EXPECT_EQ(ext->message_type()->full_name(), c.payload);
  // The extension must be declared inside its payload type, so its scope and message type share
  // one full name.
  EXPECT_EQ(ext->extension_scope()->full_name(), c.payload);
  EXPECT_EQ(ext->label(), FieldDescriptor::LABEL_OPTIONAL);
  EXPECT_FALSE(ext->is_packed());
  EXPECT_EQ(pool->FindExtensionByNumber(ext->containing_type(), c.number), ext);
  // The extended message reserves every number from 1000 up.
  const auto* holder = ext->containing_type();
  ASSERT_EQ(holder->extension_range_count(), 1);
  EXPECT_EQ(holder->extension_range(0)->start, 1000);
  // Extension range ends are exclusive, so kMaxNumber + 1 covers every number up to the largest
  // allowed.
  EXPECT_EQ(holder->extension_range(0)->end, FieldDescriptor::kMaxNumber + 1);
}

// Every number from two below the lower of 0 and the lowest declared number up
// to the higher of 127 (the last one-byte encoding) and two above the highest.
TEST_P(EnumTest, ValidExactlyForTheDeclaredNumbers) {
  const EnumCase& c = GetParam();
  ASSERT_FALSE(c.declared.empty()) << c.name;
  const auto [lowest, highest] = std::minmax_element(c.declared.begin(), c.declared.end());
  // With declared {0, 1, 5}, n runs from -2 to 127; with {-3, 200}, it runs from -5 to 202.
  for (int n = std::min(*lowest, 0) - 2; n <= std::max(*highest + 2, 127); ++n) {
    const bool declared = std::find(c.declared.begin(), c.declared.end(), n) != c.declared.end();
    EXPECT_EQ(c.is_valid(n), declared)
        << c.name << ": " << n << (declared ? " is declared" : " is not declared");
  }
}

}  // namespace wire_cases
