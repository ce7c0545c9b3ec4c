// Command-line access to the compiled classes, for cross-language tests.
//   wire_tool decode TYPE   reads the encoding on stdin, checks it parses and
//                           is initialised, writes the known fields back
//   wire_tool encode TYPE   reads text format on stdin, checks it is
//                           initialised, writes the encoding
// Both write map entries in key order, so the output is fixed bytes.
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>

using google::protobuf::DescriptorPool;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wire_tool decode|encode TYPE\n";
    return 2;
  }
  google::protobuf::LogSilencer quiet;  // the tool reports failures itself
  const std::string mode = argv[1];
  const auto* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName(argv[2]);
  if (descriptor == nullptr) {
    std::cerr << "unknown type " << argv[2] << "\n";
    return 2;
  }
  std::unique_ptr<Message> message(
      MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
  std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());

  if (mode == "decode") {
    if (!message->ParsePartialFromString(input)) {
      std::cerr << "parse failed\n";
      return 1;
    }
    message->DiscardUnknownFields();
  } else if (mode == "encode") {
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(input, message.get())) {
      std::cerr << "bad text\n";
      return 1;
    }
  } else {
    std::cerr << "unknown mode " << mode << "\n";
    return 2;
  }
  if (!message->IsInitialized()) {
    std::cerr << "missing: " << message->InitializationErrorString() << "\n";
    return 1;
  }
  std::string out;
  {
    google::protobuf::io::StringOutputStream stream(&out);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    if (!message->SerializeToCodedStream(&coded)) return 1;
  }
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  return 0;
}
