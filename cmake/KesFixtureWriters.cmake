# The file writers of tests/support (formats written field by field): the tests build their
# fixtures with them, the tools the demo map and the fuzz seeds, the benchmarks their inputs. They
# need no test framework, so they are built whether the tests are or not.
file(GLOB kes_writer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*_writers.cpp)
add_library(kes_fixture_writers STATIC ${kes_writer_sources})
kes_unity_target(kes_fixture_writers)
target_link_libraries(kes_fixture_writers PUBLIC kestrune_lib)
target_include_directories(kes_fixture_writers PUBLIC ${PROJECT_SOURCE_DIR}/tests)
# No fuzz target links the writers: their code needs none of the fuzzers' coverage counters.
set_target_properties(kes_fixture_writers PROPERTIES KES_NO_FUZZ_COVERAGE ON)
