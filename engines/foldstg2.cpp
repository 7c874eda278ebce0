// FOLDSTG2: the second stage of the folded plate as a program of its own: the correction steps
// of the run that the first stage recorded, as the run form computes them.
#include "analysis/engine_drive.h"
#include "analysis/folded_plate.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "FOLDSTG2", "FOLDCT.DOC", [] {
    return kvt::analysis::runGeneralFoldedPlate("C:\\KVT\\", kvt::analysis::FoldedStage::Second);
  });
}
