// Programs started in a test as the shipped ones start: from the programs' folder (some windows read their data files
// from the current folder), on a clock of the test's, with message boxes and the end of the program answered by the
// test. The folder in force before comes back at the end.
#pragma once

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Program.h"

#include <QDir>
#include <QString>

namespace Walk {

class ProgramFolderScope {
public:
    ProgramFolderScope() { QDir::setCurrent(VIB_PROGRAM_FOLDER); }
    ~ProgramFolderScope() { QDir::setCurrent(Before); }
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

private:
    QString Before = QDir::currentPath();
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
};

} // namespace Walk
