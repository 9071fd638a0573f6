// The launcher window: the list of the seven simulators with a description of the one in focus, the swinging
// torsion pendulum, the introduction manual and the About box. A simulator is started from the launcher's own
// folder; the launcher minimises itself meanwhile and comes back when the program cannot be started.
#pragma once

#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/RaisedLabel.h"
#include "Common/Toolkit/Timer.h"
#include "Envel/LauncherAnimation.h"
#include "Envel/LauncherEntries.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <memory>

namespace Envel {

class Envelope : public Toolkit::Form {
public:
    Envelope();
    ~Envelope() override;

    // The manual prompt, and on Yes the introduction manual.
    void Manual();
    void About();

    // The buttons in tab order: the seven entries, then Quit.
    static constexpr int Entries = int(LauncherEntries.size());
    QPushButton* EntryButton(int index) const { return Buttons[size_t(index)]; }
    Toolkit::RaisedLabel* EntryLabel(int index) const { return Titles[size_t(index)]; }
    QLabel* Info() const { return Label_Info; }
    Toolkit::Timer& AnimationTimer() { return Timer_Osc; }
    const LauncherAnimation& Animation() const { return *Motion; }

protected:
    void Load() override;
    void Activate() override;
    void InFront(bool inFront) override;
    void CloseBox() override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildHeader();
    QWidget* BuildList();
    QWidget* BuildAnimationPanel();
    QMenuBar* BuildMenus();
    void Hover(int index);
    void Highlight(int index, bool focused);
    // Starts a simulator; a click or key that asks for another while a start and its message are under way does
    // nothing, so that the launcher always comes back from a failed start.
    void StartSimulator(int index);
    // Back from minimised, in front.
    void Restore();

    Toolkit::Timer Timer_Osc;
    bool Starting = false;
    std::array<QPushButton*, Entries + 1> Buttons{};
    std::array<Toolkit::RaisedLabel*, Entries + 1> Titles{};
    std::array<QString, Entries + 1> Descriptions;
    QLabel* Label_Info = nullptr;
    Toolkit::Picture* Pic_Osc1 = nullptr;
    std::unique_ptr<LauncherAnimation> Motion;
};

} // namespace Envel
