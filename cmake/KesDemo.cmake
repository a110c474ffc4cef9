# The demo data: demo/pack, the demo map written by tools/mapgen and the interface art drawn by
# tools/demoart are packed into build/demo/data.hvf with the project's own pack tool, and demo/loose
# is copied beside it with the embedded fonts that tools/fontwrap makes. The data scripts of the pack are compiled with Debian's luac5.1 on the way.
# scripts/run.sh starts the client in a copy of that folder.
set(KES_DEMO_DIR ${CMAKE_BINARY_DIR}/demo)
find_program(KES_LUAC NAMES luac5.1 REQUIRED)
file(GLOB_RECURSE kes_demo_pack_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/demo/pack/*)
file(GLOB_RECURSE kes_demo_loose_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/demo/loose/*)

# The files of demo/pack, the demo map that mapgen writes and the art that demoart draws are
# gathered in one folder, then packed.
set(KES_DEMO_STAGE ${CMAKE_BINARY_DIR}/demo-pack)
add_custom_command(OUTPUT ${KES_DEMO_STAGE}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KES_DEMO_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/demo/pack ${KES_DEMO_STAGE}
  COMMAND ${CMAKE_COMMAND} -DLUAC=${KES_LUAC} -DROOT=${KES_DEMO_STAGE}/data/LuaFiles514
    -P ${PROJECT_SOURCE_DIR}/cmake/KesCompileLua.cmake
  COMMAND $<TARGET_FILE:mapgen> demo ${KES_DEMO_STAGE}
  COMMAND $<TARGET_FILE:demoart> ${KES_DEMO_STAGE}/data ${PROJECT_SOURCE_DIR}/tools/demoart/demomessages.tsv
  COMMAND ${CMAKE_COMMAND} -E touch ${KES_DEMO_STAGE}.stamp
  DEPENDS mapgen demoart ${kes_demo_pack_files} ${PROJECT_SOURCE_DIR}/cmake/KesCompileLua.cmake
    ${PROJECT_SOURCE_DIR}/tools/demoart/demomessages.tsv
  COMMENT "Gathering the demo data with the generated demo map and interface art"
  VERBATIM)

add_custom_command(OUTPUT ${KES_DEMO_DIR}/data.hvf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KES_DEMO_DIR}
  COMMAND $<TARGET_FILE:hvftool> create --compress ${KES_DEMO_DIR}/data.hvf ${KES_DEMO_STAGE}
  DEPENDS hvftool ${KES_DEMO_STAGE}.stamp
  COMMENT "Packing the demo data into demo/data.hvf"
  VERBATIM)

# The nine embedded fonts that the Korean service loads at start-up ("System/Font/Rix..._10.eot"),
# wrapped by tools/fontwrap from free faces of the installed Nanum and DejaVu packages (both
# licences allow redistributing them with a program). The root string is the site the client binds
# its embedded fonts to (the context's font site address).
set(KES_FONT_SITE "https://www.kestrune.example")
set(kes_demo_fonts
  RixSquirrel_10 nanum/NanumSquareRoundR.ttf
  RixLoveangel_10 nanum/NanumSquareR.ttf
  RixNHCgogo_10 nanum/NanumSquareB.ttf
  RixDiary_10 nanum/NanumSquareRoundB.ttf
  RixMiniHeart_10 dejavu/DejaVuSans.ttf
  RixFreshman_10 dejavu/DejaVuSans-Bold.ttf
  RixKid_10 dejavu/DejaVuSerif.ttf
  RixMagic_10 dejavu/DejaVuSerif-Bold.ttf
  RixJJangu_10 dejavu/DejaVuSansMono.ttf)
set(kes_demo_font_outputs "")
list(LENGTH kes_demo_fonts kes_font_items)
math(EXPR kes_font_last "${kes_font_items} - 1")
foreach(i RANGE 0 ${kes_font_last} 2)
  math(EXPR j "${i} + 1")
  list(GET kes_demo_fonts ${i} font_name)
  list(GET kes_demo_fonts ${j} face_file)
  get_filename_component(face_name ${face_file} NAME_WE)
  find_file(KES_FACE_${face_name} ${face_file} PATHS /usr/share/fonts/truetype NO_DEFAULT_PATH REQUIRED)
  set(font_out ${KES_DEMO_DIR}/System/Font/${font_name}.eot)
  add_custom_command(OUTPUT ${font_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KES_DEMO_DIR}/System/Font
    COMMAND $<TARGET_FILE:fontwrap> --root ${KES_FONT_SITE} ${KES_FACE_${face_name}} ${font_out}
    DEPENDS fontwrap ${KES_FACE_${face_name}}
    COMMENT "Wrapping ${face_file} as the embedded font ${font_name}.eot"
    VERBATIM)
  list(APPEND kes_demo_font_outputs ${font_out})
endforeach()

# The licence text the agreement window shows ("licence.txt" beside the data), naming the fonts above.
add_custom_command(OUTPUT ${KES_DEMO_DIR}/licence.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KES_DEMO_DIR}
  COMMAND ${CMAKE_COMMAND} -DOUT=${KES_DEMO_DIR}/licence.txt "-DFONTS=${kes_demo_fonts}"
    -P ${PROJECT_SOURCE_DIR}/cmake/KesDemoLicence.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/KesDemoLicence.cmake
  COMMENT "Writing the demo's licence text"
  VERBATIM)

set(kes_demo_outputs ${KES_DEMO_DIR}/data.hvf ${kes_demo_font_outputs} ${KES_DEMO_DIR}/licence.txt)
foreach(file IN LISTS kes_demo_loose_files)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/demo/loose ${file})
  add_custom_command(OUTPUT ${KES_DEMO_DIR}/${relative}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${KES_DEMO_DIR}/${relative}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND kes_demo_outputs ${KES_DEMO_DIR}/${relative})
endforeach()

add_custom_target(demo_data ALL DEPENDS ${kes_demo_outputs})
