# A folder is a target: its sources are found, never listed.

# pip_library(<name> <folder> [AS <path>] [PUBLIC <library>...] [PRIVATE <library>...])
# Takes every source under the folder but its main.cpp. Its include path holds nothing but a link to the
# folder, named for the folder or else for the path given, so "engine/scene.h" is found only by those who link
# the engine, and "worlds/sea/sea_scene.h" only by those who link the sea.
function(pip_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 option "" AS "")
  set(folder ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  add_library(${name} STATIC ${sources})

  set(prefix ${option_AS})
  if(NOT prefix)
    cmake_path(GET folder FILENAME prefix)
  endif()
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET prefix PARENT_PATH above)
  file(MAKE_DIRECTORY ${includes}/${above})
  file(CREATE_LINK ${folder} ${includes}/${prefix} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} ${option_UNPARSED_ARGUMENTS})
endfunction()

# pip_program(<name> <folder> <library>...) builds the folder's main.cpp.
function(pip_program name folder)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
