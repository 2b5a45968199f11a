# korvat_library(<target> [WIDGETS] [SHARED] LIBS <deps...>)
#   One library per folder. Sources are the folder's *.cpp files (not its
#   tests/ or widgets/ subfolders). Headers are included as "<folder>/<file>.h"
#   from the source root.
function(korvat_library target)
  cmake_parse_arguments(K "SHARED;INTERFACE" "" "LIBS;SOURCES" ${ARGN})
  if(K_SOURCES)
    set(srcs ${K_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(K_SHARED)
    add_library(${target} SHARED ${srcs})
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  else()
    add_library(${target} STATIC ${srcs})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${K_LIBS})
endfunction()

# korvat_tests(<name> LIBS <deps...>)
#   One GoogleTest executable from the folder's tests/*_test.cpp. GUI tests run
#   with the offscreen platform so they need no display.
function(korvat_tests name)
  cmake_parse_arguments(K "GUI" "DIR" "LIBS" ${ARGN})
  if(NOT K_DIR)
    set(K_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${K_DIR}/*_test.cpp ${K_DIR}/*_fixture.cpp ${K_DIR}/*_fixture.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(K_GUI)
    set(main korvat_testmain_gui)
  else()
    set(main korvat_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${K_LIBS} ${main} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE KORVAT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()

# korvat_control_library(<Library> CLASS <class target> SOURCES <class sources...>
#                        ENTRY <entry file> LIBS <deps...>)
#   One control library: the class as a static library <class target> (hidden
#   visibility, linked directly by tests and by the program's windows), and the
#   shared library <Library>.so (no "lib" prefix, hidden visibility) that adds
#   the entry file, which exports the four entry points (hosting/Control_Entry.h).
#   Paths are relative to the calling folder.
function(korvat_control_library library)
  cmake_parse_arguments(K "" "CLASS;ENTRY" "SOURCES;LIBS" ${ARGN})
  if(NOT K_CLASS OR NOT K_ENTRY OR NOT K_SOURCES)
    message(FATAL_ERROR "korvat_control_library(${library}): CLASS, SOURCES and ENTRY are required")
  endif()
  list(TRANSFORM K_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${K_CLASS} STATIC ${K_SOURCES})
  set_target_properties(${K_CLASS} PROPERTIES POSITION_INDEPENDENT_CODE ON
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${K_CLASS} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${K_CLASS} PUBLIC ${K_LIBS})
  add_library(${library} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/${K_ENTRY})
  set_target_properties(${library} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${library} PRIVATE ${K_CLASS})
endfunction()
