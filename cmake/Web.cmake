# The browser build's libraries, under the names the native build finds them by, so every target
# links as it does natively. scripts/build-web.sh builds them from the distribution's source
# packages into COURIER_WEB_DEPS and configures this build with emscripten's toolchain.
set(COURIER_WEB_DEPS "" CACHE PATH "The browser build's libraries (scripts/build-web.sh builds them)")
if(NOT EXISTS "${COURIER_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "COURIER_WEB_DEPS: no libraries at '${COURIER_WEB_DEPS}'; run scripts/build-web.sh")
endif()
set(web_inc ${COURIER_WEB_DEPS}/include)
set(web_lib ${COURIER_WEB_DEPS}/lib)

# Inline page script (EM_ASM) names its arguments $0, $1, ...
list(APPEND COURIER_WARNINGS -Wno-dollar-in-identifier-extension)
# Its compiler warns that the draft coroutine library it comes with will go; it is the only one.
list(APPEND COURIER_WARNINGS -Wno-deprecated-experimental-coroutine)

# The game catches its own failures (a bad save, a bad script) as exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(courier_web_import name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS;INCLUDES;DEFINES")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_inc};${arg_INCLUDES}"
                                           INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${web_inc};${arg_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
                                           INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

courier_web_import(SQLite::SQLite3 LIBS ${web_lib}/libsqlite3.a)
courier_web_import(nlohmann_json::nlohmann_json)
courier_web_import(spdlog::spdlog DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
courier_web_import(CLI11::CLI11)
courier_web_import(glm::glm)
courier_web_import(PkgConfig::SDL2 INCLUDES ${web_inc}/SDL2 LIBS ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a)
# WebGL2 is the browser's GL; emscripten's own headers and library bring it.
courier_web_import(PkgConfig::EPOXY)
courier_web_import(PkgConfig::BULLET INCLUDES ${web_inc}/bullet
                   LIBS ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
set(RECAST_LIB ${web_lib}/libRecast.a)
set(DETOUR_LIB ${web_lib}/libDetour.a)
set(DETOURCROWD_LIB ${web_lib}/libDetourCrowd.a)
set(RECAST_INCLUDE_DIRS ${web_inc}/recastnavigation)
set(STB_INCLUDE_DIR ${web_inc}/stb)

# The two stb parts the renderer uses, compiled here as the distribution's library has them.
file(WRITE ${CMAKE_BINARY_DIR}/stb_parts.c
     "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n"
     "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(courier_stb STATIC ${CMAKE_BINARY_DIR}/stb_parts.c)
target_include_directories(courier_stb SYSTEM PRIVATE ${STB_INCLUDE_DIR})
set(STB_LIB courier_stb)
