# slab_add_library(NAME SOURCES file... [POSIX_SOURCES file...]
#                  [WINDOWS_SOURCES file...] [PUBLIC target...] [PRIVATE target...])
#
# One library of the house, added the same way for all: the folder
# slab_NAME/ is the target slab_NAME, linked as slab::NAME, and holds the
# namespace slab::NAME. Its include/ is its only public include root; src/,
# where there is one, holds its internals. Where Linux and Windows differ, the
# library names one small source file per system.
function(slab_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;POSIX_SOURCES;WINDOWS_SOURCES;PUBLIC;PRIVATE" ${ARGN})
  set(target slab_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(slab::${name} ALIAS ${target})
  if(WIN32)
    target_sources(${target} PRIVATE ${ARG_WINDOWS_SOURCES})
  else()
    target_sources(${target} PRIVATE ${ARG_POSIX_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
