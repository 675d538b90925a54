if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC 12 and older miscompile temporaries inside co_await. "
                      "Use clang 16: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Relative paths let every checkout of the project share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_DEPEND=1 CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

option(ORVALIS_SANITIZE "Build with ASan and UBSan" OFF)
if(ORVALIS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # Each program of this build carries tests/leaks.supp itself, so that a test file, a ctest run or
  # a driver script started by hand reports the same leaks as ./test does: none of the libraries'.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/leaks.supp)
  file(READ ${PROJECT_SOURCE_DIR}/tests/leaks.supp LEAK_SUPPRESSIONS)
  set(leak_suppressions ${PROJECT_BINARY_DIR}/leak_suppressions.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp.in ${leak_suppressions} @ONLY)
endif()
