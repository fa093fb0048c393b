# The layers run one way: the fast search builds on the rules alone; of the
# rest of the engine only its door to the search includes it; the front ends
# reach the search through that door and include nothing of engine/fast/;
# outside its folder and its tests nothing includes more of it than its
# public header; inside, only the public header's own source includes it, the
# others what it brings with it (ply_counts.h, search_threads.h); the
# endgame solver, beside it, shares its bitboards and is reached only through
# its own public header; and the window layer takes nothing from the game's
# resources.

# Fails for every include in `files` that matches `forbidden` but not `allowed`.
function(forbid_includes files forbidden allowed why)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"${forbidden}")
    foreach(include IN LISTS includes)
      if(NOT include MATCHES "${allowed}")
        message(SEND_ERROR "${file}: ${include}: ${why}")
      endif()
    endforeach()
  endforeach()
endfunction()

set(no_exception "^$")

file(GLOB fast_files "${SOURCE_DIR}/engine/fast/*.h" "${SOURCE_DIR}/engine/fast/*.cpp")
forbid_includes("${fast_files}" "engine/(reference_search|game|game_view|move_ordering)\\.h"
  "${no_exception}" "the fast search builds on the rules alone")

set(internal_files "${fast_files}")
list(REMOVE_ITEM internal_files "${SOURCE_DIR}/engine/fast/fast_search.cpp")
forbid_includes("${internal_files}" "(engine/fast/)?fast_search\\.h" "${no_exception}"
  "the fast search's internals do not include its public header")

file(GLOB engine_files "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
list(REMOVE_ITEM engine_files "${SOURCE_DIR}/engine/computer_search.cpp")
forbid_includes("${engine_files}" "(engine/)?fast/" "${no_exception}"
  "the engine reaches the fast search through computer_search.h")

file(GLOB_RECURSE front_end_files
  "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/web/*.h"
  "${SOURCE_DIR}/web/*.cpp" "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/tools/*.cpp")
forbid_includes("${front_end_files}" "(engine/)?fast/" "${no_exception}"
  "a front end reaches the search through engine/computer_search.h")

file(GLOB_RECURSE window_layer_files
  "${SOURCE_DIR}/ui/winlayer/*.h" "${SOURCE_DIR}/ui/winlayer/*.cpp")
forbid_includes("${window_layer_files}" "res/resource\\.h" "${no_exception}"
  "the window layer names its own commands (dialog_commands.h)")

file(GLOB_RECURSE outside_files
  "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp" "${SOURCE_DIR}/tests/*.h"
  "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.cpp")
list(FILTER outside_files EXCLUDE REGEX "/engine/fast/|/engine/solver/|/tests/fast_search/")
forbid_includes("${outside_files}" "(engine/)?fast/" "fast/fast_search\\.h\"$"
  "outside the fast search only its public header is included")

file(GLOB_RECURSE outside_solver_files
  "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp" "${SOURCE_DIR}/tests/*.h"
  "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/tools/*.h"
  "${SOURCE_DIR}/tools/*.cpp" "${SOURCE_DIR}/web/*.h" "${SOURCE_DIR}/web/*.cpp")
list(FILTER outside_solver_files EXCLUDE REGEX "/engine/solver/|/tests/solver/")
forbid_includes("${outside_solver_files}" "(engine/)?solver/" "solver/endgame_solver\\.h\"$"
  "outside the solver only its public header is included")
