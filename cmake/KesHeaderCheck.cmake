# Every header of src/ compiles on its own: one translation unit per header that includes just
# that header, built with the normal build (target header_check). A header that leans on what its
# includer happened to include before it fails here instead of in the next file that includes it.
option(KES_HEADER_CHECK "Compile every header of src/ on its own as part of the build" ON)
# Off: the check is left out of the default build and built only as the target header_check, which
# scripts/test.sh builds in the background while the single-process test run leaves cores free.
option(KES_HEADER_CHECK_IN_ALL "Build the header check with the default build" ON)

function(kes_add_header_check root)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.h)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/header_check)
  set(engine_units "")
  set(platform_units "")
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} unit_name)
    set(unit ${out_dir}/${unit_name}.cpp)
    # Written only when missing or different, so a re-run of CMake rebuilds nothing.
    set(text "#include \"${header}\"\n")
    if(EXISTS ${unit})
      file(READ ${unit} old_text)
    else()
      set(old_text "")
    endif()
    if(NOT old_text STREQUAL text)
      file(WRITE ${unit} "${text}")
    endif()
    if(header MATCHES "^platform/")
      list(APPEND platform_units ${unit})
    else()
      list(APPEND engine_units ${unit})
    endif()
  endforeach()

  set(exclude "")
  if(NOT KES_HEADER_CHECK_IN_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  add_library(kes_header_check OBJECT ${exclude} ${engine_units})
  target_link_libraries(kes_header_check PRIVATE kes_options kes_common_deps)
  add_library(kes_header_check_platform OBJECT ${exclude} ${platform_units})
  target_link_libraries(kes_header_check_platform PRIVATE kes_options kes_common_deps kes_platform_deps)
  # Nothing links the check's objects: the fuzzers' coverage counters would be compiled for nothing.
  set_target_properties(kes_header_check kes_header_check_platform PROPERTIES KES_NO_FUZZ_COVERAGE ON)
  # In fresh builds (KES_PCH, clang: CI's) the units share a precompiled standard library, which
  # otherwise takes about half of each unit's time. Each header must still bring in every header of
  # src/ it needs; a missing standard header it names is then found by the everyday build, whose
  # check compiles every unit without it.
  if(KES_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(std_headers <algorithm> <array> <chrono> <cstdint> <cstring> <filesystem> <functional> <map>
        <memory> <optional> <span> <string> <string_view> <thread> <unordered_map> <utility> <vector>)
    target_precompile_headers(kes_header_check PRIVATE ${std_headers})
    target_precompile_headers(kes_header_check_platform PRIVATE ${std_headers})
  endif()
  add_custom_target(header_check)
  add_dependencies(header_check kes_header_check kes_header_check_platform)
endfunction()

if(KES_HEADER_CHECK)
  kes_add_header_check(${PROJECT_SOURCE_DIR}/src)
endif()
