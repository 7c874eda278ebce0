// First trial sizes before a design: the depth and breadth of a beam from its span and supports,
// the load on a column and the column area that carries it, and the depths of slabs.
#pragma once

#include <optional>

namespace kvt::pages {

enum class BeamSupport { None = 0, Cantilever = 1, SimplySupported = 2, Continuous = 3 };

// Overall depth D (mm) of a beam of span L (m), raised to a step: 300 at least, then multiples
// of 50 up to 1500; beyond 1500 as computed.
double beamDepth(BeamSupport support, double span);
// Breadth b (mm) for the depth shown, less 25 mm cover: 250, 300, then multiples of 50 up to
// 1500; beyond as computed. A negative span has no breadth (a run-time error, as its root).
double beamBreadth(BeamSupport support, double span, double shownDepth);

// The position factor of the column load by the numbers of storeys and of beams on the column
// face; none for numbers the table does not list (beams other than 2, 3 or 4, or a number of
// storeys that is not a whole number from 1 up).
std::optional<double> columnFactor(double storeys, double beams);
// Approximate load on the column (kN): 1.1 times half the beam loads, by storeys and factor.
double columnLoad(double storeys, double beams, double beamLoad, double factor);
// Gross area (m2) that carries the load at the steel percentage, fy and fck given.
double columnArea(double load, double steelPercent, double fy, double fck);

// Overall depth (mm) of a slab of short span S (m) for a span / effective-depth divisor: the
// effective depth plus 25 mm, raised to 100 at least, then multiples of 25 up to 500.
double slabDepth(double shortSpan, double divisor);

}  // namespace kvt::pages
