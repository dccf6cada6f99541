# The browser build links grimhaul.js and grimhaul.wasm, with the game's data (scenes, prefabs and
# the font, which the page cannot take from the system) packed beside them in grimhaul.data.
find_file(GH_WEB_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
target_link_options(grimhaul PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=8388608
  -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web,node
  # SDL's audio for the browser resumes its audio context on the first touch or key through these
  # (read from a file: their names begin with a dollar sign, which the link line would mangle).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/BrowserLibraryFunctions.json"
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','cwrap','addRunDependency','removeRunDependency']"
  "SHELL:--preload-file ${GH_ASSETS_DIR}@/assets"
  "SHELL:--preload-file ${GH_WEB_FONT}@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
)
set_target_properties(grimhaul PROPERTIES SUFFIX ".js")
