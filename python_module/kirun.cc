// The extension module kirun. It has no functions: importing it loads this
// library, whose static initialisers have already registered every schema
// with the process's protobuf runtime.
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <dlfcn.h>

namespace {

PyMethodDef kirun_methods[] = {
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef kirun_module = {
    PyModuleDef_HEAD_INIT,
    "kirun",        // m_name
    nullptr,        // m_doc
    -1,             // m_size
    kirun_methods,  // m_methods
    nullptr,        // m_slots
    nullptr,        // m_traverse
    nullptr,        // m_clear
    nullptr,        // m_free
};

}  // namespace

// The library does not link libpython and refers to none of its symbols, so
// native programs load it eagerly with no interpreter. PyModule_Create2 is
// looked up when the module is imported, in the process as it is then: an
// interpreter loaded after the library (dlopen with RTLD_GLOBAL) is found too.
extern "C" __attribute__((visibility("default"))) PyObject* PyInit_kirun() {
  using CreateFunction = decltype(&PyModule_Create2);
  auto create = reinterpret_cast<CreateFunction>(dlsym(RTLD_DEFAULT, "PyModule_Create2"));
  if (create == nullptr) return nullptr;  // no interpreter in this process
  return create(&kirun_module, PYTHON_API_VERSION);
}
