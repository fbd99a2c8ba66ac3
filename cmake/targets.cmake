add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlaps that do not exist in optimised std::string concatenation.
  add_compile_options(-Wno-restrict)
  # In a batch, every source counts as a header, and this warning is meant for real ones.
  add_compile_options(-Wno-subobject-linkage)
endif()

if(PAPERMINT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Sources are compiled a dozen at a time: most of the work on one file is on templates that all of
# them share. So names in unnamed namespaces must not repeat within one namespace of a target.
option(CMAKE_UNITY_BUILD "Compile sources in batches" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12 CACHE STRING "Sources in a batch")
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

function(papermint_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# One library per layer: a call against the direction of the layers does not link.
function(papermint_layer folder)
  papermint_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # That belongs to a program, not a library.
  list(FILTER sources EXCLUDE REGEX "/game/play_time/")  # That is built with the framework.
  add_library(papermint_${folder} STATIC ${sources})
  target_include_directories(papermint_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(papermint_${folder} ${ARGN})
endfunction()

# One test program per folder of tests/, linked with the layers that it may use.
function(papermint_tests folder)
  papermint_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} papermint_test_support GTest::gmock_main)
  # The tests' own code need not be fast, and optimising it would double the build's time.
  target_compile_options(${folder}_tests PRIVATE -O0)
  # Every parameterised case is named for what it stands for, so a test's name is gtest's own,
  # without the printed parameter that it would otherwise take in place of the case's number.
  gtest_discover_tests(${folder}_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60)
endfunction()
