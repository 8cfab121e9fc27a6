find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Devices REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal stb freetype2 harfbuzz libcrypto sqlite3)
find_library(TINYGLTF tinygltf REQUIRED)
find_path(FONT_FOLDER Manrope-Medium.ttf PATH_SUFFIXES share/fonts/truetype/manrope REQUIRED)

# What only the platform layer may see.
add_library(PlatformLibraries INTERFACE)
target_link_libraries(PlatformLibraries INTERFACE PkgConfig::Devices ${TINYGLTF})
target_compile_definitions(PlatformLibraries INTERFACE FERNWAY_FONT_FOLDER="${FONT_FOLDER}")
