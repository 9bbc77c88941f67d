# The tools password the pages ask for: a setting of the build, fixed when it is configured and
# recorded in it as the JSON file QUORVALE_TOOLS_PASSWORD_FILE, which the pages' export and the
# scenarios that type the password both read. Only the pages' digest of it ships.
#
# A first configure takes the environment's QUORVALE_TOOLS_PASSWORD, else the front end's
# default. An empty password (an empty submission then unlocks) is set only deliberately, with
# -DQUORVALE_TOOLS_PASSWORD=: an empty environment variable is more often left over than meant,
# so it counts as unset.
set(quorvale_tools_password_default_file
    "${CMAKE_CURRENT_SOURCE_DIR}/web/scripts/tools-password-default.json")
if(NOT "$ENV{QUORVALE_TOOLS_PASSWORD}" STREQUAL "")
  set(quorvale_tools_password_default "$ENV{QUORVALE_TOOLS_PASSWORD}")
else()
  file(READ "${quorvale_tools_password_default_file}" quorvale_tools_password_json)
  string(JSON quorvale_tools_password_default GET "${quorvale_tools_password_json}" password)
endif()
set(QUORVALE_TOOLS_PASSWORD "${quorvale_tools_password_default}" CACHE STRING
    "The password of the locked tools; may be empty")

# Written only when the value changes, so only a change rebuilds the pages.
string(REPLACE "\\" "\\\\" quorvale_tools_password_json "${QUORVALE_TOOLS_PASSWORD}")
string(REPLACE "\"" "\\\"" quorvale_tools_password_json "${quorvale_tools_password_json}")
string(REPLACE "\n" "\\n" quorvale_tools_password_json "${quorvale_tools_password_json}")
string(REPLACE "\r" "\\r" quorvale_tools_password_json "${quorvale_tools_password_json}")
string(REPLACE "\t" "\\t" quorvale_tools_password_json "${quorvale_tools_password_json}")
set(QUORVALE_TOOLS_PASSWORD_FILE "${CMAKE_BINARY_DIR}/tools-password.json")
file(CONFIGURE OUTPUT "${QUORVALE_TOOLS_PASSWORD_FILE}"
     CONTENT "{ \"password\": \"@quorvale_tools_password_json@\" }\n" @ONLY)
