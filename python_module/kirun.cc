// The extension module kirun. It has no functions: importing it loads this
// library, whose static initialisers have already registered every schema
// with the process's protobuf runtime.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

// The interpreter that imports the module provides PyModule_Create2; the
// library does not link libpython. A weak reference keeps the library
// loadable (and linkable) by native programs, also under eager binding.
#pragma weak PyModule_Create2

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

extern "C" __attribute__((visibility("default"))) PyObject* PyInit_kirun() {
  if (&PyModule_Create2 == nullptr) return nullptr;  // no interpreter in this process
  return PyModule_Create2(&kirun_module, PYTHON_API_VERSION);
}
