// FRAME3D: the space-frame analysis as a program of its own. Started in the working folder
// C:\KVT, it runs the same analysis as the run form and leaves the same files.
#include <cstdio>

#include "analysis/engine_drive.h"
#include "analysis/space_frame.h"

int main(int argc, char** argv) {
  kvt::analysis::configureEngineDrive(argc, argv);
  const kvt::analysis::SpaceRunOutcome outcome = kvt::analysis::runSpaceFrame();
  if (outcome.end == kvt::analysis::SpaceRunEnd::Completed) return 0;
  std::fprintf(stderr, "FRAME3D: %s\n", outcome.message.c_str());
  return outcome.end == kvt::analysis::SpaceRunEnd::Unstable ? 3 : 1;
}
