# The header-only libraries (CLI11, nlohmann-json) are Debian packages for
# the build machine; their CMake files would put /usr/include on the cross
# compiler's search path and mix Linux C headers into the Windows build.
# Instead each library's own folder is reached through a folder of links
# that holds nothing else, and the targets the packages would define are
# defined here first (the packages' files then see them and add nothing).
set(_slab_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_slab_host_headers})

function(slab_host_header_library target folder)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${_slab_host_headers}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_slab_host_headers})
endfunction()

slab_host_header_library(nlohmann_json::nlohmann_json nlohmann)
slab_host_header_library(CLI11::CLI11 CLI)
