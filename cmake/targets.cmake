# A folder is a target: its sources are found, never listed.

# pip_library(<name> <folder> [PUBLIC <library>...] [PRIVATE <library>...])
# Takes every source under the folder but its main.cpp. Its include path holds nothing but a link to the
# folder, so "engine/scene.h" is found only by those who link the engine.
function(pip_library name folder)
  set(folder ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  add_library(${name} STATIC ${sources})

  cmake_path(GET folder FILENAME prefix)
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${folder} ${includes}/${prefix} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} ${ARGN})
endfunction()

# pip_program(<name> <folder> <library>...) builds the folder's main.cpp.
function(pip_program name folder)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
