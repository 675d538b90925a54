# Builds the synthesiser, and the target `sound`, which renders every score to
# ${ORVALIS_BAKED}/sound. Tests link `synth` to reach the synthesiser and to find the clips.

file(GLOB synth_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*.cpp)
list(FILTER synth_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(synth STATIC ${synth_sources})
target_include_directories(synth PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_compile_definitions(synth INTERFACE ORVALIS_CLIPS="${ORVALIS_BAKED}/sound")
target_link_libraries(synth PUBLIC fmt::fmt)

add_executable(orvalis-synth ${PROJECT_SOURCE_DIR}/tools/synth/main.cpp)
target_link_libraries(orvalis-synth PRIVATE synth)

# Every build waits for the music, so the synthesiser is fast whatever the preset.
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)
target_compile_options(orvalis-synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(orvalis-synth PRIVATE -fno-sanitize=all)

block()
  set(folder ${PROJECT_SOURCE_DIR}/content/sound)
  file(GLOB shared CONFIGURE_DEPENDS ${folder}/shared/*.score)
  file(GLOB scores CONFIGURE_DEPENDS RELATIVE ${folder}
       ${folder}/music/*.score ${folder}/effects/*.score)
  set(clips)
  foreach(score IN LISTS scores)
    string(REGEX REPLACE "\\.score$" ".wav" clip ${ORVALIS_BAKED}/sound/${score})
    cmake_path(GET clip PARENT_PATH clip_folder)
    add_custom_command(
      OUTPUT ${clip}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${clip_folder}
      COMMAND orvalis-synth ${folder}/${score} ${clip}
      DEPENDS orvalis-synth ${folder}/${score} ${shared}
      COMMENT "Rendering ${score}"
      VERBATIM)
    list(APPEND clips ${clip})
  endforeach()
  add_custom_target(sound ALL DEPENDS ${clips})
endblock()
