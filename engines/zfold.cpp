// ZFOLD: the first stage of the northlight folded plate as a program of its own: the plate
// table, the sun-shades and the load case, as the run form computes them.
#include "analysis/engine_drive.h"
#include "analysis/folded_plate.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "ZFOLD", "FOLDCT.DOC", [] {
    return kvt::analysis::runNorthlightFoldedPlate("C:\\KVT\\", kvt::analysis::FoldedStage::First);
  });
}
