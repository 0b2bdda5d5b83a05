# The version resource of a Windows program, so that the file's properties,
# the installer and "Apps & features" name the program, its maker and its
# version:
#   slab_windows_version_resource(<target> <description> [<icon>])
# writes <binary dir>/<target>_version.rc; with an icon it also carries that
# icon as the program's own (resource 1). The caller adds the file to the
# program, or includes it from the program's own resource script.
function(slab_windows_version_resource target description)
  set(SLAB_RC_NAME ${target})
  set(SLAB_RC_DESCRIPTION "${description}")
  set(SLAB_RC_ICON "")
  if(ARGC GREATER 2)
    set(SLAB_RC_ICON "1 ICON \"${ARGV2}\"")
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc PROPERTIES OBJECT_DEPENDS "${ARGV2}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc
                 @ONLY)
endfunction()
