// The order in which the library's units register at load, which is the order
// of its static initialisers and so the link order of the generated sources,
// against schema_list.txt. Every unit's initialiser constructs the runtime's
// AddDescriptorsRunner with the unit's descriptor table, a call the library
// makes through its PLT. This program defines that constructor itself; the
// linker exports it, as the library refers to it (and the build asks for
// --export-dynamic), so the loader binds the library's calls here: each call
// records the table's file name and hands the table on to the runtime's
// constructor.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <google/protobuf/generated_message_reflection.h>
#include <gtest/gtest.h>

#include "wire_cases.h"

namespace {

using google::protobuf::internal::AddDescriptorsRunner;
using google::protobuf::internal::DescriptorTable;

// Written by the library's initialisers, before main and before this
// program's own dynamic initialisation: constant-initialised storage only.
constexpr int kCapacity = 512;
const char* registered[kCapacity];
int registered_count = 0;

constexpr char kRuntimeConstructor[] =
    "_ZN6google8protobuf8internal20AddDescriptorsRunnerC1EPKNS1_15DescriptorTableE";
using Constructor = void (*)(AddDescriptorsRunner*, const DescriptorTable*);

}  // namespace

namespace google {
namespace protobuf {
namespace internal {

AddDescriptorsRunner::AddDescriptorsRunner(const DescriptorTable* table) {
  static const Constructor runtime =
      reinterpret_cast<Constructor>(dlsym(RTLD_NEXT, kRuntimeConstructor));
  if (runtime == nullptr) {
    // Without the runtime's constructor no schema would be registered.
    std::fprintf(stderr, "link_order_test: %s not found: %s\n", kRuntimeConstructor, dlerror());
    std::abort();
  }
  if (registered_count < kCapacity) registered[registered_count] = table->filename;
  ++registered_count;
  runtime(this, table);
}

}  // namespace internal
}  // namespace protobuf
}  // namespace google

namespace {

TEST(LinkOrder, UnitsRegisterInSchemaListOrder) {
  ASSERT_LE(registered_count, kCapacity) << "more registrations than this test records";
  std::vector<std::string> units;
  for (int i = 0; i < registered_count; ++i) {
    const std::string name = registered[i];
    if (name.rfind("google/protobuf/", 0) != 0) units.push_back(name);  // not the runtime's own
  }
  ASSERT_FALSE(units.empty()) << "no unit of the library registered through this program's constructor";
  const std::string difference = wire_cases::OrderDifference(wire_cases::SchemaFiles(), units);
  EXPECT_TRUE(difference.empty()) << "units register out of schema_list.txt order, at " << difference;
}

// A unit registered through the constructor above is usable as usual.
TEST(LinkOrder, RegisteredUnitsAreInThePool) {
  for (const std::string& name : wire_cases::SchemaFiles()) {
    EXPECT_NE(google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name), nullptr) << name;
  }
}

}  // namespace
