# The sources of a folder and its subfolders, less those of the other platform.
function(suiming_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.cpp")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
  endif()
  list(TRANSFORM sources PREPEND "${folder}/")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes src/<name> the library <name>, standing on the rooms that follow its name. Its include path
# is a folder with one link to the room, so an #include of a room above it does not compile.
function(suiming_room name)
  set(door "${PROJECT_BINARY_DIR}/rooms/${name}")
  file(MAKE_DIRECTORY "${door}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${door}/${name}" SYMBOLIC)

  suiming_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC "${door}")
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE strict)
endfunction()

# Makes tests/<name> the test program <name>_test, linked with the libraries that follow its name.
function(suiming_test name)
  suiming_sources(sources "${PROJECT_SOURCE_DIR}/tests/${name}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE ${ARGN} gmock_main strict)
  add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
endfunction()
