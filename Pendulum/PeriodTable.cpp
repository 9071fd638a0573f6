#include "Pendulum/PeriodTable.h"

#include "Common/Core/ListInput.h"
#include "Common/Core/Rounding.h"
#include "Common/Core/TextFile.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <strings.h>

namespace Pendulum {

double CompleteEllipticK(double k) {
    if (!(k < 1)) return std::numeric_limits<double>::infinity();
    double a = 1, g = std::sqrt((1 - k) * (1 + k));
    while (std::abs(a - g) > 1e-15 * a) {
        const double mean = (a + g) / 2;
        g = std::sqrt(a * g);
        a = mean;
    }
    return std::numbers::pi / (a + g);
}

double PeriodOfEnergy(double energyRatio) {
    if (energyRatio < 1) return 2 / std::numbers::pi * CompleteEllipticK(std::sqrt(energyRatio));
    if (energyRatio == 1) return std::numeric_limits<double>::infinity();
    return CompleteEllipticK(std::sqrt(1 / energyRatio)) / (std::numbers::pi * std::sqrt(energyRatio));
}

double TableEnergy(int index, int wellHeight) {
    return 1.5 * (index + 1) / wellHeight;
}

PeriodTable ComputePeriodTable(int wellHeight, int pxPerT0) {
    PeriodTable table;
    for (int i = 0; i <= wellHeight; ++i) {
        const double period = std::min(PeriodOfEnergy(TableEnergy(i, wellHeight)), TableCapPeriods);
        table.push_back(static_cast<std::int16_t>(Core::Clamp(Core::Round(period * pxPerT0), -32768, 32767)));
    }
    return table;
}

std::string PeriodTableText(const PeriodTable& table) {
    std::string text;
    for (std::int16_t entry : table) {
        text += entry < 0 ? "" : " ";
        text += std::to_string(entry) + " \r\n";
    }
    return text;
}

std::optional<PeriodTable> ParsePeriodTable(const std::string& text, int wellHeight) {
    if (wellHeight < 0) return std::nullopt;
    Core::ListInput input(text);
    PeriodTable table;
    for (int i = 0; i <= wellHeight; ++i) {
        const auto value = input.ReadInteger(-32768, 32767);
        if (!value) return std::nullopt;
        table.push_back(static_cast<std::int16_t>(*value));
    }
    return table;
}

std::string LookUpFile(const std::string& folder, const std::string& name) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        const std::string stored = entry.path().filename().string();
        if (::strcasecmp(stored.c_str(), name.c_str()) == 0) return stored;
    }
    return {};
}

PeriodTable LoadPortraitPeriodTable(const std::string& folder, int wellHeight, int pxPerT0) {
    for (const TableFile& file : {SmallScreenTable, LargeScreenTable}) {
        if (wellHeight != file.WellHeight || pxPerT0 != file.PxPerT0) continue;
        const std::string stored = LookUpFile(folder, file.Name);
        if (stored.empty()) break;
        const Core::FileContent content = Core::ReadWholeFile((std::filesystem::path(folder) / stored).string());
        if (!content.Status) break;
        if (auto table = ParsePeriodTable(content.Text, wellHeight)) return *table;
        break;
    }
    return ComputePeriodTable(wellHeight, pxPerT0);
}

} // namespace Pendulum
