# The sources under a folder, without its main.cpp.
function(glob_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(folder [USES public libraries] [HIDES private libraries]) makes the library sl_<folder>
# from src/<folder>, on top of the layer added before it.
function(add_layer folder)
  cmake_parse_arguments(LAYER "" "" "USES;HIDES" ${ARGN})
  glob_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  if(NOT sources)
    add_library(sl_${folder} INTERFACE)
    target_link_libraries(sl_${folder} INTERFACE ${TOP_LAYER})
  else()
    add_library(sl_${folder} STATIC ${sources})
    target_include_directories(sl_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sl_${folder} PUBLIC ${TOP_LAYER} ${LAYER_USES} PRIVATE ${LAYER_HIDES})
  endif()
  set(TOP_LAYER sl_${folder} PARENT_SCOPE)
endfunction()
