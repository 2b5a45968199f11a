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

# The tests run under the language of the environment that configures the
# build (LC_ALL, else LANG), C.UTF-8 where none or plain C is set: ./test.sh
# started on a German desktop (LANG=de_DE.UTF-8) tests what a German office
# runs. Every number the suite writes has to come out the same under both.
if(NOT "$ENV{LC_ALL}" STREQUAL "")
  set(KORVAT_TEST_SPRACHE "$ENV{LC_ALL}")
elseif(NOT "$ENV{LANG}" STREQUAL "")
  set(KORVAT_TEST_SPRACHE "$ENV{LANG}")
endif()
if(NOT KORVAT_TEST_SPRACHE OR KORVAT_TEST_SPRACHE MATCHES "^(C|POSIX)$")
  set(KORVAT_TEST_SPRACHE "C.UTF-8")  # file names with umlauts need UTF-8
endif()

# korvat_tests(<name> LIBS <deps...>)
#   One GoogleTest executable from the folder's tests/*_test.cpp. GUI tests run
#   with the offscreen platform so they need no display. Each test is a CTest
#   of its own, unless KORVAT_TEST_TEILE (a number) says in how many parts each
#   program runs.
function(korvat_tests name)
  cmake_parse_arguments(K "GUI" "DIR" "LIBS" ${ARGN})
  if(NOT K_DIR)
    set(K_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${K_DIR}/*_test.cpp ${K_DIR}/*_fixture.cpp ${K_DIR}/*_fixture.h)
  if(NOT srcs)
    return()
  endif()
  # Test files are compiled in bundles (KORVAT_BUENDEL): each keeps its
  # code in a namespace of its own name, so that a helper of one never meets
  # a helper of the same name in another, not even as an overload that would
  # quietly take a call meant for its own.
  foreach(src IN LISTS srcs)
    if(src MATCHES "_test\\.cpp$")
      get_filename_component(stem ${src} NAME_WE)
      file(STRINGS ${src} offen REGEX "^namespace ${stem} {" LIMIT_COUNT 1)
      if(NOT offen)
        message(FATAL_ERROR "${src}: its code stands in no namespace ${stem} { ... }; "
                            "test files are compiled in bundles, and each keeps its helpers in its own namespace")
      endif()
    endif()
  endforeach()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests KORVAT_TEST ON)
  if(K_GUI)
    set(main korvat_testmain_gui)
  else()
    set(main korvat_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${K_LIBS} ${main} GTest::gtest GTest::gmock)
  # KORVAT_TESTZUGANG: only the tests' and the benchmarks' units name the
  # key into the records (testing/Dokument_Zugang.h).
  target_compile_definitions(${name} PRIVATE KORVAT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KORVAT_TESTZUGANG)
  # What a test checks is compiled as it ships, in the libraries; the test's
  # own code, GoogleTest's assertions unrolled into long functions, needs no
  # more than -O1, which compiles them in two thirds of the time.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>)
  if(KORVAT_TEST_TEILE GREATER 0)
    # A sanitizer build starts a test program in a fifth to two thirds of a
    # second (the sanitizers' set-up over a large program); as one CTest per
    # test that was half of the sanitizer pass's test time. There each
    # program runs in KORVAT_TEST_TEILE parts instead, each part a share of
    # its tests in one process (GoogleTest's sharding), only failures shown.
    foreach(teil RANGE 1 ${KORVAT_TEST_TEILE})
      math(EXPR index "${teil} - 1")
      add_test(NAME ${name}_teil_${teil}_von_${KORVAT_TEST_TEILE} COMMAND ${name})
      set_tests_properties(${name}_teil_${teil}_von_${KORVAT_TEST_TEILE} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${KORVAT_TEST_SPRACHE};GTEST_TOTAL_SHARDS=${KORVAT_TEST_TEILE};GTEST_SHARD_INDEX=${index};GTEST_BRIEF=1")
    endforeach()
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${KORVAT_TEST_SPRACHE}"
      DISCOVERY_TIMEOUT 60)
  endif()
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

# The targets that target links, directly or through others.
function(korvat_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND libs ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND libs ${iface})
    endif()
    foreach(l IN LISTS libs)
      if(l MATCHES "^\\$<LINK_ONLY:(.+)>$")
        set(l ${CMAKE_MATCH_1})
      endif()
      if(l MATCHES "\\$<" OR l STREQUAL "")
        continue()
      endif()
      list(APPEND todo ${l})
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

function(korvat_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    korvat_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# korvat_headless_check(GUI <targets...> GUI_FOLDERS <folders...>
#                       WIDGET_FREE <targets...>)
#   Every library and program of the project is headless unless it is a GUI
#   target: one whose sources all lie in a widgets/ folder, one named under
#   GUI, or one of the GUI_FOLDERS that is not named under WIDGET_FREE. Tests
#   are left aside. Writes what tools/check-headless.sh checks: the link
#   closure of every headless target, one line each ("target: item;item;..."),
#   in headless_links.txt; the headless programs' and shared libraries' files
#   in headless_programs.txt; the headless targets' sources in
#   headless_sources.txt; the headers of Qt Widgets and Qt Print Support in
#   headless_widget_headers.txt. For every library and program, tests
#   included: its link closure in all_links.txt, its sources in
#   all_sources.txt ("target source"), and in header_owners.txt the targets
#   that compile what a header of the project declares ("header target": the
#   source of the same name beside it; a header without one needs no link).
#   Call it at the end of the top-level list file, when every target is known.
function(korvat_headless_check)
  cmake_parse_arguments(K "" "" "GUI;GUI_FOLDERS;WIDGET_FREE" ${ARGN})
  foreach(t IN LISTS K_GUI K_WIDGET_FREE)
    if(NOT TARGET ${t})
      message(FATAL_ERROR "korvat_headless_check: no target ${t}")
    endif()
  endforeach()
  korvat_targets_below(${PROJECT_SOURCE_DIR} all)
  set(headless_links "")
  set(programs "")
  set(headless_sources "")
  set(all_links "")
  set(all_sources "")
  set(owners "")
  foreach(t IN LISTS all)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(srcs ${t} SOURCES)
    set(files "")
    set(in_widgets TRUE)
    foreach(f IN LISTS srcs)
      if(f MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE f)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
      if(rel MATCHES "^\\.\\.")
        continue()
      endif()
      list(APPEND files ${f})
      string(APPEND all_sources "${t} ${rel}\n")
      if(rel MATCHES "^(.*)\\.cpp$")
        set(header ${CMAKE_MATCH_1}.h)
        if(EXISTS ${PROJECT_SOURCE_DIR}/${header})
          string(APPEND owners "${header} ${t}\n")
        endif()
      endif()
      if(NOT rel MATCHES "(^|/)widgets/")
        set(in_widgets FALSE)
      endif()
    endforeach()
    korvat_link_closure(${t} closure)
    string(APPEND all_links "${t}: ${closure}\n")

    get_target_property(test ${t} KORVAT_TEST)
    if(test OR t IN_LIST K_GUI OR (files AND in_widgets))
      continue()
    endif()
    if(NOT t IN_LIST K_WIDGET_FREE)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
      set(gui FALSE)
      foreach(g IN LISTS K_GUI_FOLDERS)
        if(rel STREQUAL g OR rel MATCHES "^${g}/")
          set(gui TRUE)
        endif()
      endforeach()
      if(gui)
        continue()
      endif()
    endif()
    string(APPEND headless_links "${t}: ${closure}\n")
    if(type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      string(APPEND programs "$<TARGET_FILE:${t}>\n")
    endif()
    list(APPEND headless_sources ${files})
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/headless_links.txt "${headless_links}")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/headless_programs.txt CONTENT "${programs}")
  list(REMOVE_DUPLICATES headless_sources)
  list(JOIN headless_sources "\n" headless_sources)
  file(WRITE ${CMAKE_BINARY_DIR}/headless_sources.txt "${headless_sources}\n")
  file(WRITE ${CMAKE_BINARY_DIR}/all_links.txt "${all_links}")
  file(WRITE ${CMAKE_BINARY_DIR}/all_sources.txt "${all_sources}")
  file(WRITE ${CMAKE_BINARY_DIR}/header_owners.txt "${owners}")
  set(headers "")
  foreach(module Widgets PrintSupport)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(d IN LISTS dirs)
      if(d MATCHES "Qt${module}$" AND IS_DIRECTORY ${d})
        file(GLOB names RELATIVE ${d} ${d}/Q*)
        list(APPEND headers Qt${module} ${names})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  list(JOIN headers "\n" headers)
  file(WRITE ${CMAKE_BINARY_DIR}/headless_widget_headers.txt "${headers}\n")
endfunction()
