# Every dependency is a Debian package (scripts/install-deps.sh).
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(GLEW REQUIRED)
find_package(Freetype REQUIRED)
find_package(assimp CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(OpenAL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI_PC REQUIRED imgui)

# libimgui.a already holds the SDL2 and OpenGL3 back ends. Linking it through
# pkg-config puts libfreetype before the archive and leaves FT_* undefined, so
# it is wrapped in an imported target whose interface orders its own needs.
find_library(IMGUI_STATIC_LIB NAMES libimgui.a imgui REQUIRED)
add_library(rovlet_imgui STATIC IMPORTED GLOBAL)
set_target_properties(rovlet_imgui PROPERTIES
  IMPORTED_LOCATION "${IMGUI_STATIC_LIB}"
  INTERFACE_INCLUDE_DIRECTORIES "${IMGUI_PC_INCLUDE_DIRS}"
  INTERFACE_LINK_LIBRARIES "PkgConfig::STB;SDL2::SDL2;Freetype::Freetype;${CMAKE_DL_LIBS}")

if(TARGET SDL2::SDL2)
  set(ROVLET_SDL SDL2::SDL2)
else()
  set(ROVLET_SDL ${SDL2_LIBRARIES})
endif()
