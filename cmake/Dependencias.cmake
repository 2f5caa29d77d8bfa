# Third-party libraries. scripts/preparar.sh installs them, or keeps them in TOVEL_DEPS.

if(DEFINED ENV{TOVEL_DEPS})
    set(deps $ENV{TOVEL_DEPS})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(deps $ENV{XDG_CACHE_HOME}/tovel/deps)
else()
    set(deps $ENV{HOME}/.cache/tovel/deps)
endif()
set(TOVEL_DEPS ${deps} CACHE PATH "Where the set-up keeps what the system lacks")

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
# The set-up keeps one build of SDL3 for each version of its recipe, so that work trees and clones
# of other versions never rebuild it under one another.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/scripts/preparar/sdl.sh)
file(SHA256 ${PROJECT_SOURCE_DIR}/scripts/preparar/sdl.sh receta_sdl)
string(SUBSTRING ${receta_sdl} 0 12 receta_sdl)
set(SDL3_DIR ${TOVEL_DEPS}/sdl-${receta_sdl}/lib/cmake/SDL3 CACHE PATH "" FORCE)
find_package(SDL3 3.2 REQUIRED CONFIG PATHS ${TOVEL_DEPS}/sdl-${receta_sdl} NO_DEFAULT_PATH)

# tovel_externa(<name> <pkg-config modules>...) defines externa::<name>.
function(tovel_externa nombre)
    pkg_check_modules(${nombre} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(externa::${nombre} ALIAS PkgConfig::${nombre})
endfunction()

tovel_externa(curl libcurl)
tovel_externa(ebur128 libebur128)
tovel_externa(epoxy epoxy)
tovel_externa(ffmpeg libavformat libavcodec libavutil libswscale libswresample)
tovel_externa(fontconfig fontconfig)
tovel_externa(freetype freetype2)
tovel_externa(gio gio-2.0)
tovel_externa(icu icu-uc icu-i18n)
tovel_externa(kissfft kissfft-float)
tovel_externa(md4c md4c)
tovel_externa(pango pangocairo pangoft2)
tovel_externa(pulse libpulse)
tovel_externa(rsvg librsvg-2.0)
tovel_externa(secret libsecret-1)
tovel_externa(sodium libsodium)
tovel_externa(toml tomlplusplus)
tovel_externa(x11 x11)
tovel_externa(xext xext)
tovel_externa(zip libzip)

if(TOVEL_PRUEBAS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    tovel_externa(httplib cpp-httplib)
endif()
