// The data file of computed values: the naming dialogue and the writing, the same in every simulator.
//
// The user is asked for a name (Cancel ends, an empty name asks again); an existing file is replaced only after Yes
// to the overwrite question (No asks for another name, Cancel ends). The rows go to a temporary file that replaces
// the old one only when everything was written: a failure shows the system's text in a box titled "Print Job",
// leaves the old file whole and asks for a name again.
#pragma once

#include "Common/Core/TextFile.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Lab {

struct DataFileSpec {
    const char* DefaultName = "daru.dat";
    // The overwrite question: Before + name + After.
    const char* OverwriteBefore = "File ";
    const char* OverwriteAfter = " already exists. Overwrite?";
    std::vector<const char*> Columns{};
};

enum class WriteOutcome { Written, Cancelled };

// Names the file and writes it with `write`, asking again after a failure.
WriteOutcome WriteDataFile(QWidget* parent, const DataFileSpec& spec,
                           const std::function<void(Core::TextFile&)>& write);

} // namespace Lab
