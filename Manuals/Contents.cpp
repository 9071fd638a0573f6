#include "Manuals/Contents.h"

namespace Manuals {

std::optional<Content> ContentFor(const QString& manual) {
    struct Entry {
        const char* Name;
        Content (*Make)();
    };
    static constexpr Entry entries[] = {{"Dizevid_Arorad", TorsionContent}, {"Rir_Ovezid", DryContent},
                                        {"Vuzoz_Azoriz", ForceContent},     {"Square_Manual", SquareContent},
                                        {"Gorvel_Manual", GorvelContent},   {"Lintumo_Manual", LintumContent},
                                        {"Pend_Manual", PendulumContent},   {"Introduction_Manual", nullptr}};
    for (const Entry& entry : entries)
        if (manual == entry.Name) return entry.Make ? entry.Make() : Content{};
    return std::nullopt;
}

} // namespace Manuals
