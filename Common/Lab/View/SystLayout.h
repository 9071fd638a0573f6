// The widgets of the physical-system view and of every view derived from it, built from its SystLayoutSpec: the
// heading, the raised frame of the panel and the device, the hint line; in the panel the frames of value rows, the
// button grid with the commands under it, and the Animation frame with the speed bar and the skip row (or the skip row
// in a frame of its own); beside it the dial column with its figures, the turning angles, the results, the alert and
// Exit. The view gets the controls it drives back by name, and places its own widgets through the builder.
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/View/SkipBox.h"
#include "Common/Lab/View/SpeedBar.h"

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace Toolkit {
class Form;
class Picture;
} // namespace Toolkit

namespace Lab {

struct SystLayoutSpec;
struct ValueRow;
enum class SystCommand;
enum class ViewKind;

// What the controls do.
struct SystActions {
    std::function<void()> GoOrPause, Step, Restart, Input, Options, Skip, Exit;
    std::function<void(SystCommand)> Run;
    // The speed bar moved, to the speed given.
    std::function<void(int)> Speed;
    // The skip box settled on the periods given.
    std::function<void(int periods)> ChooseSkip;
    // The device picture is redrawn whole.
    std::function<void()> DrawDial;
    bool HaveSettings = false, HaveOptions = false;
};

// Lays a window out at once: each nested layout asks its parent's in turn, one posted request per level.
void SettleLayout(QWidget* window);

class SystLayout {
public:
    // Builds the window's client area and makes it the window's central widget.
    // `view` names the skip box as that view's layout does.
    SystLayout(Toolkit::Form& window, const SystLayoutSpec& spec, ViewKind view, const Core::DisplayOptions& options,
               const SystActions& actions);
    ~SystLayout();

    // The controls the view drives.
    QLabel* Label_Hot = nullptr;
    QLabel* Label_Pos = nullptr;
    QLabel* Label_Neg = nullptr;
    QPushButton* Command_Go = nullptr;
    QPushButton* Command_Step = nullptr; // none without SystLayoutSpec::StepButton
    QPushButton* Command_Skip = nullptr;
    SpeedBar* Speed_Scroll = nullptr;
    QGroupBox* Frame_Anim = nullptr; // the Animation frame
    WaitBar* Pic_Wait = nullptr;
    Toolkit::Picture* Pic_Osc1 = nullptr;
    SkipBox& Skipping() { return *SkipControls; }
    // The frames and labels over which the context menu opens, and the buttons enabled only while paused.
    std::vector<QWidget*> ContextOwners;
    std::vector<QWidget*> ResetButtons;

    // A command button in the grid of Go and Restart, styled as they are.
    QPushButton* AddCommandButton(const char* name, const char* caption, std::function<void()> onClick);
    // A button of the row under the grid, styled as the others, running `command`; the resets are enabled only while
    // the view is paused. It follows the grid's own buttons and the row's earlier ones in the panel's order and the
    // focus order.
    QPushButton* AddSecondRowButton(SystCommand command, const char* name, const char* caption);
    // The skip row out of the Animation frame into a frame of its own under `caption`, in one line with the progress
    // bar at its end, after the Animation frame (laid out Apart, the two stand one over the other in its place).
    // Returns the frames it made, over which the context menu opens.
    std::vector<QWidget*> SkipRowInFrame(const char* name, const char* caption);
    // The Animation frame, out of the row under the panel (laid out Apart), into the panel under its buttons, where a
    // high dial leaves room beside them; a skip frame of its own keeps its place in the row.
    void AnimationUnderButtons();
    // A widget in the panel above the Animation frame.
    void AddPanelWidget(QWidget* widget);

