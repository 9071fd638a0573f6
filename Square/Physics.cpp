#include "Square/Physics.h"

#include "Square/Syst.h"

namespace Square {

Lab::DialMarks ViewPhysics::Marks() const {
    return RodMarks(Sess, Mod);
}

} // namespace Square
