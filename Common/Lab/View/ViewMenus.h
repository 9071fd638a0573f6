// The Help menu and the context menu that the views share, stated once as data. Every view's Help menu is the one
// below but for a few differences (a caption, the box of its controls, the names its items carry), and most views'
// context menus are the time plots' but for the items they lack; a view states only where its own differ.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

#include <vector>

class QMenu;
class QWidget;

namespace Lab {

// The commands a view offers in its menus and its context menu.
enum class SystCommand {
    StartPause,
    Step,
    Restart,
    ResetTimer,
    ResetCounter,
    Explain,
    Input,
    Options,
    Exit,
    Erase, // the plot views' Erase
    Separator
};
struct ContextItem {
    SystCommand Command = SystCommand::Separator;
    const char* Caption = nullptr;
};

// An entry of the Help menu: a box of the simulator's HelpTexts, the offer of its manual, or a separator.
struct HelpItem {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    Core::BoxText HelpTexts::*Box = nullptr; // nullptr with a caption and no Own box: the manual
    // A box of the simulator's own, for a window that only it has, in place of one of HelpTexts.
    const Core::BoxText* Own = nullptr;
};

// The names the items on the controls, the properties and the options carry.
enum class HelpNames {
    Short, // Mnu_Controls, Mnu_Properties, Mnu_Choosing
    Long,  // Mnu_Scr_Controls, Mnu_Change_Prop, Mnu_Choose_Options
};
// The separators before "&Help on Physics" and before "&About...".
enum class HelpSeparators {
    Sep,       // Mnu_Sep1, Mnu_Sep2
    Separator, // Separator2, Separator1
    None,
};

// How a view's Help menu differs from the standard one: "&General Instructions", "&Screen Configuration",
// "On-Screen &Controls" (the view's controls), "Changing &Properties", "Choosing &Options", a separator, "&Help on
// Physics" (the manual), a separator, "&About...".
struct HelpMenuLook {
    const char* General = "&General Instructions";
    Core::BoxText HelpTexts::*Controls = &HelpTexts::ViewControls;
    const char* Properties = "Changing &Properties";
    bool Changing = true; // the items on changing the properties and choosing the options; a tutorial has neither
    const char* About = "&About...";
    HelpNames Names = HelpNames::Short;
    HelpSeparators Separators = HelpSeparators::Sep;
};
std::vector<HelpItem> StandardHelpMenu(const HelpMenuLook& look = {});

// The caption the energy and spectrum views give "Changing Properties".
inline constexpr const char* ChangingProrerties = "Changing &Prorerties";

// Gives the item that shows `box` a caption of its own (a view whose Help menu is another view's but for it).
void SetHelpCaption(std::vector<HelpItem>& menu, Core::BoxText HelpTexts::*box, const char* caption);

// How a view's context menu differs from the time plots': "Start / Pause", "Step", "Erase", "Restart", a separator,
// "Explain", "Input", "Options", "Exit". A "Reset Timer" stands where Erase would.
struct ContextMenuLook {
    const char* StartPause = "Start / Pause";
    bool Step = true;
    bool Erase = true;
    bool ResetTimer = false;
    const char* Explain = "Explain";
};
std::vector<ContextItem> StandardContextMenu(const ContextMenuLook& look = {});

// Fills `menu` with the items: each box shown over `owner` from the simulator's `help`, the manual offered, the
// separators by their names.
void AddHelpItems(QMenu* menu, const std::vector<HelpItem>& items, const HelpTexts& help, QWidget* owner);

} // namespace Lab