    // The places that one window's arrangement asks for, each called by that window's code once, before anything
    // else moves the controls involved. Each leaves the window's order of controls as the layout made it.
    // Exit at the foot of the panel's second column, under the results, not under the dial: for a dial too high to
    // leave it room. Nothing moves in a layout of one column.
    void ExitUnderResults();
    // Exit beside the dial at its lower right, where the dial leaves room beside it but the column none under it.
    void ExitBesideDial();
    // The Animation frame left of the dial, out of the panel: for an upright speed bar as high as the dial. The panel
    // of one column then keeps its spare room under its last group.
    void AnimationBesideDial();
    // The skip unit on a line of its own under the skip row, and the progress bar beside the skip box: for a long
    // unit in a narrow Animation frame. FitSize then leaves the unit on its line.
    void SkipUnitUnderRow();
    // "Slow Down" in blue and "Speed Up" in red.
    void ColouredSpeedLabels();
    // A widget across the window under the panel and the device, above the hint line.
    void AddBelow(QWidget* widget);
    // Moves the frame of the panel and the device into `grid` of `holder`, and puts `holder` where the frame was.
    void EmbedBody(QWidget* holder, QGridLayout* grid, int row, int column, int rowSpan, int columnSpan);
    // A widget in the device's column, under the device and the rows beneath it.
    void AddUnderDevice(QWidget* widget);
    QWidget* BodyFrame() const { return Body; }
    // The row of PanelLayout::Apart, in no layout until the view places it; nullptr for the other layouts.
    QWidget* SecondPanel() const { return SecondHolder; }
    // A window larger than `most` (and than a small screen) gives up a little of its room until it fits, or until
    // nothing more can give way: it is then the least size that holds its texts.
    void FitSize(QSize most);
    // Measured afresh after FitSize, a window higher than `most` has its rows closer and its buttons lower, which
    // leaves every width as FitSize made it.
    void FitHeight(QSize most);

private:
    QWidget* BuildPanel(QWidget* parent);
    QGroupBox* BuildAnimation(QWidget* panel);
    // The speed bar between "Slow Down" and "Speed Up" in a new grid of the Animation frame.
    QGridLayout* SpeedGrid();
    // Skip over, its box and spin button and the unit in a row of `grid`.
    void PlaceSkipRow(QGridLayout* grid, int row);
    QWidget* BuildDialColumn(QWidget* parent);
    QWidget* BuildFrame(QWidget* parent, const char* name, const char* caption, const std::vector<ValueRow>& rows);
    void PlaceButton(QPushButton* button);
    void CloserRows();
    static int BottomMargin(const QMargins& margins);

    Toolkit::Form& Window;
    const SystLayoutSpec& Design;
    ViewKind View;
    const Core::DisplayOptions& Options;
    SystActions Actions;
    std::unique_ptr<SkipBox> SkipControls;
    QVBoxLayout* PanelColumn = nullptr;
    QBoxLayout* SecondColumn = nullptr;
    QWidget* SecondHolder = nullptr;
    QWidget* AnimationFrame = nullptr;
    QVBoxLayout* WindowColumn = nullptr;
    QWidget* Body = nullptr;
    // The value rows' boxes and names, which FitSize narrows and keeps on one line.
    std::vector<QLabel*> ValueBoxes, RowNames;
    QVBoxLayout* DeviceColumn = nullptr;
    QGridLayout* ButtonGrid = nullptr;
    QHBoxLayout* SecondRow = nullptr;
    QLabel* SlowLabel = nullptr;
    QLabel* FastLabel = nullptr;
    QLabel* SkipUnit = nullptr;
    bool UnitUnderRow = false;
    QGridLayout* AnimationGrid = nullptr; // of the speed bar and the skip row
    int SkipRow = 0;
    QGridLayout* DialGrid = nullptr;
    QLabel* LastTurning = nullptr; // the last control under the dial, after which the Animation frame moves there
    QWidget* PanelEnd = nullptr;   // the second column's last control as the layout built it, Exit's place after it
    QPushButton* ExitButton = nullptr;
    QPushButton* LastButton = nullptr; // of the grid's own and the second row
    int PlacedButtons = 0;
};

} // namespace Lab
