# The web game: marbletrail.js, .wasm and .data, included by the top CMakeLists.txt when emcc
# builds it (scripts/build-web.sh). The same libraries as the desktop game, with what a page
# needs around them: the content and the font in the .data, a profile kept in IndexedDB
# (web/pre.js), threads from a pool started with the page, and one place where the window's
# loop gives the browser its turn (asyncify, limited to the functions on the way to it).

set(MT_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf CACHE FILEPATH
  "The font the web game ships (Debian's fonts-dejavu-core)")
target_compile_definitions(mt_sdl PRIVATE MT_BUNDLED_FONT="/fonts/DejaVuSans-Bold.ttf")
# The content is found through MARBLETRAIL_DATA (web/pre.js), never next to an executable.
target_compile_definitions(marbletrail PRIVATE MT_INSTALLED_DATA_FROM_EXE="data")

# Only these functions are on the way from main() to the loop's wait (through main's guard and
# its std::function); the rest of the game runs unchanged (no asyncify cost in the simulator or
# anywhere else).
# (Binaryen's list takes no spaces or brackets in a name: wildcards stand for them.)
set(MT_WEB_ASYNCIFY_ONLY main "*::Main*" "mt::app::RunGuarded*"
  "std::__2::__function::__func*main::*" "std::__2::function*::operator*"
  "mt::app::Run*" "mt::app::RunGameWindow*" "mt::platform::sdl::RunWindow*")
list(JOIN MT_WEB_ASYNCIFY_ONLY "\n" MT_WEB_ASYNCIFY_LINES)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/asyncify-only.txt "${MT_WEB_ASYNCIFY_LINES}\n")

# Asyncify cannot unwind through a JavaScript frame, and a call that may throw into a frame with
# a catch or a cleanup goes through one (invoke_*): the files on the way to the wait are built
# without catching. An error there (content that does not load: the page ships its own) stops
# the page with its message instead.
set_property(SOURCE app/main.cpp app/LastResort.cpp app/Runner.cpp app/Window.cpp
  platform/sdl/SdlApp.cpp
  APPEND PROPERTY COMPILE_OPTIONS -fignore-exceptions)

# The runtime's JavaScript helpers that SDL's sound calls (a library built outside emcc's ports
# does not ask for them itself).
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/library-functions.txt "$autoResumeAudioContext\n$dynCall\n")

set_target_properties(marbletrail PROPERTIES SUFFIX ".js")
target_link_options(marbletrail PRIVATE
  "SHELL:-s ENVIRONMENT=web,worker,node"
  "SHELL:-s PTHREAD_POOL_SIZE=6"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s MAXIMUM_MEMORY=1073741824"
  "SHELL:-s EXIT_RUNTIME=1"
  "SHELL:-s ASYNCIFY=1"
  "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
  "SHELL:-s ASYNCIFY_IMPORTS=['invoke_*']"
  "SHELL:-s ASYNCIFY_ONLY=@${CMAKE_CURRENT_BINARY_DIR}/asyncify-only.txt"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/library-functions.txt"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency','ENV']"
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js"
  "SHELL:--extern-pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/node-pre.js"
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${MT_WEB_FONT}@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file *.md")
set_property(TARGET marbletrail APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js
  ${CMAKE_CURRENT_SOURCE_DIR}/web/node-pre.js)
