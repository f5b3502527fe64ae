# A folder is a target: its sources are found, never listed.

# pip_library(<name> <folder> [PUBLIC <library>...] [PRIVATE <library>...])
# Takes every source under the folder but its main.cpp. Its include path holds nothing but a link to the
# folder, so "engine/scene.h" is found only by those who link the engine.
function(pip_library name folder)
  set(folder ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})

  cmake_path(GET folder FILENAME prefix)
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${folder} ${includes}/${prefix} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${includes})
  if(ARGN)
    target_link_libraries(${name} ${ARGN})
  endif()
endfunction()

# pip_program(<name> <folder> <library>...) builds the folder's main.cpp.
function(pip_program name folder)
  file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
