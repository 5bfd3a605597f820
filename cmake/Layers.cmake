# One static library per layer folder. Sources are picked up by glob so that adding a file
# needs no edit here; CONFIGURE_DEPENDS re-globs on every build.
#
# Each layer sees only the folders it may use: its include path is a folder in the build tree
# holding links to exactly those source folders, so an upward include does not compile.
# scripts/check_layers.py checks the same rule against each folder's README (also for the
# platform core/widgets split inside one folder).
set(UTM_WARNINGS -Wall -Wextra)

function(utm_layer_include_dir out name)
  set(dir ${CMAKE_BINARY_DIR}/layer_includes/${name})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# utm_add_layer(target [SOURCE_DIR dir] [NO_RECURSE] SEES folders... DEPS targets...)
function(utm_add_layer target)
  cmake_parse_arguments(L "NO_RECURSE" "SOURCE_DIR" "DEPS;SEES" ${ARGN})
  if(NOT L_SOURCE_DIR)
    set(L_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(L_NO_RECURSE)
    set(glob GLOB)
  else()
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} srcs CONFIGURE_DEPENDS
       ${L_SOURCE_DIR}/*.cpp ${L_SOURCE_DIR}/*.h ${L_SOURCE_DIR}/*.qrc)
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|h|qrc)$")
  utm_layer_include_dir(incdir ${target} ${L_SEES})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${incdir})
    target_link_libraries(${target} PUBLIC ${L_DEPS})
    target_compile_options(${target} PRIVATE ${UTM_WARNINGS})
  else()
    # A layer with no code yet still exists as a target, so that others can link it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${incdir})
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
endfunction()

# Fails the configuration when a target reaches a library it must not link (followed through
# the link interfaces of our own targets).
function(utm_forbid_links target)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    if(libs)
      foreach(lib ${libs})
        foreach(bad ${ARGN})
          if(lib STREQUAL bad)
            message(FATAL_ERROR "${target} links ${bad} (through ${t}); it must stay free of it")
          endif()
        endforeach()
        list(APPEND queue ${lib})
      endforeach()
    endif()
  endwhile()
endfunction()
