// FOLDPLT: the first stage of the general folded plate as a program of its own: the plate table
// and the pass pair with the loads, as the run form computes them.
#include "analysis/engine_drive.h"
#include "analysis/folded_plate.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "FOLDPLT", "FOLDCT.DOC", [] {
    return kvt::analysis::runGeneralFoldedPlate("C:\\KVT\\", kvt::analysis::FoldedStage::First);
  });
}
