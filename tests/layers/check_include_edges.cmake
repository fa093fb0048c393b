cmake_minimum_required(VERSION 3.25)

# Every include between folders follows an edge of the table below; any other
# fails, and so does a C++ file in a folder the table does not name. An
# include is found from its own file's folder, then from the source root, then
# in engine/fast/ (the include folder the fast search's tests are given).

# `folder(NAME [TO EDGE...])`: the files of NAME may include their own folder
# and each EDGE, which is a folder, or FOLDER:HEADER for that one header of it.
function(folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TO")
  set_property(GLOBAL APPEND PROPERTY layer_folders "${name}")
  set_property(GLOBAL PROPERTY "edges_of_${name}" "${arg_TO}")
endfunction()

set(fast engine/fast:fast_search.h)
set(solver engine/solver:endgame_solver.h)

folder(engine TO ${fast} ${solver})
folder(engine/fast TO engine)
folder(engine/solver TO engine engine/fast)
folder(engine/review TO engine ${solver})
folder(catalogue)
folder(res)
folder(layout TO engine res)
folder(ui/winlayer TO layout)
folder(ui TO ui/winlayer engine engine/review layout res catalogue)
folder(web/bindings TO engine engine/review layout res catalogue)
folder(web/node TO web/bindings engine layout catalogue tools/cli)
folder(tools/cli TO engine engine/review ${solver})
folder(tools/resgen TO res)
folder(tests/support TO engine ${fast} ${solver})
folder(tests/engine TO engine tests/support)
folder(tests/fast_search TO engine engine/fast tests/support)
folder(tests/solver TO engine engine/solver tests/support)
folder(tests/review TO engine engine/review ${solver} tests/support)
folder(tests/catalogue TO catalogue)
folder(tests/layout TO layout engine res)
folder(tests/ui TO ui ui/winlayer engine engine/review layout res catalogue tests/support)
folder(tests/cli TO tools/cli engine engine/review ${fast} tests/support)
folder(tests/cli_gtp TO tools/cli engine ${fast} tests/fuzz)
folder(tests/fuzz TO tools/cli engine catalogue)
folder(bench TO engine engine/review ${fast} ${solver} tests/support)

# The folder of the file an include names, relative to the source root, in
# `out_folder` and the file's path in `out_path`; both empty when not found.
function(resolve_include file include out_folder out_path)
  get_filename_component(own "${file}" DIRECTORY)
  foreach(base "${own}" "${SOURCE_DIR}" "${SOURCE_DIR}/engine/fast")
    if(EXISTS "${base}/${include}")
      file(REAL_PATH "${base}/${include}" found)
      file(RELATIVE_PATH path "${SOURCE_DIR}" "${found}")
      get_filename_component(folder "${path}" DIRECTORY)
      set(${out_folder} "${folder}" PARENT_SCOPE)
      set(${out_path} "${path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_folder} "" PARENT_SCOPE)
  set(${out_path} "" PARENT_SCOPE)
endfunction()

# Whether `path`, a file of `to`, is reached by one of the edges of `from`.
function(edge_allowed from to path out)
  get_property(edges GLOBAL PROPERTY "edges_of_${from}")
  get_filename_component(header "${path}" NAME)
  set(${out} FALSE PARENT_SCOPE)
  if(to STREQUAL from OR to IN_LIST edges OR "${to}:${header}" IN_LIST edges)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(check_file file from)
  file(STRINGS "${file}" bracketed REGEX "^#include <(${project_folders})/")
  foreach(line IN LISTS bracketed)
    message(SEND_ERROR "${file}: ${line}: the tree's own headers are included in quotes")
  endforeach()
  file(STRINGS "${file}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" include "${line}")
    resolve_include("${file}" "${include}" to path)
    if(path STREQUAL "")
      message(SEND_ERROR "${file}: ${line}: found neither beside it nor from the source root")
      continue()
    endif()
    edge_allowed("${from}" "${to}" "${path}" allowed)
    if(NOT allowed)
      message(SEND_ERROR "${file}: ${line}: ${from} may not include ${to}")
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
# The trees of tests/layers/mutations/ are what the check must fail.
list(FILTER sources EXCLUDE REGEX "^(build|node_modules|debian|\\.[^/]*|tests/layers/mutations)/|/node_modules/")
get_property(layer_folders GLOBAL PROPERTY layer_folders)
set(project_folders)
foreach(folder IN LISTS layer_folders)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND project_folders "${top}")
endforeach()
list(REMOVE_DUPLICATES project_folders)
list(JOIN project_folders "|" project_folders)
foreach(source IN LISTS sources)
  get_filename_component(from "${source}" DIRECTORY)
  if(NOT from IN_LIST layer_folders)
    message(SEND_ERROR "${source}: its folder ${from} has no row in the table of layers")
    continue()
  endif()
  check_file("${SOURCE_DIR}/${source}" "${from}")
endforeach()

# Finer rules inside the edges above.

# Fails for every include in `files` that matches `forbidden`.
function(forbid_includes files forbidden why)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"${forbidden}")
    foreach(include IN LISTS includes)
      message(SEND_ERROR "${file}: ${include}: ${why}")
    endforeach()
  endforeach()
endfunction()

file(GLOB fast_files "${SOURCE_DIR}/engine/fast/*.h" "${SOURCE_DIR}/engine/fast/*.cpp")
forbid_includes("${fast_files}" "engine/(reference_search|game|game_view|move_ordering)\\.h"
  "the fast search builds on the rules alone")

set(internal_files "${fast_files}")
list(REMOVE_ITEM internal_files "${SOURCE_DIR}/engine/fast/fast_search.cpp")
forbid_includes("${internal_files}" "(engine/fast/)?fast_search\\.h"
  "the fast search's internals do not include its public header")

file(GLOB engine_files "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
list(REMOVE_ITEM engine_files "${SOURCE_DIR}/engine/computer_search.cpp")
forbid_includes("${engine_files}" "(engine/)?fast/"
  "the engine reaches the fast search through computer_search.h")
