# CLI11 for the Windows build: Debian's header-only CLI11, without the
# host's /usr/include on the cross compiler's include path (its C library
# headers would shadow MinGW's). The CLI/ folder alone is copied.
if(NOT TARGET CLI11::CLI11)
  set(_pwedit_cli11_include ${CMAKE_BINARY_DIR}/cli11/include)
  file(COPY /usr/include/CLI DESTINATION ${_pwedit_cli11_include})
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                ${_pwedit_cli11_include})
  unset(_pwedit_cli11_include)
endif()
set(CLI11_FOUND TRUE)
