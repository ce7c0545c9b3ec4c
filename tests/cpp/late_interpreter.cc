// A native program that links the library, uses a class, and only then loads
// the Python interpreter and imports kirun: the module must be created, and
// Python must find the compiled type by name and encode as C++ does.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "appliance_protocol/sensor/common.pb.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBPYTHON\n", argv[0]);
    return 2;
  }
  appliance_protocol::sensor::common::SensorID id;
  id.set_access_key("AK");
  id.set_sensor_key("SK");
  std::string hex;
  for (unsigned char c : id.SerializeAsString()) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", c);
    hex += digits;
  }
  if (hex != "0a02414b1202534b") {
    std::fprintf(stderr, "SensorID encodes as %s\n", hex.c_str());
    return 1;
  }

  void* python = dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL);
  if (python == nullptr) {
    std::fprintf(stderr, "cannot load the interpreter: %s\n", dlerror());
    return 1;
  }
  auto initialize = reinterpret_cast<void (*)()>(dlsym(python, "Py_Initialize"));
  auto run = reinterpret_cast<int (*)(const char*)>(dlsym(python, "PyRun_SimpleString"));
  auto finalize = reinterpret_cast<int (*)()>(dlsym(python, "Py_FinalizeEx"));
  if (initialize == nullptr || run == nullptr || finalize == nullptr) {
    std::fprintf(stderr, "interpreter functions not found\n");
    return 1;
  }
  initialize();
  // An uncaught exception prints its traceback and makes run() return -1.
  const std::string script =
      "import kirun\n"
      "from google.protobuf import descriptor_pool, message_factory\n"
      "descriptor = descriptor_pool.Default().FindMessageTypeByName(\n"
      "    'appliance_protocol.sensor.common.SensorID')\n"
      "SensorID = message_factory.MessageFactory().GetPrototype(descriptor)\n"
      "wire = SensorID(access_key='AK', sensor_key='SK').SerializeToString()\n"
      "assert wire == bytes.fromhex('" + hex + "'), wire.hex()\n"
      "print('imported kirun after loading the interpreter')\n";
  int status = run(script.c_str());
  if (finalize() != 0) status = -1;
  return status == 0 ? 0 : 1;
}
