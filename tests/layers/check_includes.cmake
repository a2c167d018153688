# The layers, on the includes. Every file under src/ names the headers of
# other folders by their folder (src/ is the include root), never by a
# "../" or "src/" path, and includes only what its layer may use:
#   src/platform          none of the program's folders;
#   src/model, src/gdl    no window: none of src/app, src/editor,
#                         src/create3d, nor the platform's window part
#                         (the headers named in WINDOW_HEADERS);
#   src/editor            neither src/create3d nor src/app;
#   src/create3d          neither src/editor nor src/app.
# Only src/app includes the windows of both; it wires them to each other.
# The link check alone does not see an include whose symbols go unused,
# since src/ is an include root for every library.
#   cmake -DSOURCE_DIR=<repository> -DWINDOW_HEADERS=<a,b,...> -P check_includes.cmake
# WINDOW_HEADERS names the platform's window part by file name without the
# extension (window,controls,...), as the build splits the platform.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
if(NOT WINDOW_HEADERS)
  message(FATAL_ERROR "WINDOW_HEADERS is not set")
endif()
string(REPLACE "," ";" window_headers "${WINDOW_HEADERS}")
list(TRANSFORM window_headers PREPEND "platform/")
list(TRANSFORM window_headers APPEND ".h")

# The folders a folder's files must not include.
set(forbidden_platform model gdl app editor create3d)
set(forbidden_model app editor create3d)
set(forbidden_gdl app editor create3d)
set(forbidden_editor app create3d)
set(forbidden_create3d app editor)
set(forbidden_app)
# The single headers they must not include besides.
set(forbidden_headers_model ${window_headers})
set(forbidden_headers_gdl ${window_headers})

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}/src")
endif()
set(found "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name ${SOURCE_DIR}/src ${source})
  string(REGEX MATCH "^[^/]+/" folder "${name}")
  string(REGEX REPLACE "/$" "" folder "${folder}")
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    set(why "")
    if(header MATCHES "(^|/)\\.\\.(/|$)" OR header MATCHES "^(\\./)*src/")
      set(why "reaches another folder by a relative or src/ path")
    else()
      # "./editor/x.h" and "editor//x.h" still name src/editor.
      string(REGEX REPLACE "^(\\./)+" "" header_path "${header}")
      string(REGEX REPLACE "/+" "/" header_path "${header_path}")
      string(REGEX MATCH "^[^/]+/" reached "${header_path}")
      string(REGEX REPLACE "/$" "" reached "${reached}")
      if(folder AND reached AND reached IN_LIST forbidden_${folder})
        set(why "src/${folder} may not include src/${reached}")
      elseif(folder AND header_path IN_LIST forbidden_headers_${folder})
        set(why "src/${folder} may not include the platform's windows")
      endif()
    endif()
    if(why)
      string(APPEND found "\n  src/${name}: ${line}  (${why})")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes that break the layers:${found}")
endif()
