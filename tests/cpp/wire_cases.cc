#include "wire_cases.h"

#include <cctype>
#include <cstdio>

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
    int v = std::isdigit(u) ? c - '0' : std::tolower(u) - 'a' + 10;
    if (v < 0 || v > 15) ADD_FAILURE() << "bad hex digit in " << hex;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) ADD_FAILURE() << "odd number of hex digits in " << hex;
  return out;
}

std::string ToHex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02x ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

std::unique_ptr<Message> NewMessage(const std::string& type) {
  const auto* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName(type);
  if (descriptor == nullptr) {
    ADD_FAILURE() << "type not registered: " << type;
    return nullptr;
  }
  const Message* prototype = MessageFactory::generated_factory()->GetPrototype(descriptor);
  return std::unique_ptr<Message>(prototype->New());
}

std::unique_ptr<Message> FromText(const std::string& type, const std::string& text) {
  auto message = NewMessage(type);
  if (message == nullptr) return nullptr;
  TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(text, message.get())) {
    ADD_FAILURE() << "bad text for " << type << ": " << text;
    return nullptr;
  }
  return message;
}

bool MergePartial(const std::string& bytes, Message* message) {
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()),
                                               static_cast<int>(bytes.size()));
  return message->MergePartialFromCodedStream(&input) && input.ConsumedEntireMessage();
}

// Each test program instantiates only the suites its tables fill.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EncodeTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DecodeTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DefaultTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MergeTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SchemaLengthTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExtensionTest);

TEST_P(EncodeTest, EncodesParsesAndChecksRequiredFields) {
  const EncodeCase& c = GetParam();
  auto message = FromText(c.type, c.text);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->InitializationErrorString(), c.missing);
  EXPECT_EQ(message->IsInitialized(), std::string(c.missing).empty());

  std::string wire = message->SerializePartialAsString();
  if (c.hex != nullptr) EXPECT_EQ(ToHex(wire), ToHex(FromHex(c.hex)));
  EXPECT_EQ(message->ByteSizeLong(), wire.size());

  auto parsed = NewMessage(c.type);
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

  std::unique_ptr<Message> known(message->New());
  known->CopyFrom(*message);
  known->DiscardUnknownFields();
  auto expected = FromText(c.type, c.known);
  ASSERT_NE(expected, nullptr);
  EXPECT_TRUE(MessageDifferencer::Equals(*known, *expected))
      << "parsed:\n" << message->DebugString() << "expected:\n" << expected->DebugString();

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
  EXPECT_FALSE(message->GetReflection()->HasField(*message, field));
  std::string value;
  TextFormat::PrintFieldValueToString(*message, field, -1, &value);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(field->has_default_value(), c.explicit_default);
  // The default survives a set and Clear().
  if (field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
    const auto* values = field->enum_type();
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
  std::string from_wire = from->SerializePartialAsString();
  into->MergeFrom(*from);
  EXPECT_TRUE(MessageDifferencer::Equals(*into, *expected))
      << "merged:\n" << into->DebugString() << "expected:\n" << expected->DebugString();
  EXPECT_EQ(from->SerializePartialAsString(), from_wire);  // the source is left alone
  // Merging encodings gives the same record as merging objects.
  auto parsed = FromText(c.type, c.into);
  ASSERT_TRUE(MergePartial(from_wire, parsed.get()));
  EXPECT_TRUE(MessageDifferencer::Equals(*parsed, *expected))
      << "parsed:\n" << parsed->DebugString();
}

TEST_P(SchemaLengthTest, SerializedSchemaHasExpectedLength) {
  const LengthCase& c = GetParam();
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(c.file);
  ASSERT_NE(file, nullptr) << c.file << " is not registered";
  FileDescriptorProto proto;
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
  EXPECT_EQ(ext->extension_scope()->full_name(), c.payload);
  EXPECT_EQ(ext->label(), FieldDescriptor::LABEL_OPTIONAL);
  EXPECT_FALSE(ext->is_packed());
  EXPECT_EQ(pool->FindExtensionByNumber(ext->containing_type(), c.number), ext);
  // The extended message reserves every number from 1000 up.
  const auto* holder = ext->containing_type();
  ASSERT_EQ(holder->extension_range_count(), 1);
  EXPECT_EQ(holder->extension_range(0)->start, 1000);
  EXPECT_EQ(holder->extension_range(0)->end, FieldDescriptor::kMaxNumber + 1);
}

}  // namespace wire_cases
