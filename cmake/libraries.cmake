find_package(PkgConfig REQUIRED)
pkg_check_modules(BACK_ENDS REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image x11 pangocairo glib-2.0 icu-uc sqlite3 libcrypto pugixml)
# Only their headers: the game loads libcurl when it first asks a server for the time, and
# SDL_mixer when it opens the sound output; the tests link SDL_mixer to look into the mixer.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(box2d REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
