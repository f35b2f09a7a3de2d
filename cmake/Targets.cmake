find_package(PkgConfig REQUIRED)

# An object library of a folder's sources, used through the target NAME. Linking objects, not an archive, keeps the
# types that nothing names but a layout.
function(korvan_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name}-objects OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_link_libraries(${name}-objects PUBLIC ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}-objects $<FILTER:$<TARGET_OBJECTS:${name}-objects>,EXCLUDE,gch$>)

  if(name STREQUAL host)
    # The host's inner loops are optimised in every build, so it has precompiled headers of its own.
    target_compile_options(${name}-objects PRIVATE ${KORVAN_HOST_OPTIONS})
    target_precompile_headers(${name}-objects PRIVATE ${KORVAN_COMMON_HEADERS})
  elseif(name STREQUAL framework)
    target_precompile_headers(${name}-objects PRIVATE ${KORVAN_COMMON_HEADERS})
  elseif(name STREQUAL test-support)
    target_precompile_headers(${name}-objects PRIVATE ${KORVAN_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
  else()
    target_precompile_headers(${name}-objects REUSE_FROM framework-objects)
  endif()
endfunction()
file(CONFIGURE OUTPUT Empty.cpp CONTENT "")

function(korvan_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} layering korvan_flags)
  endif()
endfunction()

# Lets the target's own sources, and no others, use these pkg-config packages.
function(korvan_link_packages target)
  pkg_check_modules(${target} REQUIRED QUIET ${ARGN})
  target_include_directories(${target} SYSTEM PRIVATE ${${target}_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${${target}_LINK_LIBRARIES})
endfunction()

set(KORVAN_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_custom_target(layering ALL COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The programs look for the content where an installation has it.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/korvan)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/share/korvan/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/dev-content ${PROJECT_BINARY_DIR}/share/korvan/dev-content SYMBOLIC)
