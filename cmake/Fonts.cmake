# Copies the typefaces that Assets/Fonts.json names from Debian's packages, each with its licence.
set(SYSTEM_FONT_DIR "/usr/share/fonts/truetype" CACHE PATH "Where the font packages are installed")
file(MAKE_DIRECTORY "${CONTENT_DIR}/Fonts/Licences")

function(tidelorn_font package)
  foreach(font IN LISTS ARGN)
    if(NOT EXISTS "${SYSTEM_FONT_DIR}/${font}")
      message(FATAL_ERROR "The font ${font} is missing: install the package ${package}.")
    endif()
    configure_file("${SYSTEM_FONT_DIR}/${font}" "${CONTENT_DIR}/Fonts/" COPYONLY)
  endforeach()
  configure_file("/usr/share/doc/${package}/copyright" "${CONTENT_DIR}/Fonts/Licences/${package}.txt" COPYONLY)
endfunction()

tidelorn_font(fonts-quicksand quicksand/Quicksand-Medium.ttf quicksand/Quicksand-Bold.ttf)
tidelorn_font(fonts-motoya-l-maruberi motoya-l-maruberi/MTLmr3m.ttf)
tidelorn_font(fonts-nanum nanum/NanumSquareRoundB.ttf)
tidelorn_font(fonts-dejavu-core dejavu/DejaVuSans.ttf)
# The Japanese typeface's notice only points to its licence.
configure_file(/usr/share/common-licenses/Apache-2.0 "${CONTENT_DIR}/Fonts/Licences/Apache-2.0.txt" COPYONLY)
