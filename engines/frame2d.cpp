// FRAME2D: the plane-frame analysis as a program of its own; the same analysis as the run
// form, leaving the same files in the working folder.
#include "analysis/engine_drive.h"
#include "analysis/plane_frame.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "FRAME2D", "APK12.DOC",
                                   [] { return kvt::analysis::runPlaneFrameAnalysis(); });
}
