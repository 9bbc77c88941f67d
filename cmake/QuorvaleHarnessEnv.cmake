# What the e2e harness and the benches that drive the window must know of the build, as one list
# of NAME=value entries for their environment. The user-data folder's lock file is named once, in
# the shell's C++: they wait on that file, so its name is read from there.
set(quorvale_lock_source ${PROJECT_SOURCE_DIR}/src/shell/folder_guard.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quorvale_lock_source})
file(STRINGS ${quorvale_lock_source} quorvale_lock_line REGEX "kLockFileName = \"[^\"]+\";")
if(NOT quorvale_lock_line MATCHES "\"([^\"]+)\"")
  message(FATAL_ERROR "${quorvale_lock_source} defines no kLockFileName")
endif()
set(QUORVALE_HARNESS_ENV
    "QUORVALE_IDENTIFIER=${QUORVALE_IDENTIFIER}"
    "QUORVALE_PRODUCT_NAME=${QUORVALE_PRODUCT_NAME}"
    "QUORVALE_LOCK_FILE_NAME=${CMAKE_MATCH_1}")
