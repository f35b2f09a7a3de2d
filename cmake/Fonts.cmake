# Copies the interface's fonts from their packages into the build's content folder.

set(KORVAN_FONT_SOURCES /usr/share/fonts CACHE PATH "Folder in which the fonts are installed")

function(korvan_add_font name source)
  cmake_path(GET source EXTENSION LAST_ONLY extension)
  configure_file(${KORVAN_FONT_SOURCES}/${source} ${CMAKE_BINARY_DIR}/content/Fonts/${name}${extension} COPYONLY)
endfunction()

korvan_add_font(title opentype/bebas-neue/BebasNeue-Bold.otf)
korvan_add_font(text truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf)
korvan_add_font(bold truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf)
