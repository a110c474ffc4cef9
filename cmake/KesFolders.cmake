# Compile settings shared by every target of the project.
add_library(kes_options INTERFACE)
target_compile_options(kes_options INTERFACE -Wall -Wextra $<$<BOOL:${KES_WERROR}>:-Werror>)
target_include_directories(kes_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(KES_FUZZ)
  # The coverage counters only the fuzz targets read: a target that sets KES_NO_FUZZ_COVERAGE goes
  # without them (a -fno-sanitize of its own would come before these options and lose). The pixel
  # loops that tests/fuzz/coverage_ignore.txt names go without them too. The compiler cache does not
  # read that file, and a define naming its hash would not do (the cache leaves defines out of its
  # key when it hashes the preprocessed file): the compiler reads a copy whose name holds the hash,
  # so that a change to the list changes the command line and compiles anew.
  set(kes_fuzz_ignore_source ${PROJECT_SOURCE_DIR}/tests/fuzz/coverage_ignore.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kes_fuzz_ignore_source})
  file(MD5 ${kes_fuzz_ignore_source} kes_fuzz_ignore_hash)
  set(kes_fuzz_ignore ${PROJECT_BINARY_DIR}/fuzz_coverage_ignore_${kes_fuzz_ignore_hash}.txt)
  configure_file(${kes_fuzz_ignore_source} ${kes_fuzz_ignore} COPYONLY)
  target_compile_options(kes_options INTERFACE
    $<$<NOT:$<BOOL:$<TARGET_PROPERTY:KES_NO_FUZZ_COVERAGE>>>:-fsanitize=fuzzer-no-link>
    $<$<NOT:$<BOOL:$<TARGET_PROPERTY:KES_NO_FUZZ_COVERAGE>>>:-fsanitize-coverage-ignorelist=${kes_fuzz_ignore}>
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(kes_options INTERFACE -fsanitize=address,undefined)
elseif(KES_TSAN)
  target_compile_options(kes_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(kes_options INTERFACE -fsanitize=thread)
elseif(KES_SANITIZE)
  target_compile_options(kes_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(kes_options INTERFACE -fsanitize=address,undefined)
endif()

# kes_unity_target(<target>): batches the target's files when KES_UNITY_BUILD is on. Files of one
# batch share a translation unit, so their file-local names (anonymous namespaces, static helpers)
# must differ: a clash shows as a redefinition in the unity build only.
function(kes_unity_target target)
  if(KES_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KES_UNITY_BATCH_SIZE})
  endif()
endfunction()

# Files compiled on their own in the unity build: the X11 headers of the display query and of the
# window service's wait define macros (None, Status, Bool) that would reach the files batched after
# them.
set(KES_UNITY_ALONE platform/display.cpp platform/x11wait.cpp)

# kes_add_source_folders(<root> <out-var>)
# Makes one object library per folder under <root> that holds .cpp files and returns their target
# names. `app/main.cpp`, the executable's only source, and the folders of the modules (each a shared
# object of its own, see src/CMakeLists.txt) are left out. New folders and files are picked
# up when CMake re-runs, which the build does by itself when the glob finds another file: a folder
# the map of src/README.md lists before its first file (effects/particles, effects/primitives)
# gets its library with that file.
function(kes_add_source_folders root out_var)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
  set(folders "")
  foreach(src IN LISTS sources)
    if(src STREQUAL "app/main.cpp" OR src MATCHES "^platform/(mpeg|mixer|http|zip)module/")
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    list(APPEND folders ${dir})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  set(targets "")
  foreach(dir IN LISTS folders)
    string(REPLACE "/" "_" name ${dir})
    file(GLOB files CONFIGURE_DEPENDS ${root}/${dir}/*.cpp)
    list(REMOVE_ITEM files ${root}/app/main.cpp)
    add_library(kes_${name} OBJECT ${files})
    kes_unity_target(kes_${name})
    target_link_libraries(kes_${name} PUBLIC kes_options kes_common_deps)
    if(dir STREQUAL "platform" OR dir MATCHES "^platform/")
      target_link_libraries(kes_${name} PRIVATE kes_platform_deps)
    endif()
    list(APPEND targets kes_${name})
  endforeach()
  foreach(alone IN LISTS KES_UNITY_ALONE)
    set_source_files_properties(${root}/${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()
