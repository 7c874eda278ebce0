// Puts the calculation engines into the working folder under their names, as the suite's
// installation does. An engine is copied in only where no file of its name is, or where the
// file there is one the suite put there itself and has since been rebuilt; a file the user
// put into the working folder is never replaced.
#pragma once

#include <string>
#include <vector>

namespace kvt {

// The engine file names the suite starts.
const std::vector<std::string>& engineNames();

// Copies into C:\KVT\, when that folder exists, each engine of the program folder's engines/
// folder under its name, and the stand-in engines/kvt_engine_standin for every engine not
// built yet. What it copied is recorded with a checksum beside the drive (the hidden file
// .kvt-engines at its root), so that a later start can tell its own files from the user's.
// Returns how many were copied.
int installEngines();

}  // namespace kvt
