# Turns a file into a C++ source holding its bytes: embed(<input> <output> <symbol>).
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}" "// Made by the build from ${NAME}.\n#include <cstddef>\n\nextern const unsigned char ${SYMBOL}[] = {${bytes}};\nextern const std::size_t ${SYMBOL}Size = sizeof(${SYMBOL});\n")
