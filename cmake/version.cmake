# The programs' version for --version: the project's, and, when built from a git checkout of this
# tree, git's description of the commit, written at every build (the file changes only when the
# description does, so nothing is recompiled otherwise).
# MARBLIX_TOP: the tree's top folder (the service's container build includes this from deeper down).
if(NOT MARBLIX_TOP)
  set(MARBLIX_TOP ${CMAKE_SOURCE_DIR})
endif()
set(MARBLIX_VERSION_DIR ${CMAKE_BINARY_DIR}/generated/version)
add_custom_target(marblix_version_header
  COMMAND ${CMAKE_COMMAND} -DOUT=${MARBLIX_VERSION_DIR}/marblix_version.hpp -DVERSION=${PROJECT_VERSION}
          -DSRC=${MARBLIX_TOP} -P ${MARBLIX_TOP}/cmake/write_version.cmake
  BYPRODUCTS ${MARBLIX_VERSION_DIR}/marblix_version.hpp
  COMMENT "Reading the version")
add_library(marblix_version INTERFACE)
target_include_directories(marblix_version INTERFACE ${MARBLIX_VERSION_DIR})
add_dependencies(marblix_version marblix_version_header)
