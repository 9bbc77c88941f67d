cmake_policy(SET CMP0057 NEW)
# Installs the build into a fresh prefix, checks what landed there and validates the entry.
# Takes BUILD_DIR, PREFIX, IDENTIFIER and PRODUCT_NAME.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(identifier ${IDENTIFIER})
set(entry ${PREFIX}/share/applications/${identifier}.desktop)
set(expected ${PREFIX}/bin/quorvale ${entry})
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${identifier}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS ${entry} lines)
foreach(line "Name=${PRODUCT_NAME}" "Icon=${identifier}" "StartupWMClass=${identifier}"
             "Exec=quorvale")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE valid
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR report MATCHES "error")
  message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
file(REMOVE_RECURSE ${PREFIX})
