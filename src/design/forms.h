// The forms of this folder, made known to the form registry under their names. Each family
// registers its own.
#pragma once

namespace kvt {

void registerDesignForms();

void registerColumnForms();   // columns/: interaction diagrams, column design, shear walls
void registerMemberForms();   // members/: footings, retaining wall, beam and member calculators
void registerInputForms();    // inputs/: the element programs' input forms
void registerSlabForms();     // slabs/: the slab design aids
void registerSectionForms();  // sections/: section properties

}  // namespace kvt
