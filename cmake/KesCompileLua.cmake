# cmake -DLUAC=<luac5.1> -DROOT=<folder> -P KesCompileLua.cmake
# Compiles every Lua source below ROOT into the ".lub" chunk the client loads first, with the Lua 5.1
# compiler of this machine (its chunks fit the Lua library the client links), and removes the source.
file(GLOB_RECURSE sources "${ROOT}/*.lua")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "\\.lua$" ".lub" chunk "${source}")
  execute_process(COMMAND "${LUAC}" -o "${chunk}" "${source}" RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "luac could not compile ${source}: ${errors}")
  endif()
  file(REMOVE "${source}")
endforeach()
