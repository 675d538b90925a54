# The executables find their sources in content/ and what is made of them in baked/, both beside
# themselves.
file(RELATIVE_PATH content_from_build ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/content)
file(CREATE_LINK ${content_from_build} ${CMAKE_BINARY_DIR}/content SYMBOLIC)
set(ORVALIS_BAKED ${CMAKE_BINARY_DIR}/baked)

add_custom_target(art ALL
  COMMAND ${PROJECT_SOURCE_DIR}/tools/bake-art ${PROJECT_SOURCE_DIR}/content/art ${ORVALIS_BAKED}/art
  COMMAND ${PROJECT_SOURCE_DIR}/tools/bake-flags ${PROJECT_SOURCE_DIR}/content/art/flags/countries.txt
          /usr/share/iso-flags-svg/country-4x3 ${ORVALIS_BAKED}/art/flags
  COMMENT "Baking the art"
  VERBATIM)

include(cmake/sound.cmake)
