// PREP2DF: prepares the plane-frame analysis input from the frame the editor saved.
#include <cstdio>

#include "analysis/engine_drive.h"
#include "analysis/frame_input.h"

int main(int argc, char** argv) {
  kvt::analysis::configureEngineDrive(argc, argv);
  const kvt::analysis::FrameInputOutcome outcome = kvt::analysis::prepareFrameInput();
  if (outcome.prepared) return 0;
  std::fprintf(stderr, "PREP2DF: %s\n", outcome.message.c_str());
  return 1;
}
