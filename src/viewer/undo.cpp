#include "viewer/undo.h"

namespace kvt {

clsUndo::clsUndo() = default;
clsUndo::~clsUndo() = default;

}  // namespace kvt
