// The fixed help boxes of a simulator as data: what its Help menus show, the offer of its manual, and the
// builders every help module uses. Nothing here knows Qt; the showing layer lives beside it.
#pragma once

#include "Common/Core/BoxText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lab {

// The views whose Explanation item a help module answers.
// A window that only one simulator has explains itself through that simulator's help module.
enum class ViewKind { Syst, Plots, Phase, Energy, Spectr, Tutor };

// The manual a simulator offers: its title as the prompt quotes it, its file in the program's folder and the chapter
// of the textbook it is.
struct ManualOffer {
    std::string Title;
    std::string File;
    int Chapter = 1;
};

// Every box behind the Help menus of the shared windows of one simulator. A box a simulator lacks (the spectrum
// controls of the torsion pendulum) stays empty and no menu calls it; the boxes of a window that only one simulator
// has are that simulator's own (HelpItem::Own).
struct HelpTexts {
    Core::BoxText GeneralInstructions;
    Core::BoxText ScreenConfig;
    Core::BoxText ViewControls;
    Core::BoxText TutorControls;
    Core::BoxText SpectrControls;
    Core::BoxText ChangingProperties;
    Core::BoxText ChoosingOptions;
    Core::BoxText Print;
    Core::BoxText About;
    ManualOffer Manual;
};

// The boxes shown, one after the other, by an Explanation item; none on a page that explains nothing.
using Explanation = std::vector<Core::BoxText>;

inline Core::BoxText MakeBox(std::string_view title, std::string_view text, Core::BoxIcon icon = Core::BoxIcon::None,
                             Core::BoxButtons buttons = Core::BoxButtons::Ok) {
    return {std::string(title), std::string(text), icon, buttons};
}

inline constexpr std::string_view ContextExplanationTitle = "Context Explanation";
inline constexpr std::string_view InstructionsTitle = "Instructions";
inline constexpr std::string_view GeneralInstructionsTitle = "General Instructions";
inline constexpr std::string_view ManualOfferTitle = "Theoretical background";
inline constexpr std::string_view WarningTitle = "WARNING !";

// The Yes/No question that offers the manual.
inline Core::BoxText ManualOfferBox(const ManualOffer& manual) {
    std::string text = "A detailed description of the simulated physical system and summary of the theory ";
    text += "can be found in the Manual '" + manual.Title + "' ";
    text += "attached to this program as a PDF file '" + manual.File + "' ";
    text += "(Chapter " + std::to_string(manual.Chapter) + " of the textbook 'Tessaly').";
    text += "\n\nDo you want to open the Manual now?";
    return MakeBox(ManualOfferTitle, text, Core::BoxIcon::None, Core::BoxButtons::YesNo);
}

} // namespace Lab
