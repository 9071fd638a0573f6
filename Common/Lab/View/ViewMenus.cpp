#include "Common/Lab/View/ViewMenus.h"

#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Toolkit/Menus.h"

#include <QMenu>
#include <QString>

namespace Lab {

std::vector<HelpItem> StandardHelpMenu(const HelpMenuLook& look) {
    const bool shortNames = look.Names == HelpNames::Short;
    std::vector<HelpItem> menu{
        {"Mnu_General", look.General, &HelpTexts::GeneralInstructions},
        {"Mnu_Scr_Config", "&Screen Configuration", &HelpTexts::ScreenConfig},
        {shortNames ? "Mnu_Controls" : "Mnu_Scr_Controls", "On-Screen &Controls", look.Controls}};
    if (look.Changing) {
        menu.push_back(
            {shortNames ? "Mnu_Properties" : "Mnu_Change_Prop", look.Properties, &HelpTexts::ChangingProperties});
        menu.push_back(
            {shortNames ? "Mnu_Choosing" : "Mnu_Choose_Options", "Choosing &Options", &HelpTexts::ChoosingOptions});
    }
    auto separator = [&](const char* sep, const char* separator) {
        if (look.Separators == HelpSeparators::Sep) menu.push_back({sep});
        if (look.Separators == HelpSeparators::Separator) menu.push_back({separator});
    };
    separator("Mnu_Sep1", "Separator2");
    menu.push_back({"Mnu_Help_Ph", "&Help on Physics"});
    separator("Mnu_Sep2", "Separator1");
    menu.push_back({"Mnu_About", look.About, &HelpTexts::About});
    return menu;
}

void SetHelpCaption(std::vector<HelpItem>& menu, Core::BoxText HelpTexts::*box, const char* caption) {
    for (HelpItem& item : menu)
        if (item.Box == box) item.Caption = caption;
}

std::vector<ContextItem> StandardContextMenu(const ContextMenuLook& look) {
    std::vector<ContextItem> menu{{SystCommand::StartPause, look.StartPause}};
    if (look.Step) menu.push_back({SystCommand::Step, "Step"});
    if (look.Erase) menu.push_back({SystCommand::Erase, "Erase"});
    if (look.ResetTimer) menu.push_back({SystCommand::ResetTimer, "Reset Timer"});
    menu.insert(menu.end(), {{SystCommand::Restart, "Restart"},
                             {SystCommand::Separator},
                             {SystCommand::Explain, look.Explain},
                             {SystCommand::Input, "Input"},
                             {SystCommand::Options, "Options"},
                             {SystCommand::Exit, "Exit"}});
    return menu;
}

void AddHelpItems(QMenu* menu, const std::vector<HelpItem>& items, const HelpTexts& help, QWidget* owner) {
    for (const HelpItem& item : items) {
        if (item.Caption == nullptr) {
            Toolkit::AddSeparator(menu, item.Name);
        } else if (item.Own != nullptr) {
            Toolkit::AddItem(menu, item.Name, QString::fromUtf8(item.Caption),
                             [owner, box = item.Own] { ShowHelp(owner, *box); });
        } else if (item.Box == nullptr) {
            Toolkit::AddItem(menu, item.Name, QString::fromUtf8(item.Caption),
                             [owner, &help] { OfferManual(owner, help); });
        } else {
            Toolkit::AddItem(menu, item.Name, QString::fromUtf8(item.Caption),
                             [owner, &help, box = item.Box] { ShowHelp(owner, help.*box); });
        }
    }
}

} // namespace Lab
