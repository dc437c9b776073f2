# Every library comes from a Debian package listed in Tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# ALSA only to quiet its messages, in the copy of the library that SDL loads too.
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 libpng alsa)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc icu-i18n)
pkg_check_modules(Panel REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Http REQUIRED IMPORTED_TARGET libmicrohttpd)
# The tests' own client, and the scripted servers that stand in for a backend.
pkg_check_modules(HttpForTests REQUIRED IMPORTED_TARGET cpp-httplib)

set(ENGINE_LIBRARIES
  PkgConfig::Media PkgConfig::Text PkgConfig::Panel PkgConfig::Xml PkgConfig::Curl
  nlohmann_json::nlohmann_json)
set(BACKEND_LIBRARIES PkgConfig::Crypto PkgConfig::Http nlohmann_json::nlohmann_json)
