# suiming.dll: the shell and what it stands on, with the sample suiming.ini beside it.

set(shell_folder "${PROJECT_SOURCE_DIR}/src/shell/win32")
set(exports "${PROJECT_BINARY_DIR}/exports.def")
add_custom_command(OUTPUT "${exports}"
  COMMAND iconv -f UTF-8 -t GBK -o "${exports}" "${shell_folder}/exports.def"
  DEPENDS "${shell_folder}/exports.def"
  VERBATIM)

enable_language(RC)
add_library(suiming SHARED "${exports}" "${shell_folder}/suiming.rc")
set_target_properties(suiming PROPERTIES PREFIX "" LINKER_LANGUAGE CXX)
target_link_libraries(suiming PRIVATE shell)
target_link_options(suiming PRIVATE -s LINKER:--disable-stdcall-fixup,--no-insert-timestamp)

configure_file("${shell_folder}/suiming.ini" "${PROJECT_BINARY_DIR}" NEWLINE_STYLE CRLF)
