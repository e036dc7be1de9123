# The libFuzzer targets (fuzz/<Name>Fuzz.cpp -> fuzz-<Name>), one per kind of outside input,
# built only when asked for with a clang compiler. Everything they link is built with the
# fuzzer's coverage and with AddressSanitizer and UndefinedBehaviorSanitizer, so a fault deep in
# a loader shows as a crash with its input.
#   CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCOURIER_FUZZ=ON
#   cmake --build build-fuzz --target courier-fuzz
# Included twice: first for the compile options, which must come before any library, then with
# COURIER_FUZZ_TARGETS set for the targets, once the libraries exist.
if(NOT COURIER_FUZZ_TARGETS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "COURIER_FUZZ needs clang's libFuzzer: configure with CXX=clang++ CC=clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined
                      -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt)
  add_link_options(-fsanitize=address,undefined)
  return()
endif()

# The sound synthesis that every launch runs on the same constants takes most of a launch's time
# and no input reaches it: it is left out of the coverage (fuzz/coverage-ignore.txt) and of the
# sanitizers' checks.
target_compile_options(courier_engine_audio PRIVATE -fno-sanitize=address,undefined)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/world/SoundBank.cpp PROPERTIES
                            COMPILE_OPTIONS -fno-sanitize=address,undefined)

file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)
add_custom_target(courier-fuzz)
foreach(src IN LISTS FUZZ_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name ${name})
  add_executable(fuzz-${name} ${src})
  target_compile_options(fuzz-${name} PRIVATE ${COURIER_WARNINGS})
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz-${name} PRIVATE courier_runtime)
  target_compile_definitions(fuzz-${name} PRIVATE COURIER_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  add_dependencies(courier-fuzz fuzz-${name})
endforeach()
