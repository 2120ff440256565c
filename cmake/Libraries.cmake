# varuk-common: what every source may include. varuk-backends: what only the engine's sources may.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
# In single precision, Bullet misplaces contacts on boxes as large as a street.
pkg_check_modules(BACKENDS REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet-float64 openal freetype2 yaml-cpp stb)

add_library(varuk-common INTERFACE)
target_include_directories(varuk-common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(varuk-common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(varuk-common INTERFACE fmt::fmt glm::glm)

add_library(varuk-backends INTERFACE)
target_link_libraries(varuk-backends INTERFACE PkgConfig::BACKENDS nlohmann_json::nlohmann_json CLI11::CLI11
                      Threads::Threads)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(varuk-backends SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd DetourTileCache Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(varuk-backends INTERFACE ${${name}_LIBRARY})
endforeach()
