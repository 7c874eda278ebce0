// FOLDSTG2: the second stage of the folded plates as a program of its own: the correction steps
// of the run (general or northlight) whose first stage T1.CVL records, as the run forms compute
// them.
#include "analysis/engine_drive.h"
#include "analysis/folded_plate.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "FOLDSTG2", "FOLDCT.DOC",
                                   [] { return kvt::analysis::runFoldedPlateSecondStage(); });
}
