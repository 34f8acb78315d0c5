# The web build's libraries, as scripts/web_deps.sh built them into the prefix that holds this
# file: imported targets SDL2::SDL2, SDL2_ttf::SDL2_ttf, SDL2_image::SDL2_image,
# SDL2_mixer::SDL2_mixer, all four together as quillaby::web_sdl, and the compile and link options
# every target of the web build needs. Included through PREFIX/web-flags.cmake (which sets
# QUILLABY_WEB_NODE_PATH) before the first target is made, since the options are set for the
# directory and all below it.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "web-flags.cmake is for the emscripten build: configure with emcmake cmake")
endif()

set(_quillaby_web_prefix "${CMAKE_CURRENT_LIST_DIR}")
# emscripten's toolchain looks for packages inside its own sysroot only, unless told of the prefix.
list(APPEND CMAKE_PREFIX_PATH "${_quillaby_web_prefix}")
list(APPEND CMAKE_FIND_ROOT_PATH "${_quillaby_web_prefix}")

# SDL2_image's package config asks for libpng and libjpeg even though its stb_image backend decodes
# both formats itself; empty targets answer it.
foreach(_quillaby_web_dep PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${_quillaby_web_dep})
    add_library(${_quillaby_web_dep} INTERFACE IMPORTED)
  endif()
endforeach()

# Only this prefix: emscripten's sysroot has an SDL2 package config of its own that turns on the
# SDL2 port (-sUSE_SDL=2), which downloads its sources at build time.
foreach(_quillaby_web_lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  find_package(${_quillaby_web_lib} REQUIRED CONFIG PATHS "${_quillaby_web_prefix}/lib/cmake"
               NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()
# A static-only SDL2 names its target SDL2::SDL2 as well; the other three only have a "-static" name.
foreach(_quillaby_web_lib SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${_quillaby_web_lib}::${_quillaby_web_lib})
    add_library(${_quillaby_web_lib}::${_quillaby_web_lib} INTERFACE IMPORTED)
    target_link_libraries(${_quillaby_web_lib}::${_quillaby_web_lib}
                          INTERFACE ${_quillaby_web_lib}::${_quillaby_web_lib}-static)
  endif()
endforeach()

if(NOT TARGET quillaby::web_sdl)
  add_library(quillaby::web_sdl INTERFACE IMPORTED)
  target_link_libraries(quillaby::web_sdl INTERFACE SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image
                                                    SDL2_mixer::SDL2_mixer SDL2::SDL2)
endif()

# Exceptions are off by default in emscripten; the game and nlohmann/json throw. Every object and
# the link must agree on the exception model.
add_compile_options(-fwasm-exceptions)
# SDL's audio calls emscripten library functions that nothing else pulls in; their names start with
# '$', which CMake's command lines mangle, so the list comes from a file.
add_link_options(
  -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_quillaby_web_prefix}/library-funcs.json")

# emcc's optimizer runs under node at link time and needs Debian's acorn on NODE_PATH.
if(QUILLABY_WEB_NODE_PATH)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${QUILLABY_WEB_NODE_PATH}")
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_C_LINKER_LAUNCHER})
endif()
