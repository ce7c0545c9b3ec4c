// Loads the library at run time with eager binding and no interpreter.
#include <dlfcn.h>

#include <cstdio>

struct _object;  // the interpreter's PyObject, opaque here
using PyInitFunction = _object* (*)();

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
    return 1;
  }
  if (dlsym(handle, "PyInit_kirun") == nullptr) {
    std::fprintf(stderr, "PyInit_kirun not exported\n");
    return 1;
  }
  // Without an interpreter the init function declines instead of crashing.
  auto init = reinterpret_cast<PyInitFunction>(dlsym(handle, "PyInit_kirun"));
  if (init() != nullptr) {
    std::fprintf(stderr, "PyInit_kirun made a module without an interpreter\n");
    return 1;
  }
  std::puts("loaded");
  return 0;
}
