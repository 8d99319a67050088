# The programs' version for --version: the project's, and, when built from a git checkout of this
# tree, git's description of the commit, written at every build (the file changes only when the
# description does, so nothing is recompiled otherwise).
set(MARBLIX_VERSION_DIR ${CMAKE_BINARY_DIR}/generated/version)
add_custom_target(marblix_version_header
  COMMAND ${CMAKE_COMMAND} -DOUT=${MARBLIX_VERSION_DIR}/marblix_version.hpp -DVERSION=${PROJECT_VERSION}
          -DSRC=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/write_version.cmake
  BYPRODUCTS ${MARBLIX_VERSION_DIR}/marblix_version.hpp
  COMMENT "Reading the version")
add_library(marblix_version INTERFACE)
target_include_directories(marblix_version INTERFACE ${MARBLIX_VERSION_DIR})
add_dependencies(marblix_version marblix_version_header)
