# Browser build (emcmake): the SDL libraries, FreeType and libcrypto come from Debian's source packages
# built for WebAssembly into MARBLIX_WEB_DEPS (scripts/web does that once); libraries the browser replaces
# (libcurl by fetch, fontconfig by the packaged font) become empty targets so the rest of the build is shared.
set(MARBLIX_WEB_DEPS "" CACHE PATH "Prefix of the WebAssembly builds of SDL2, SDL2_image, SDL2_ttf, FreeType, libcrypto")
if(NOT MARBLIX_WEB_DEPS)
  message(FATAL_ERROR "Set MARBLIX_WEB_DEPS to the prefix scripts/web builds the browser libraries into")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${MARBLIX_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${MARBLIX_WEB_DEPS})

add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES IMPORTED_LOCATION ${MARBLIX_WEB_DEPS}/lib/libfreetype.a)
set(Freetype_FOUND TRUE)
set(FREETYPE_FOUND TRUE)
# Our own builds, never emscripten's SDL port (it would try to download its sources).
set(SDL2_DIR ${MARBLIX_WEB_DEPS}/lib/cmake/SDL2 CACHE PATH "" FORCE)
find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${MARBLIX_WEB_DEPS}/lib/cmake/SDL2)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# Static-only builds export "-static" targets; the game links the usual names.
foreach(_lib SDL2_image SDL2_ttf)
  if(NOT TARGET ${_lib}::${_lib})
    add_library(${_lib}::${_lib} INTERFACE IMPORTED)
    set_target_properties(${_lib}::${_lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${_lib}::${_lib}-static)
  endif()
endforeach()

add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES
  IMPORTED_LOCATION ${MARBLIX_WEB_DEPS}/lib/libcrypto.a
  INTERFACE_INCLUDE_DIRECTORIES ${MARBLIX_WEB_DEPS}/include)

# Header-only libraries from the host's Debian packages, seen through a folder of their own so that no
# other host header can leak into the WebAssembly build.
set(_hostinc ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${_hostinc})
foreach(_h nlohmann CLI)
  if(NOT EXISTS ${_hostinc}/${_h})
    file(CREATE_LINK /usr/include/${_h} ${_hostinc}/${_h} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_hostinc})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_hostinc})

add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# A phone downloads the page: the game is made for size (128 KiB less compressed than -O3, at about
# 0.7 ms more script in a frame of a moving ball); the rules (their own -O3) and the music worker,
# which synthesises all the time, keep the optimiser's best for speed.
set(MARBLIX_WEB_OPT "-Os" CACHE STRING "The game's optimisation in the browser build")
set(CMAKE_C_FLAGS_RELEASE "${MARBLIX_WEB_OPT} -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "${MARBLIX_WEB_OPT} -DNDEBUG")

set(MARBLIX_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(MARBLIX_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Exceptions are caught for real (JSON and command-line parsing report errors by throwing); coroutines
# need tail calls for their symmetric transfer.
# The toolchain has only <experimental/coroutine> (platform/core/coroutine_compat.hpp picks it); its
# deprecation notice says nothing about our code.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web/charconv_floats.hpp")
add_link_options(-fexceptions -mtail-call)

set(MARBLIX_WEB_FONT /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf CACHE FILEPATH
    "The game's font, packaged with the page (Debian's fonts-quicksand)")

# The page: marblix.html, marblix.js, marblix.wasm and marblix.data (the font and its licence), and
# Quicksand-OFL-1.1.txt beside them.
function(marblix_web_app target)
  set(_web ${CMAKE_SOURCE_DIR}/src/platform/backend/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFETCH=1 -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -lidbfs.js
    # What emscripten's own SDL port would pull in: our SDL build's audio code calls these.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web}/library_functions.json"
    "SHELL:--shell-file ${_web}/shell.html" "SHELL:--pre-js ${_web}/storage.js" "SHELL:--pre-js ${_web}/wake.js"
    "SHELL:--pre-js ${_web}/audio.js" "SHELL:--preload-file ${MARBLIX_WEB_FONT}@/assets/fonts/Quicksand-Bold.ttf"
    # The font's licence travels with it, in the page's data and beside the page.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/LICENSES/OFL-1.1.txt@/assets/fonts/OFL-1.1.txt")
  configure_file(${CMAKE_SOURCE_DIR}/LICENSES/OFL-1.1.txt ${CMAKE_BINARY_DIR}/Quicksand-OFL-1.1.txt COPYONLY)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_web}/shell.html ${_web}/storage.js ${_web}/wake.js
               ${_web}/audio.js ${_web}/library_functions.json)
endfunction()

# marblix_music.js: the synthesiser alone, as a Web Worker that makes the music's slices for the page.
function(marblix_web_music_worker)
  file(GLOB _sound CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/presentation/sound/*.cpp)
  list(FILTER _sound EXCLUDE REGEX "/music_feed(_web)?\\.cpp$")
  add_executable(marblix_music ${_sound} ${CMAKE_SOURCE_DIR}/src/presentation/sound/web_worker/music_worker.cpp)
  target_include_directories(marblix_music PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(marblix_music PRIVATE -sBUILD_AS_WORKER=1 -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
                      "-sEXPORTED_FUNCTIONS=[\"_marblix_music_slice\"]")
  marblix_target_options(marblix_music)
  target_compile_options(marblix_music PRIVATE -O3)
  target_link_options(marblix_music PRIVATE -O3)
  add_dependencies(marblix marblix_music)
endfunction()
