# Writes the demo's licence text (OUT), which the agreement window shows: what the demo's own files
# may be used for, then one line for every embedded font the build wraps (FONTS: pairs of the font's
# name and the face file it is made from), with the licence of the face's package, so that the text
# names what the folder really holds. CR LF line ends, like the other text files of the data.
#   cmake -DOUT=... -DFONTS="name;face;name;face..." -P KesDemoLicence.cmake
# A script has no project's policies: without this one, list() drops the empty lines between parts.
cmake_policy(SET CMP0007 NEW)
set(lines
  "Kestrune Online demo data"
  ""
  "The files of this folder were made for the demo client and may be used freely."
  "They hold no game data of any other game."
  ""
  "The embedded fonts of System/Font are wrapped by the build from free faces:")
list(LENGTH FONTS count)
if(count EQUAL 0)
  message(FATAL_ERROR "KesDemoLicence: no fonts named")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET FONTS ${i} font)
  list(GET FONTS ${j} face)
  get_filename_component(face_name ${face} NAME)
  if(face MATCHES "nanum/")
    set(licence "Nanum fonts, SIL Open Font License 1.1")
  elseif(face MATCHES "dejavu/")
    set(licence "DejaVu fonts, Bitstream Vera Fonts licence")
  else()
    message(FATAL_ERROR "KesDemoLicence: no licence known for ${face}")
  endif()
  list(APPEND lines "  ${font}.eot: ${face_name} (${licence})")
endforeach()
list(APPEND lines "" "Closing this window with the agree button accepts these terms.")
list(JOIN lines "\r\n" text)
file(WRITE ${OUT} "${text}\r\n")
