# The demo data: demo/pack is packed into build/demo/data.hvf with the project's own pack tool, and
# demo/loose is copied beside it. scripts/run.sh starts the client in a copy of that folder.
set(KES_DEMO_DIR ${CMAKE_BINARY_DIR}/demo)
file(GLOB_RECURSE kes_demo_pack_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/demo/pack/*)
file(GLOB_RECURSE kes_demo_loose_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/demo/loose/*)

add_custom_command(OUTPUT ${KES_DEMO_DIR}/data.hvf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KES_DEMO_DIR}
  COMMAND $<TARGET_FILE:hvftool> create --compress ${KES_DEMO_DIR}/data.hvf ${PROJECT_SOURCE_DIR}/demo/pack
  DEPENDS hvftool ${kes_demo_pack_files}
  COMMENT "Packing the demo data into demo/data.hvf"
  VERBATIM)

set(kes_demo_outputs ${KES_DEMO_DIR}/data.hvf)
foreach(file IN LISTS kes_demo_loose_files)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/demo/loose ${file})
  add_custom_command(OUTPUT ${KES_DEMO_DIR}/${relative}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${KES_DEMO_DIR}/${relative}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND kes_demo_outputs ${KES_DEMO_DIR}/${relative})
endforeach()

add_custom_target(demo_data ALL DEPENDS ${kes_demo_outputs})
