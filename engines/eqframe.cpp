// EQFRAME: the flat slab by the equivalent frame as a program of its own; the same run as the
// run form, leaving the same files in the working folder.
#include "analysis/engine_drive.h"
#include "design/core/slabs/flat_slab_punching.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "EQFRAME", "FLAT.DOC",
                                   [] { return kvt::design::runEquivalentFrame(); });
}
