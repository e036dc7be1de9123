# The browser build's two programs, from the targets the native build defines:
#   courier-city      the game for node (headless runs on the real file system), whose dumps
#                     match the native program's
#   courier-city-web  the page's module: the window backend driven by the browser's frames, the
#                     save on the browser's storage, the game data packed beside it
# SDL's audio reaches these page functions at run time only, so the link must keep them; the names
# start with a dollar sign, which no build tool passes on unharmed: they come from a file.
file(WRITE ${CMAKE_BINARY_DIR}/page_functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
set(web_common -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/page_functions.json)
target_link_options(courier-city PRIVATE ${web_common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)

# The renderer's font, packed where the renderer looks for it.
set(web_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
add_executable(courier-city-web src/main.cpp)
target_compile_options(courier-city-web PRIVATE ${COURIER_WARNINGS})
target_link_libraries(courier-city-web PRIVATE courier_app)
target_link_options(courier-city-web PRIVATE ${web_common} -sENVIRONMENT=web -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV,ccall,UTF8ToString]" "-sEXPORTED_FUNCTIONS=[_main,_courier_state_dump,_courier_run_ended]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}@${web_font}")
set_target_properties(courier-city-web PROPERTIES SUFFIX .js)
# The installed layout's data folder, as the native build computes it; the page names its own.
target_compile_definitions(courier_app PRIVATE COURIER_INSTALLED_ASSETS="../share/games/courier-city")
