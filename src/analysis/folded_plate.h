// Folded plate roofs: the cross-section as a chain of plates spanning between end supports,
// analysed in pairs of passes (slab action across the roof, then distribution of the edge
// stresses along it), once under the loads and once for each correction step. The general run
// serves the run form GFOLDEDFRM and the FOLDPLT engine, the northlight run NFOLDEDFRM and the
// ZFOLD engine; FOLDSTG2 continues either.
#pragma once

#include <string>

#include "analysis/run_end.h"

namespace kvt::analysis {

// The run form does the whole run; the engines split it in two stages: FOLDPLT the plate table
// and the pass pair with the loads, FOLDSTG2 the correction steps from the files the first
// stage left (T1.CVL names the run).
enum class FoldedStage { Whole, First, Second };

// Reads DISP.CVL, TINPUT2.DAT, TINPUT2.LOD, ANGLE.CVL and GEN1.CVL of `folder` and writes the
// plate table, the pass results (FOLDED.*), CONDIT.CVL, GEN2.CVL, T1.CVL, CHECK.DOC and the
// report heading FOLDCT.DOC there. Input that cannot be analysed stops the run before any file
// is written, with the report saying why.
RunEnd runGeneralFoldedPlate(const std::string& folder = "C:\\KVT\\",
                             FoldedStage stage = FoldedStage::Whole);

// The N-type northlight roof of five plates, both outer plates cantilevers with sun-shades:
// reads NORTH1.CVL in place of GEN1.CVL, keeps the edge flags in FOLDCT.DOC and the sun-shades in
// SHADE.CVL. A section of other than five plates is refused.
RunEnd runNorthlightFoldedPlate(const std::string& folder = "C:\\KVT\\",
                                FoldedStage stage = FoldedStage::Whole);

// The second stage of the run whose first stage T1.CVL records (1 general, 2 northlight).
RunEnd runFoldedPlateSecondStage(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
