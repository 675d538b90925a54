enable_testing()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_game_executable(orvalis-tests ${test_sources})
target_include_directories(orvalis-tests PRIVATE tests)
target_compile_definitions(orvalis-tests PRIVATE ORVALIS_CONTENT="${PROJECT_SOURCE_DIR}/content"
  ORVALIS_DRIVE="$<TARGET_FILE:orvalis-drive>")
add_dependencies(orvalis-tests orvalis-drive)
target_link_libraries(orvalis-tests PRIVATE
  driver synth GTest::gtest_main GTest::gmock PkgConfig::HTTPLIB PkgConfig::BACK_ENDS PkgConfig::MIXER)
target_precompile_headers(orvalis-tests PRIVATE
  <gtest/gtest.h> <gmock/gmock.h> <fmt/format.h> src/platform/platform.h)

# One process for each test file, whose tests then share the expanded content.
foreach(source IN LISTS test_sources)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/tests ${source})
  if(name MATCHES "_test\\.cpp$")
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/run-test-file $<TARGET_FILE:orvalis-tests> ${source})
  endif()
endforeach()

file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/scenarios/*.drive)
foreach(scenario IN LISTS scenarios)
  add_test(NAME ${scenario} COMMAND orvalis-drive run ${PROJECT_SOURCE_DIR}/tests/${scenario})
endforeach()

# Every stage and plane stage on every difficulty, flown invulnerable: each one must come to an
# end. The release build flies it, since under the sanitizers it takes minutes; the test script
# builds both first.
add_test(NAME campaign/invulnerable
         COMMAND ${PROJECT_SOURCE_DIR}/build/release/orvalis-drive campaign --invulnerable)
