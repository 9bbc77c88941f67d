# quorvale_embed_assets(<target> INPUT_DIR <dir> [DEPENDS <targets/files...>] [PACKER_ARGS ...])
#
# Packs <dir> into a static library <target> that defines embedded_asset_table(). A folder that
# exists at configure time is watched file by file; a folder made during the build is watched
# through DEPENDS, which names the output or stamp of the command that makes it.
function(quorvale_embed_assets target)
  cmake_parse_arguments(ARG "" "INPUT_DIR" "DEPENDS;PACKER_ARGS" ${ARGN})
  if(NOT ARG_INPUT_DIR)
    message(FATAL_ERROR "quorvale_embed_assets(${target}): INPUT_DIR is required")
  endif()
  get_filename_component(input_dir "${ARG_INPUT_DIR}" ABSOLUTE)

  set(inputs ${ARG_DEPENDS})
  if(NOT ARG_DEPENDS)
    # Folders too: their times change when a file is removed, which no file's time shows.
    file(GLOB_RECURSE site_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${input_dir}/*")
    list(APPEND inputs "${input_dir}" ${site_entries})
  endif()

  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp")
  set(report "${CMAKE_CURRENT_BINARY_DIR}/${target}_weight.txt")
  add_custom_command(
    OUTPUT "${generated}" "${report}"
    COMMAND quorvale_packer --input "${input_dir}" --output "${generated}" --report "${report}"
            ${ARG_PACKER_ARGS}
    DEPENDS quorvale_packer ${inputs}
    COMMENT "Packing ${input_dir} into ${target}"
    VERBATIM)

  add_library(${target} STATIC "${generated}")
  target_link_libraries(${target} PUBLIC quorvale_road)
  # The streams are single long literals by design.
  target_compile_options(${target} PRIVATE -Wno-overlength-strings)
  set_target_properties(${target} PROPERTIES QUORVALE_WEIGHT_REPORT "${report}")
endfunction()
