add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlaps that do not exist in optimised std::string concatenation.
  add_compile_options(-Wno-restrict)
endif()

if(PAPERMINT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Parsing these takes longer than compiling a typical source file of ours.
set(PAPERMINT_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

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
  target_precompile_headers(papermint_${folder} PRIVATE ${PAPERMINT_COMMON_HEADERS})
endfunction()

# One test program per folder of tests/, linked with the layers that it may use.
function(papermint_tests folder)
  papermint_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} papermint_test_support GTest::gmock_main)
  target_precompile_headers(${folder}_tests PRIVATE ${PAPERMINT_COMMON_HEADERS} <gmock/gmock.h>)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
