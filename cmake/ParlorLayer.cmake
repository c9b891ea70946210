# parlor_layer_include(out dir): a folder whose only entry links to `dir`, so that an include
# path set to it exposes that one folder of the tree.
function(parlor_layer_include out dir)
  set(inc ${CMAKE_BINARY_DIR}/layers/${dir})
  get_filename_component(parent ${inc}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${inc}/${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${inc}/${dir} SYMBOLIC)
  endif()
  set(${out} ${inc} PARENT_SCOPE)
endfunction()

# parlor_layer(target dir [EXCLUDE files...] [EXCLUDE_DIRS dirs...] PUBLIC_LIBS libs...)
# One static library per layer directory, sources found by glob; EXCLUDE_DIRS leaves out
# sub-folders built as libraries of their own.
# A layer's include path exposes only its own folder (through a directory holding a link to
# it); the layers below come with the libraries it links, so an upward include does not build.
function(parlor_layer target dir)
  cmake_parse_arguments(L "" "" "EXCLUDE;EXCLUDE_DIRS;PUBLIC_LIBS" ${ARGN})
  parlor_layer_include(inc ${dir})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${dir}/${ex})
  endforeach()
  foreach(ex IN LISTS L_EXCLUDE_DIRS)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${ex}/")
  endforeach()
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${inc})
    target_link_libraries(${target} INTERFACE ${L_PUBLIC_LIBS})
  else()
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${inc})
    target_link_libraries(${target} PUBLIC ${L_PUBLIC_LIBS})
  endif()
endfunction()

# No game includes another game; only the dice-race family code is shared between them.
function(parlor_check_game_includes)
  add_custom_target(check_game_includes ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckGameIncludes.cmake
    COMMENT "Checking that no game includes another game"
    VERBATIM)
endfunction()

# parlor_tests(target dir [TIMEOUT seconds] LIBS libs...): one GoogleTest executable per tests/
# directory, linked only to the libraries given (the layer it tests and the test kit it uses), so
# an edit in a higher layer does not relink it. A unit test that hangs fails after 60 s; the
# binaries that play whole sessions or matches in real time pass a longer TIMEOUT.
function(parlor_tests target dir)
  cmake_parse_arguments(T "" "TIMEOUT" "LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs} $<TARGET_OBJECTS:parlor_testenv>)
  # Tests mirror the whole tree, so they name every header from the repository root.
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # NO_PRETTY_VALUES: a parametrised test is listed by its generated name, not by a dump of its parameter's bytes.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
