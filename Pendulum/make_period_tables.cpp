// Writes the period tables that the pendulum's phase portrait reads, into the folder given as the argument.
#include "Common/Core/TextFile.h"
#include "Pendulum/PeriodTable.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_period_tables <folder>\n");
        return 2;
    }
    for (const Pendulum::TableFile& file : {Pendulum::SmallScreenTable, Pendulum::LargeScreenTable}) {
        const auto table = Pendulum::ComputePeriodTable(file.WellHeight, file.PxPerT0);
        const std::string path = (std::filesystem::path(argv[1]) / file.Name).string();
        const Core::FileStatus status = Core::WriteWholeFile(path, Pendulum::PeriodTableText(table));
        if (!status) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), status.Error.c_str());
            return 1;
        }
    }
    return 0;
}
