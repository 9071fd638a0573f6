// The controls of one number of a dialog: its text box and scroll bar, kept in step by the rules of NumberField.
// The box holds the working text, which OK commits; the dialog sets it from the session and reads it back.
#pragma once

#include "Common/Lab/Dialogs/NumberField.h"

#include <functional>
#include <string>

class QLineEdit;
class QScrollBar;
class QWidget;

namespace Lab {

class NumberBox {
public:
    // onFocus runs when the box or the bar takes the focus; onEnter when Enter is typed in the box.
    NumberBox(QWidget* parent, const NumberField& field, std::function<void()> onFocus, std::function<void()> onEnter);

    QLineEdit* Box() const { return Edit; }
    QScrollBar* Bar() const { return Scroll; }
    const NumberField& Field() const { return Description; }

    // The working text, one leading blank.
    const std::string& Text() const { return Working; }
    // Shows a text (the bar stays where it is); SetValue also moves the bar to the number the text holds.
    void SetText(const std::string& text);
    void SetValue(const std::string& text);
    void SetEnabled(bool enabled);

    // Runs the leaving rule now when the box has been typed in since it took the focus (OK and the menu's Return
    // call it, so that a number typed and confirmed without leaving the box counts).
    void Settle();

private:
    void GotFocus();
    void LeaveBox();
    void BarMoved(int value);
    void SetColour(bool editing);

    const NumberField& Description;
    QLineEdit* Edit;
    QScrollBar* Scroll;
    std::string Working;
    bool Editing = false;
    std::function<void()> OnFocus;
};

} // namespace Lab
