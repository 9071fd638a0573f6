#include "Square/Physics.h"

#include "Square/Syst.h"

namespace Square {

Lab::DialMarks Physics::Marks() const {
    return RodMarks(Sess, Mod);
}

} // namespace Square
