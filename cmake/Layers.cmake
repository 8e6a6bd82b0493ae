# The standard headers that nearly every file needs, parsed once for each target.
set(TOVALIN_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector>)

# Makes the library tovalin_<folder> from every source below src/<folder>.
#   USES     the layers and libraries that its headers expose
#   PRIVATE  those that only its sources see
#   HOT      it runs in every frame, so it is optimised in development builds too
function(tovalin_layer folder)
  cmake_parse_arguments(arg "HOT" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    add_library(tovalin_${folder} INTERFACE)
    target_link_libraries(tovalin_${folder} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(tovalin_${folder} STATIC ${sources})
  target_include_directories(tovalin_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tovalin_${folder} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(tovalin_${folder} PRIVATE ${TOVALIN_COMMON_HEADERS})
  if(arg_HOT)
    target_compile_options(tovalin_${folder} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()
