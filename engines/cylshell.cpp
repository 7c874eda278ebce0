// CYLSHELL: the cylindrical shell as a program of its own; the same run as the run form,
// writing the same report in the working folder.
#include "analysis/cylindrical_shell.h"
#include "analysis/engine_drive.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "CYLSHELL", "CSHELL.DOC",
                                   [] { return kvt::analysis::runCylindricalShell(); });
}
