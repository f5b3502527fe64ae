# The target "resources" fills build/resources from content/. Sets `resource_folder`.

if(PIP_REUSE_RESOURCES)
  set(resource_folder ${PIP_REUSE_RESOURCES})
  file(CREATE_LINK ${resource_folder} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
  add_custom_target(resources)
  return()
endif()

set(resource_folder ${PROJECT_BINARY_DIR}/resources)
set(content ${PROJECT_SOURCE_DIR}/content)
set(stamps ${PROJECT_BINARY_DIR}/stamps)

set(font_folders /usr/share/fonts /usr/local/share/fonts)
find_file(PIP_LATIN_FONT Comfortaa-Bold.ttf REQUIRED
  PATHS ${font_folders} PATH_SUFFIXES truetype/comfortaa comfortaa TTF)
find_file(PIP_CJK_FONT wqy-microhei.ttc REQUIRED
  PATHS ${font_folders} PATH_SUFFIXES truetype/wqy wqy-microhei wenquanyi/wqy-microhei)
find_file(PIP_JAPANESE_FONT MTLmr3m.ttf REQUIRED
  PATHS ${font_folders} PATH_SUFFIXES truetype/motoya-l-maruberi motoya-l-maruberi)
find_program(PIP_FONT_SUBSET pyftsubset REQUIRED)

# pip_resource_step(<name> <comment> FILES <glob>... COMMAND <argument>... DEPENDS <more>...)
# Runs when one of the files changes, comes or goes.
function(pip_resource_step name comment)
  cmake_parse_arguments(step "" "" "FILES;COMMAND;DEPENDS" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${step_FILES})
  file(CONFIGURE OUTPUT ${stamps}/${name}.list CONTENT "@files@" @ONLY)
  add_custom_command(OUTPUT ${stamps}/${name}.done
    COMMAND ${step_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/${name}.done
    DEPENDS ${files} ${stamps}/${name}.list ${step_DEPENDS}
    COMMENT ${comment} VERBATIM)
  target_sources(resources PRIVATE ${stamps}/${name}.done)
endfunction()

add_custom_target(resources ALL)

pip_resource_step(copy "Copying recordings, texts and fonts"
  FILES ${content}/recordings/* ${content}/framework/i18n/Localization/*
  COMMAND ${CMAKE_COMMAND} -DCONTENT=${content} -DRESOURCES=${resource_folder}
    -DLATIN_FONT=${PIP_LATIN_FONT} -DCJK_FONT=${PIP_CJK_FONT} -DJAPANESE_FONT=${PIP_JAPANESE_FONT}
    -DFONT_SUBSET=${PIP_FONT_SUBSET} -P ${CMAKE_CURRENT_LIST_DIR}/copy_resources.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/copy_resources.cmake ${PIP_LATIN_FONT} ${PIP_CJK_FONT} ${PIP_JAPANESE_FONT})

pip_resource_step(pack "Packing drawings"
  FILES ${content}/*.svg ${content}/*.clips
  COMMAND pack ${content} ${resource_folder} ${stamps}/pack.json
  DEPENDS pack)
