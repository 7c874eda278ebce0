// Puts the calculation engines into the working folder under their names, as the suite's
// installation does: every engine that is missing there, or differs from the one the program
// folder holds, is copied in.
#pragma once

#include <string>
#include <vector>

namespace kvt {

// The engine file names the suite starts.
const std::vector<std::string>& engineNames();

// Copies into C:\KVT\, when that folder exists, each engine of the program folder's engines/
// folder under its name, and the stand-in engines/kvt_engine_standin for every engine not
// built yet. Returns how many were copied.
int installEngines();

}  // namespace kvt
