# The font is not part of the source tree: it is taken from the system and put beside the programs.
find_file(PAPERMINT_FONT Mplus2-ExtraBold.otf
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/mplus OTF mplus
          DOC "Mplus2-ExtraBold.otf, from the package fonts-mplus"
          REQUIRED)
configure_file(${PAPERMINT_FONT} ${CMAKE_BINARY_DIR}/fonts/Mplus2-ExtraBold.otf COPYONLY)
