# Fails when a C++ file of the tree differs from what the committed .clang-format makes of it.
#   cmake -DCLANG_FORMAT=<clang-format-14> -DSOURCE_DIR=<repository root> -P check_cpp_format.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format-14 was not found; scripts/setup.sh installs it")
endif()

set(patterns)
foreach(folder src tests tools bench e2e/tools)
  foreach(extension cpp cc h hpp)
    list(APPEND patterns "${SOURCE_DIR}/${folder}/*.${extension}")
  endforeach()
endforeach()
# Globbed when the test runs, so a file added since the configure step is checked too.
file(GLOB_RECURSE files ${patterns})
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no C++ file found below ${SOURCE_DIR}")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "C++ files above differ from .clang-format; fix them with clang-format-14 -i")
endif()
message(STATUS "${count} C++ files match .clang-format")
