# The Node.js and npm of scripts/node.sh: the PATH's Node.js when the front-end tools accept it,
# else the project's own in .tools/node; npm from there. The scripts pass all three; a plain
# configure after scripts/setup.sh finds the same ones.
include_guard(GLOBAL)

set(quorvale_node_bin "${PROJECT_SOURCE_DIR}/.tools/node/node_modules/.bin")

function(quorvale_node_suitable result candidate)
  execute_process(
    COMMAND bash -c ". \"$0\" && quorvale_node_suitable \"$1\""
            "${PROJECT_SOURCE_DIR}/scripts/node.sh" "${candidate}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The project's Node.js is there only when the PATH's first one was not suitable.
find_program(NODE_EXECUTABLE node HINTS "${quorvale_node_bin}" VALIDATOR quorvale_node_suitable)
if(NOT NODE_EXECUTABLE)
  message(FATAL_ERROR "No Node.js 20.19 or a later 20, 22.13 or a later 22, or 24 or newer: "
                      "scripts/setup.sh installs one in .tools/node")
endif()
find_program(QUORVALE_NPM npm HINTS "${quorvale_node_bin}" REQUIRED)
find_program(QUORVALE_NPX npx HINTS "${quorvale_node_bin}" REQUIRED)

# npm, npx and the packages' commands start `node` from the PATH: this one comes first.
get_filename_component(quorvale_node_dir "${NODE_EXECUTABLE}" DIRECTORY)
set(QUORVALE_NODE_PATH "PATH=path_list_prepend:${quorvale_node_dir}")

# A command line's start that runs the rest with that PATH.
set(QUORVALE_WITH_NODE "${CMAKE_COMMAND}" -E env --modify "${QUORVALE_NODE_PATH}")

# Tests that run the front end's tools get that PATH too.
function(quorvale_node_tests)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION "${QUORVALE_NODE_PATH}")
endfunction()
