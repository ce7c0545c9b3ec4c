# Steps that depend on the prefix given to `cmake --install --prefix`, which
# may differ from the one given at configure time. Included by the install
# script (cmake_install.cmake); see install.cmake.

# The install folder DIR (relative to the prefix in use, or absolute) as an
# absolute, normalized path, without DESTDIR.
function(install_full_path out dir)
  # The install script receives the prefix / as an empty string.
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  if(prefix STREQUAL "")
    set(prefix "/")
  endif()
  get_filename_component(prefix "${prefix}" ABSOLUTE)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${prefix}" NORMALIZE)
  if(NOT dir STREQUAL "/")
    string(REGEX REPLACE "/+$" "" dir "${dir}")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The pkg-config file and the CMake package sit in LIBDIR; when that is
# absolute, they name the prefix given at configure time through a path from
# their own folder, which only holds for that prefix.
function(require_configured_prefix configured_prefix)
  install_full_path(prefix "")
  install_full_path(configured_prefix "${configured_prefix}")
  if(NOT prefix STREQUAL configured_prefix)
    message(FATAL_ERROR "The prefix ${prefix} is not the one this build was configured with "
      "(${configured_prefix}): with an absolute CMAKE_INSTALL_LIBDIR the pkg-config file and the "
      "CMake package name that one. Install without --prefix, or configure with "
      "-DCMAKE_INSTALL_PREFIX=${prefix}.")
  endif()
endfunction()

# kirun.so in the module folder: a relative link to the installed library.
# PYTHON_DIR empty: the system interpreter's folder when the prefix is its own
# (SYSTEM_PREFIX, e.g. /usr -> lib/python3/dist-packages on Debian), else
# LOCAL_PYTHON_DIR below the prefix (lib/python3.11/dist-packages, on the
# interpreter's path for /usr/local).
function(install_kirun_link library libdir python_dir system_prefix system_python_dir local_python_dir)
  install_full_path(prefix "")
  if(python_dir STREQUAL "")
    if(prefix STREQUAL system_prefix)
      set(python_dir "${system_python_dir}")
    else()
      set(python_dir "${local_python_dir}")
    endif()
  endif()
  install_full_path(python_dir "${python_dir}")
  install_full_path(libdir "${libdir}")
  file(RELATIVE_PATH target "${python_dir}" "${libdir}/${library}")
  set(link "$ENV{DESTDIR}${python_dir}/kirun.so")
  message(STATUS "Installing: ${link} -> ${target}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${python_dir}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  # Listed as installed, without DESTDIR, like CMake's own entries.
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${python_dir}/kirun.so")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
