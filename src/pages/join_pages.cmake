# Joins the page description files of DIR into one C++ source OUTPUT holding their text, each
# file headed by a "#file NAME" line so that messages can name it.
set(joined "")
file(GLOB files "${DIR}/*.page")
list(SORT files)
foreach(f ${files})
  get_filename_component(name "${f}" NAME)
  file(READ "${f}" text)
  string(APPEND joined "#file ${name}\n${text}\n")
endforeach()
file(WRITE "${OUTPUT}.txt" "${joined}")
file(READ "${OUTPUT}.txt" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}" "// Made by the build from the page descriptions.\n#include <cstddef>\n\nextern const unsigned char kPageTexts[] = {${bytes}};\nextern const std::size_t kPageTextsSize = sizeof(kPageTexts);\n")
