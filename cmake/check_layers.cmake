# Fails when a game folder includes a folder that sits above it: the game's folders depend in one
# direction only. Run by CTest as "layering"; SRC is the source folder.
set(rules
  "presentation:board/"
  "presentation:screens/"
  "presentation:content/"
  "ui:board/"
  "ui:screens/"
  "ui:presentation/"
  "board:screens/"
  "board:content/")
set(found "")
foreach(rule ${rules})
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 target)
  file(GLOB_RECURSE files "${SRC}/src/${folder}/*.cpp" "${SRC}/src/${folder}/*.hpp")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^#include \"${target}")
    foreach(line ${lines})
      file(RELATIVE_PATH rel "${SRC}" "${f}")
      string(APPEND found "  ${rel}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes against the layering:\n${found}")
endif()
