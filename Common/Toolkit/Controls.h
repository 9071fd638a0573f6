// The controls of the windows, made with their object name and the suite's defaults, and the events a window
// handles on them. The controls are plain Qt widgets; what Qt would do differently from the windows' rules is
// settled here:
// - a button never acts as a default button, so Enter presses nothing by itself, and its access key presses it
//   even where a menu-bar entry has the same letter;
// - a value set from code runs the change handler, but only when the value really changes;
// - LostFocus runs once when the focus goes to another control of the same window, before that control's click,
//   and not when a menu, a popup, a box or another window takes the focus;
// - a context menu opens when the right button is released;
// - Tab moves on to the next control from every box, one of several lines too.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

class QMenu;

namespace Toolkit {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, std::function<void()> onClick = {});
// A caption of several words on two lines, broken at the blank nearest its middle; one word stays as it is.
QString OnTwoLines(const QString& caption);
QLabel* Label(QWidget* parent, const char* name, const QString& text = {});
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption = {});
// A raised three-dimensional panel that holds other controls.
QFrame* Panel(QWidget* parent, const char* name);
QLineEdit* TextBox(QWidget* parent, const char* name, const QString& text = {});
// A text box of several lines, which wraps and breaks its lines at Enter; Tab leaves it as it leaves a one-line box.
QPlainTextEdit* TextArea(QWidget* parent, const char* name, const QString& text = {});

struct ScrollRange {
    int Min = 0, Max = 100, SmallChange = 1, LargeChange = 10, Value = 0;
};
// A horizontal scroll bar; the handler gets the new value.
QScrollBar* ScrollBar(QWidget* parent, const char* name, ScrollRange range, std::function<void(int)> onChange = {});

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, std::function<void(bool)> onChange = {});
// Option buttons with the same parent exclude one another. The handler runs for the button that gets checked.
QRadioButton* OptionButton(QWidget* parent, const char* name, const QString& caption,
                           std::function<void()> onChosen = {});
// An option button that reports every choice of the user, also a click on the button already chosen, which chooses it
// again; a check set from code runs nothing.
QRadioButton* ClickOptionButton(QWidget* parent, const char* name, const QString& caption,
                                std::function<void()> onChosen);
// A list box; the handler gets the new current row (-1 for none).
QListWidget* ListBox(QWidget* parent, const char* name, std::function<void(int)> onChange = {});

// A pair of small arrow buttons beside a box: up and down events, repeated while a button is held.
class SpinButton : public QWidget {
public:
    SpinButton(QWidget* parent, const char* name, std::function<void()> onUp, std::function<void()> onDown);
};

// Events on any control.
void OnClick(QWidget* control, std::function<void()> handler); // a left click on a label, frame or picture
void OnMouseMove(QWidget* control, std::function<void(QPointF)> handler);
void OnGotFocus(QWidget* control, std::function<void()> handler);
void OnLostFocus(QWidget* control, std::function<void()> handler);
// The handler gets each typed character and returns it, another one, or 0 to drop the key. Backspace is 8, Enter 13,
// Esc 27; cut, paste, undo and the deletions of words and lines come as the control characters of their Ctrl keys
// (Ctrl+X 24, Ctrl+V 22, Ctrl+Z 26, Ctrl+Y 25, Ctrl+K 11, Ctrl+U 21, a word 127). A text box whose keys are filtered
// takes no text from the mouse either (edit menu, middle-button paste, drops): its text changes only by its keys.
void OnKeyPress(QWidget* control, std::function<char32_t(char32_t)> handler);
// Shows `menu` at the pointer when the right button is released over the control.
void OnContextMenu(QWidget* control, QMenu* menu);

} // namespace Toolkit
