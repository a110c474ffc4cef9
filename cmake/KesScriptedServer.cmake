# The scripted game server of tests/support: the tests talk to it on 127.0.0.1, and the demo's
# login server (tools/loginserver) plays the login script with it. It needs no test framework, so it
# is built whether the tests are or not.
add_library(kes_scripted_server STATIC ${PROJECT_SOURCE_DIR}/tests/support/scripted_server.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/login_script.cpp ${PROJECT_SOURCE_DIR}/tests/support/game_packets.cpp)
target_link_libraries(kes_scripted_server PUBLIC kestrune_lib)
target_include_directories(kes_scripted_server PUBLIC ${PROJECT_SOURCE_DIR}/tests)
