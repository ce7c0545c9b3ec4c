# Installation: the library, its headers and schema files, a pkg-config file,
# a CMake package, and the Python module kirun as a link to the library.
#   cmake --install build [--prefix DIR]   (DESTDIR honoured)

# The library, still without a SONAME.
install(TARGETS appliance_protocol LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Each generated header with its schema file beside it, under the schema's
# path, so that a program includes "appliance_protocol/sensor/common.pb.h" and
# a user's own schema imports "appliance_protocol/sensor/common.proto".
foreach(schema IN LISTS SCHEMAS)
  string(REGEX REPLACE "\\.proto$" "" stem ${schema})
  get_filename_component(folder ${schema} DIRECTORY)
  install(FILES ${GENERATED_DIR}/${stem}.pb.h ${CMAKE_SOURCE_DIR}/${schema}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()

# Programs link the library by name (it has no SONAME, so a link by path
# would record the path) and keep it under --as-needed: a program that only
# finds types by name references none of its symbols.
set(APPLIANCE_PROTOCOL_LINK_FLAGS "-Wl,--push-state,--no-as-needed -lappliance_protocol -Wl,--pop-state")

# pkg-config and the CMake package find the prefix from their own location,
# so the installed tree may be moved (or staged under DESTDIR) as a whole.
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pc_to_prefix /prefix/${pkgconfig_dir} /prefix)
string(REGEX REPLACE "/$" "" pc_to_prefix ${pc_to_prefix})
configure_file(${CMAKE_CURRENT_LIST_DIR}/appliance_protocol.pc.in
  ${CMAKE_BINARY_DIR}/install/appliance_protocol.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/appliance_protocol.pc DESTINATION ${pkgconfig_dir})

set(cmake_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/appliance_protocol)
file(RELATIVE_PATH package_to_prefix /prefix/${cmake_package_dir} /prefix)
string(REGEX REPLACE "/$" "" package_to_prefix ${package_to_prefix})
configure_file(${CMAKE_CURRENT_LIST_DIR}/appliance_protocolConfig.cmake.in
  ${CMAKE_BINARY_DIR}/install/appliance_protocolConfig.cmake @ONLY)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/install/appliance_protocolConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/install/appliance_protocolConfig.cmake
  ${CMAKE_BINARY_DIR}/install/appliance_protocolConfigVersion.cmake
  DESTINATION ${cmake_package_dir})

# The Python module: a relative link to the installed library, in the folder
# of the system interpreter's modules under the prefix (with the prefix
# /usr/local, Debian's /usr/bin/python3 finds it without a path setting). A
# link, not a copy: a process that loads the library and imports kirun then
# maps one object and registers every schema once.
if(NOT DEFINED KIRUN_INSTALL_PYTHONDIR)
  execute_process(
    COMMAND ${KIRUN_PYTHON} -c [[
import os, sys, sysconfig
path = sysconfig.get_path("platlib")
for base in ("/usr/local", sys.prefix):
    if path.startswith(base + "/"):
        print(os.path.relpath(path, base))
        break
]]
    OUTPUT_VARIABLE python_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT python_dir)
    set(python_dir lib/python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}/site-packages)
  endif()
  set(KIRUN_INSTALL_PYTHONDIR ${python_dir} CACHE STRING
    "Folder below the prefix where the module kirun is installed")
endif()
install(CODE "
  set(python_dir \"${KIRUN_INSTALL_PYTHONDIR}\")
  set(library \"${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:appliance_protocol>\")
  file(RELATIVE_PATH target \"/prefix/\${python_dir}\" \"/prefix/\${library}\")
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${python_dir}/kirun.so\")
  message(STATUS \"Installing: \${link} -> \${target}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${python_dir}\")
  file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
")
