// PREP2DF: prepares the plane-frame analysis input from the frame the editor saved.
#include "analysis/engine_drive.h"
#include "analysis/frame_input.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "PREP2DF", "INPUT.DOC",
                                   [] { return kvt::analysis::prepareFrameInput(); },
                                   kvt::analysis::ResultSet::ReportRows::Plain);
}
