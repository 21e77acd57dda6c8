file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# A precompiled header for other targets to reuse: the heavy headers that nearly every file ends up including,
# and the given HEADERS of the libraries that it USES.
function(add_precompiled_header name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json ${arg_USES})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp> ${arg_HEADERS})
endfunction()

# Lets the users of a target include the given folders of the current directory, and no other: each target
# has an include root of its own, made of links. An include across the layers therefore does not compile.
function(expose_folders target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Sets `result` to the sources in FOLDERS that do not match the expression EXCEPT.
function(find_sources result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS")
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer: the sources in FOLDERS, the layers it USES (which its own users see too) and the libraries that it
# HIDES from them.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT;PRECOMPILED" "FOLDERS;USES;HIDES")
  find_sources(sources FOLDERS ${arg_FOLDERS} EXCEPT "${arg_EXCEPT}")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  expose_folders(${name} ${arg_FOLDERS})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
  if(NOT arg_PRECOMPILED)
    set(arg_PRECOMPILED common_headers)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# Links a program against layers, keeping every object of those that register things by themselves.
function(link_layers program)
  target_link_libraries(${program} PRIVATE ${ARGN})
  set_target_properties(${program} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,game")
endfunction()
