# Other people's libraries, all from packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 libunibreak tinygltf)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal)
# The film libraries are opened when the first film is read, not linked: with their codecs they are over a hundred
# libraries, whose loading would slow down every start of every program.
pkg_check_modules(Films REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
add_library(FilmHeaders INTERFACE)
target_include_directories(FilmHeaders INTERFACE $<TARGET_PROPERTY:PkgConfig::Films,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(FilmHeaders INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libcurl libcrypto zlib)
pkg_check_modules(Archives REQUIRED IMPORTED_TARGET libzip zlib libcrypto)
pkg_check_modules(MariaDB REQUIRED IMPORTED_TARGET libmariadb)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

set(LEGIONS_ENGINE_LIBRARIES PkgConfig::Drawing PkgConfig::Sound FilmHeaders PkgConfig::Xml Recast Detour DetourCrowd)
