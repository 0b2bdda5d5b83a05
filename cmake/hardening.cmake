# SPDX-License-Identifier: Apache-2.0
# Not for WebAssembly: it has no native stack to probe nor relocations to
# protect, and its compiler refuses the flags.
if(UNIX AND NOT EMSCRIPTEN)
  set(_slab_harden_default ON)
else()
  set(_slab_harden_default OFF)
endif()
option(SLAB_HARDEN "Build with Debian's hardening flags" ${_slab_harden_default})
if(SLAB_HARDEN AND NOT WIN32 AND NOT EMSCRIPTEN AND NOT SLAB_SANITIZE)
  # A compiler that defines _FORTIFY_SOURCE itself would warn of a redefinition.
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
# Installed folders are readable by all, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
