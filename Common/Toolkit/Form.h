// A window of the suite.
//
// Its events follow the windows' rules rather than Qt's window activation:
// - Load runs once, before the window first shows.
// - Activate runs when the window is shown and when the user comes back to it from another window of the same
//   program. Returning from a menu, a box, a common dialog or another application is no Activate. Deactivate runs on
//   the window that was active when another window of the program is activated.
// - InFront tells when the program as a whole comes in front of other applications or goes behind them.
// - A click on the close box, and close(), run CloseBox, which every window defines; the window stays unless
//   CloseBox hides it or ends the program. hide() just hides. Hiding the last window does not end the program.
// - The window has a fixed size, the one its layout needs, and no maximise button. Esc does not close it.
// - A window shown modally, or a dialog without a minimise button, that the window manager minimises all the same
//   comes back at once, in front: no window waits for one that is not on the screen. The same holds for the boxes and
//   the common dialogs, which are modal.
#pragma once

#include <QMainWindow>

#include <functional>

namespace Toolkit {

class Form : public QMainWindow {
public:
    explicit Form(const char* name, QWidget* parent = nullptr);
    ~Form() override;

    // Shows the window modally and returns once it is hidden again. Every showing is like the first: Activate runs,
    // the window comes in front and the focus starts at its first control unless Activate puts it elsewhere; the
    // window it was shown over is active again afterwards. `report` hears each result the window sets during this
    // showing (SetResult) as it sets it, so that the program learns what the window did when it does it.
    void ShowModal(std::function<void(int result)> report = {});
    // The result the window set last; each modal showing starts at 0.
    int Result() const { return ModalResult; }

    // Shows the window, or brings it back if it is shown already: un-minimised, in front and active, whatever the
    // window manager did to it. Window managers differ in what they do for a minimised window whose program asks to
    // activate it: some bring it back, others leave it minimised, so the window is restored first.
    void ShowInFront();

    // Runs Load now if it has not run yet.
    void EnsureLoaded();
    bool Loaded() const { return IsLoaded; }

    // The window whose Activate ran last.
    static Form* ActiveForm();

    void setVisible(bool visible) override;

    // Whether the window may be minimised: its title bar offers it, or it has no frame (a start window that the task
    // bar minimises). A dialog without a minimise button may not (SetTitleButtons).
    bool MayBeMinimised() const { return Buttons == TitleButtons::ByResizing || Buttons == TitleButtons::Frameless; }

protected:
    virtual void Load() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void InFront(bool /*inFront*/) {}
    virtual void CloseBox() = 0;
    // What the window tells the caller of ShowModal it did (ShowModal's `report`).
    void SetResult(int result);

    // The buttons of the title bar, set before the window first shows.
    enum class TitleButtons {
        ByResizing, // minimise and close, and maximise on a window the user may resize
        None,       // the caption alone: a modal dialog that closes only by its own buttons
        CloseOnly,  // a small window that is neither minimised nor maximised
        Frameless,  // no frame at all: a window that its own menus and buttons close
    };
    void SetTitleButtons(TitleButtons buttons) { Buttons = buttons; }
    // The user may resize the window (its minimum size is then the window's own); by default its layout fixes its
    // size.
    void SetResizable(bool on) { Resizable = on; }
    bool IsResizable() const { return Resizable; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FireActivate();
    void ApplyTitleButtons();

    bool IsLoaded = false;
    bool InModal = false;
    bool Resizable = false;
    int ModalResult = 0;
    std::function<void(int result)> Report;
    TitleButtons Buttons = TitleButtons::ByResizing;
};

} // namespace Toolkit
