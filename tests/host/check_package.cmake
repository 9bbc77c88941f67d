# Checks the Debian package: its control fields, what it holds, a stripped executable, a
# changelog whose latest entry is this version, and lintian's verdict (no error tags).
# Takes DEB, IDENTIFIER, VERSION and CHANGELOG.
function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE status)
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_status ${status} PARENT_SCOPE)
endfunction()

function(field name expected_regex)
  run(value dpkg-deb --field ${DEB} ${name})
  string(STRIP "${value}" value)
  if(NOT value MATCHES "${expected_regex}")
    message(FATAL_ERROR "${name} is \"${value}\", expected to match ${expected_regex}")
  endif()
endfunction()

field(Package "^quorvale$")
field(Version "^${VERSION}$")
field(Maintainer "^Corvantis IT <it@corvantis\\.example>$")
foreach(library libwebkit2gtk-4\\.1-0 libgtk-3-0 libbrotli1)
  field(Depends "(^|, )${library}( |,|$)")
endforeach()

run(contents dpkg-deb --contents ${DEB})
set(expected ./usr/bin/quorvale ./usr/share/applications/${IDENTIFIER}.desktop
             ./usr/share/doc/quorvale/copyright ./usr/share/doc/quorvale/changelog.gz)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${IDENTIFIER}.png)
endforeach()
foreach(file IN LISTS expected)
  string(REPLACE "." "\\." pattern "${file}")
  if(NOT contents MATCHES " ${pattern}\n")
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()

set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/package-contents)
file(REMOVE_RECURSE ${unpacked})
run(ignored dpkg-deb -x ${DEB} ${unpacked})
run(kind file -b ${unpacked}/usr/bin/quorvale)
if(NOT kind MATCHES ", stripped")
  message(FATAL_ERROR "the executable is not stripped: ${kind}")
endif()
file(REMOVE_RECURSE ${unpacked})

file(STRINGS ${CHANGELOG} latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^quorvale \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog's latest entry is not ${VERSION}: ${latest}")
endif()

# Warnings are printed for the log; only error tags fail the check.
run(report lintian --tag-display-limit 0 ${DEB})
message("${report}")
if(report MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian reports errors")
endif()
