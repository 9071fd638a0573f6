#include "Common/Lab/Print/DataFile.h"

#include "Common/Toolkit/Boxes.h"

#include <filesystem>

namespace Lab {

namespace {

constexpr const char* NamePrompt = "Type a name for the data file:";
constexpr const char* NameTitle = "Write Data to ASCII file";
constexpr const char* OverwriteTitle = "Write Data in ASCII file"; // the overwrite question's title

} // namespace

WriteOutcome WriteDataFile(QWidget* parent, const DataFileSpec& spec,
                           const std::function<void(Core::TextFile&)>& write) {
    for (;;) {
        const std::optional<std::string> answer = Toolkit::InputBox(parent, NamePrompt, NameTitle, spec.DefaultName);
        if (!answer) return WriteOutcome::Cancelled;
        const std::string& name = *answer;
        if (name.empty()) continue;
        std::error_code ignored;
        if (std::filesystem::exists(name, ignored)) {
            const Core::BoxAnswer overwrite =
                Toolkit::ShowBox(parent, {.Title = OverwriteTitle,
                                          .Text = spec.OverwriteBefore + name + spec.OverwriteAfter,
                                          .Icon = Core::BoxIcon::Exclamation,
                                          .Buttons = Core::BoxButtons::YesNoCancel});
            if (overwrite == Core::BoxAnswer::Cancel) return WriteOutcome::Cancelled;
            if (overwrite == Core::BoxAnswer::No) continue;
        }
        Core::TextFile file(name);
        write(file);
        const Core::FileStatus status = file.Commit();
        if (status) return WriteOutcome::Written;
        Toolkit::ShowBox(parent, {.Title = "Print Job", .Text = status.Error, .Icon = Core::BoxIcon::Exclamation});
    }
}

} // namespace Lab
