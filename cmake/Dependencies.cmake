# Everything here comes from Debian's packages, which scripts/setup installs.

find_package(Threads REQUIRED)

# Boost.Regex, header-only. The cross compiler must not see the rest of /usr/include.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/boost-include")
file(CREATE_LINK /usr/include/boost "${PROJECT_BINARY_DIR}/boost-include/boost" SYMBOLIC)
add_library(boost_regex INTERFACE)
target_include_directories(boost_regex SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/boost-include")
target_compile_definitions(boost_regex INTERFACE BOOST_REGEX_STANDALONE)

add_library(duktape STATIC /usr/share/duktape/duktape.c)
target_include_directories(duktape SYSTEM PUBLIC /usr/share/duktape)

set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
