// FRAME2D: the plane-frame analysis as a program of its own; the same analysis as the run
// form, leaving the same files in the working folder.
#include <cstdio>

#include "analysis/engine_drive.h"
#include "analysis/plane_frame.h"

int main(int argc, char** argv) {
  kvt::analysis::configureEngineDrive(argc, argv);
  const kvt::analysis::PlaneRunOutcome outcome = kvt::analysis::runPlaneFrameAnalysis();
  switch (outcome.status) {
    case kvt::analysis::PlaneRunOutcome::Completed:
      return 0;
    case kvt::analysis::PlaneRunOutcome::Unstable:
      std::fprintf(stderr, "FRAME2D: %s\n", outcome.message.c_str());
      return 3;
    default:
      std::fprintf(stderr, "FRAME2D: the analysis input is missing or incomplete\n");
      return 1;
  }
}
