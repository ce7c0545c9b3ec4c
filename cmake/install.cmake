# Installation: the library, its headers and schema files, a pkg-config file,
# a CMake package, and the Python module kirun as a link to the library.
#   cmake --install build [--prefix DIR]   (DESTDIR honoured)
# CMAKE_INSTALL_LIBDIR, CMAKE_INSTALL_INCLUDEDIR and KIRUN_INSTALL_PYTHONDIR
# are folders below the prefix, or absolute paths used as given.

# Steps that look at the prefix in use when installing.
install(CODE "include(\"${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake\")")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  install(CODE "require_configured_prefix(\"${CMAKE_INSTALL_PREFIX}\")")
endif()

# The library, still without a SONAME.
install(TARGETS appliance_protocol LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Each generated header with its schema file beside it, under the schema's
# path, so that a program includes "appliance_protocol/sensor/common.pb.h" and
# a user's own schema imports "appliance_protocol/sensor/common.proto".
foreach(schema IN LISTS SCHEMAS)
  string(REGEX REPLACE "\\.proto$" "" stem ${schema})
  get_filename_component(folder ${schema} DIRECTORY)
  install(FILES ${GENERATED_DIR}/${stem}.pb.h ${PROJECT_SOURCE_DIR}/${schema}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()

# Programs link the library by name (it has no SONAME, so a link by path
# would record the path) and keep it under --as-needed: a program that only
# finds types by name references none of its symbols.
set(APPLIANCE_PROTOCOL_LINK_FLAGS "-Wl,--push-state,--no-as-needed -lappliance_protocol -Wl,--pop-state")

# The pkg-config file and the CMake package find the prefix from their own
# location, so the installed tree may be moved (or staged under DESTDIR) as a
# whole. A folder given as an absolute path is named as given.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(pc_${dir} "${CMAKE_INSTALL_${dir}}")
    set(package_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    set(package_${dir} "\${PACKAGE_PREFIX_DIR}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()

set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/appliance_protocol.pc.in
  ${PROJECT_BINARY_DIR}/install/appliance_protocol.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install/appliance_protocol.pc DESTINATION ${pkgconfig_dir})

set(cmake_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/appliance_protocol)
include(CMakePackageConfigHelpers)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/appliance_protocolConfig.cmake.in
  ${PROJECT_BINARY_DIR}/install/appliance_protocolConfig.cmake
  INSTALL_DESTINATION ${cmake_package_dir}
  NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/install/appliance_protocolConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/install/appliance_protocolConfig.cmake
  ${PROJECT_BINARY_DIR}/install/appliance_protocolConfigVersion.cmake
  DESTINATION ${cmake_package_dir})

# The Python module: a relative link to the installed library, made when
# installing (install_kirun_link). A link, not a copy: a process that loads the
# library and imports kirun then maps one object and registers every schema
# once. Its folder is chosen from the prefix in use, from the system
# interpreter's own folders, unless KIRUN_INSTALL_PYTHONDIR names one.
# A build folder configured by an earlier version of this file holds the
# folder it chose then, which is no override: drop it.
get_property(python_dir_help CACHE KIRUN_INSTALL_PYTHONDIR PROPERTY HELPSTRING)
if(python_dir_help STREQUAL "Folder below the prefix where the module kirun is installed")
  unset(KIRUN_INSTALL_PYTHONDIR CACHE)
endif()
set(KIRUN_INSTALL_PYTHONDIR "" CACHE STRING
  "Folder of the module kirun: below the prefix, or absolute (empty: chosen from the prefix when installing)")
# The interpreter's prefix, its folder there (Debian: deb_system, on the path
# of no other interpreter), and its folder for other prefixes (the default
# scheme's, which on Debian lies below /usr/local).
execute_process(
  COMMAND ${KIRUN_PYTHON} -c [[
import os, sys, sysconfig
def below(path, *bases):
    for base in bases:
        if path.startswith(base.rstrip("/") + "/"):
            return os.path.relpath(path, base)
    return ""
own = ["deb_system"] if "deb_system" in sysconfig.get_scheme_names() else []
print(";".join([sys.prefix, below(sysconfig.get_path("platlib", *own), sys.prefix),
                below(sysconfig.get_path("platlib"), "/usr/local", sys.prefix)]))
]]
  OUTPUT_VARIABLE python_dirs OUTPUT_STRIP_TRAILING_WHITESPACE)
list(LENGTH python_dirs python_dirs_length)
if(NOT python_dirs_length EQUAL 3)  # no answer: the fallback for every prefix
  set(python_dirs "/usr;;")
endif()
set(python_fallback lib/python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}/site-packages)
set(python_install_args "")
foreach(value IN LISTS python_dirs)
  if(value STREQUAL "")
    set(value ${python_fallback})
  endif()
  string(APPEND python_install_args " \"${value}\"")
endforeach()
install(CODE "install_kirun_link(\"$<TARGET_FILE_NAME:appliance_protocol>\" \"${CMAKE_INSTALL_LIBDIR}\"
  \"${KIRUN_INSTALL_PYTHONDIR}\"${python_install_args})")
