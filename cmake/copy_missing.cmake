# Gives a program folder the starter files it lacks. A file that is there already, the user's own
# or a changed copy, is never replaced: each file is copied beside its place and renamed into it
# only while the name is still free.
#   cmake -DSOURCE=<folder> -DFOLDER=<program folder> -DENTRIES=<path;...> -P copy_missing.cmake
# Each entry is a path under SOURCE that lands in FOLDER under its last name; an entry that is a
# folder is filled the same way, file by file.
cmake_minimum_required(VERSION 3.25)

function(copy_if_missing from to)
  if(EXISTS "${to}")
    return()
  endif()
  get_filename_component(folder "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  string(RANDOM LENGTH 8 tag)
  set(partial "${to}.partial-${tag}")
  file(COPY_FILE "${from}" "${partial}")
  # Where the rename links the new name instead of moving the old one, the old one goes here; it
  # also goes when the name was taken meanwhile.
  file(RENAME "${partial}" "${to}" NO_REPLACE RESULT ignored)
  file(REMOVE "${partial}")
endfunction()

get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
foreach(entry IN LISTS ENTRIES)
  get_filename_component(name "${entry}" NAME)
  if(IS_DIRECTORY "${SOURCE}/${entry}")
    file(GLOB_RECURSE files RELATIVE "${SOURCE}/${entry}" "${SOURCE}/${entry}/*")
    foreach(file IN LISTS files)
      copy_if_missing("${SOURCE}/${entry}/${file}" "${FOLDER}/${name}/${file}")
    endforeach()
  else()
    copy_if_missing("${SOURCE}/${entry}" "${FOLDER}/${name}")
  endif()
endforeach()
