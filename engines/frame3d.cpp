// FRAME3D: the space-frame analysis as a program of its own. Started in the working folder
// C:\KVT, it runs the same analysis as the run form and leaves the same files.
#include "analysis/engine_drive.h"
#include "analysis/space_frame.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "FRAME3D", "APM1.DOC",
                                   [] { return kvt::analysis::runSpaceFrame(); });
}
