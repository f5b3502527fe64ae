# Script: brings the resources that are used as they stand from CONTENT into RESOURCES, with the fonts, and
# removes those whose source has gone. Images/ and Drawings/ belong to tools/pack.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE stale RELATIVE ${RESOURCES} ${RESOURCES}/*)
list(FILTER stale EXCLUDE REGEX "^(Images|Drawings)/")

macro(bring source path)
  cmake_path(GET ${path} PARENT_PATH folder)
  file(MAKE_DIRECTORY ${RESOURCES}/${folder})
  file(COPY_FILE ${source} ${RESOURCES}/${${path}} ONLY_IF_DIFFERENT)
  list(APPEND wanted ${${path}})
endmacro()

macro(bring_all root pattern)
  file(GLOB_RECURSE files RELATIVE ${root} ${root}/${pattern})
  foreach(file IN LISTS files)
    bring(${root}/${file} file)
  endforeach()
endmacro()

bring_all(${CONTENT}/recordings *)
bring_all(${CONTENT}/framework/i18n Localization/*)
foreach(font ${LATIN_FONT} ${CJK_FONT})
  cmake_path(GET font FILENAME name)
  set(file Fonts/${name})
  bring(${font} file)
endforeach()

# The Japanese font keeps only what the Japanese texts use: the whole font is a hundred times larger.
set(japanese Fonts/japanese.ttf)
execute_process(COMMAND ${FONT_SUBSET} ${JAPANESE_FONT} --output-file=${RESOURCES}/${japanese}
  --text-file=${CONTENT}/framework/i18n/Localization/ja/popupsLocalizable-ja.txt --text=0123456789+-=?
  --drop-tables+=mort
  COMMAND_ERROR_IS_FATAL ANY)
list(APPEND wanted ${japanese})

list(REMOVE_ITEM stale ${wanted})
foreach(file IN LISTS stale)
  file(REMOVE ${RESOURCES}/${file})
endforeach()
