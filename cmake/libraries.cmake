# Other people's libraries, all from packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 libunibreak tinygltf)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET openal libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libcurl libcrypto zlib)
pkg_check_modules(Archives REQUIRED IMPORTED_TARGET libzip zlib libcrypto)
pkg_check_modules(MariaDB REQUIRED IMPORTED_TARGET libmariadb)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

set(LEGIONS_ENGINE_LIBRARIES PkgConfig::Drawing PkgConfig::Media PkgConfig::Xml Recast Detour DetourCrowd)
