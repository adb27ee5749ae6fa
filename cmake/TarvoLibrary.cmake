# Every source file in a subsystem folder belongs to that folder's library;
# a new file is part of the build as soon as it exists.
function(tarvo_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# One GoogleTest executable per test folder: plain tests in *_test.cpp,
# window tests in *_gui_test.cpp (they get a QApplication). GUI_LINKS are the
# window libraries only the window tests link.
function(tarvo_tests name)
  cmake_parse_arguments(ARG "" "" "LINKS;GUI_LINKS" ${ARGN})
  file(GLOB plain CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_gui_test.cpp)
  list(REMOVE_ITEM plain ${gui})
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.cpp)
  # The hook glue answers for Tarvo99's boxes; VORPEX1 has boxes and an
  # application of its own.
  if(name STREQUAL "mixfinder")
    set(gui_app mixfinder)
    set(gui_app_define TARVO_FINDER_TESTS)
  else()
    list(APPEND helpers ${PROJECT_SOURCE_DIR}/tests/support/hook_failures.cpp)
    set(gui_app platform_widgets)
    set(gui_app_define)
  endif()
  if(plain)
    add_executable(${name}_tests ${plain} ${helpers} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
    target_link_libraries(${name}_tests PRIVATE ${ARG_LINKS} test_support GTest::gtest GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE TARVO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TARVO_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
    gtest_discover_tests(${name}_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
  endif()
  if(gui)
    add_executable(${name}_gui_tests ${gui} ${helpers} ${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp)
    target_link_libraries(${name}_gui_tests PRIVATE ${ARG_GUI_LINKS} ${ARG_LINKS} ${gui_app} test_support GTest::gtest
      GTest::gmock Qt6::Widgets Qt6::Test)
    target_compile_definitions(${name}_gui_tests PRIVATE ${gui_app_define} TARVO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TARVO_EXAMPLES="${PROJECT_SOURCE_DIR}/examples" TARVO_ARTIFACTS="${PROJECT_BINARY_DIR}/artifacts")
    gtest_discover_tests(${name}_gui_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST)
    # The layout tests once more on a screen of 1024 x 768.
    gtest_discover_tests(${name}_gui_tests TEST_PREFIX "1024x768." TEST_FILTER "*Layout*"
      PROPERTIES ENVIRONMENT "TARVO_TEST_SCREEN=1024x768" DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
