find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET pangocairo pangofc fontconfig)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Store REQUIRED IMPORTED_TARGET sqlite3 libsodium)
pkg_check_modules(Http REQUIRED IMPORTED_TARGET cpp-httplib openssl)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)

# Every source file below the current folder's `folder` but a program's main.cpp.
function(palisade_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer is an object library whose objects go into every program above it. An archive would drop the
# components, which register themselves and are named only by templates.
function(palisade_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ON;USING;WITHOUT")
    palisade_sources(sources ${name})
    foreach(folder ${layer_WITHOUT})
        list(FILTER sources EXCLUDE REGEX "/${name}/${folder}/")
    endforeach()
    add_library(${name}-objects OBJECT ${sources})
    target_include_directories(${name}-objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}-objects PRIVATE ${layer_ON} ${layer_USING})

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    list(TRANSFORM layer_USING REPLACE ".+" "$<LINK_ONLY:\\0>")
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects> ${layer_ON} ${layer_USING})
endfunction()
