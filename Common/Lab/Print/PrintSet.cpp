#include "Common/Lab/Print/PrintSet.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Lab/View/SkipBox.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace Lab {

namespace {

constexpr const char* SetupTitle = "Print Setup";
// The window's size in twips, its menu bar included; contents that need less are filled to it.
constexpr QSize WindowTwips{5880, 6945};
// The width the window starts with, in centimetres.
constexpr const char* WidthText = "10.0";
constexpr int MaxSizeChars = 6;
constexpr double BoldPoints = 8.25;
// The height and the top margin the window starts with, in centimetres, its first unit.
constexpr const char* HeightText = "3.3";
constexpr const char* MarginText = "2.5";

Core::BoxText SetupBox(const char* text) {
    return {.Title = SetupTitle, .Text = text, .Icon = Core::BoxIcon::Critical};
}

const char* SizePattern(PrintUnit unit) {
    return unit == PrintUnit::Pixel ? "####0" : "###0.0#";
}

QPlainTextEdit* TwoLineBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = Toolkit::TextArea(parent, name, text);
    box->document()->setDocumentMargin(2);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 4 + 2 * box->frameWidth()); // two lines, whole
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0xE0));
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    return box;
}

void Grey(QPlainTextEdit* box, bool enabled) {
    box->setEnabled(enabled);
    QPalette p = box->palette();
    p.setColor(QPalette::Text, enabled ? Qt::black : QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xA0, 0xA0, 0xA0));
    box->setPalette(p);
}

// Inside the frames, and around and between the frames and rows: small, so that the window keeps its stated size.
constexpr int FrameMargin = 4;
constexpr int Closer = 2;

} // namespace

PrintSet::PrintSet(WindowSet& windows, const PrintSetSpec& spec, PlotRuns runs)
    : Form(Win::PrintSet.Text())
    , Set(windows)
    , Spec(spec)
    , Runs(std::move(runs))
    , Device(std::make_unique<Toolkit::Printer>())
    , Page(*Device, spec.Page) {
    if (!Runs.Types().empty()) Type = RunType = &Runs.Types().front();
    setWindowTitle(Spec.Caption);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(BoldPoints);
    auto* central = new QWidget(this);
    central->setFont(bold);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(Closer, Closer, Closer, Closer);
    column->setSpacing(Closer);
    QLabel* title = Toolkit::Label(central, "Label1", "Choose a plot to send to your system printer:");
    QFont big = bold;
    big.setPointSize(12);
    title->setFont(big);
    column->addWidget(title);
    column->addWidget(BuildWhat(central));
    column->addWidget(BuildSetup(central));
    column->addWidget(BuildButtons(central));
    setCentralWidget(central);
    BuildMenus();
    // The title in its large font takes two lines where one would make the window wider than it is. The window is
    // filled to its size, and held there unless its contents need more.
    const QSize stated =
        Toolkit::PxSize(WindowTwips.width(), WindowTwips.height()) - QSize(0, menuBar()->sizeHint().height());
    if (title->sizeHint().width() + 2 * Closer > stated.width()) title->setText(Toolkit::OnTwoLines(title->text()));
    central->setMinimumSize(stated);
    central->setMaximumSize(stated.expandedTo(central->minimumSizeHint()));
}

PrintSet::~PrintSet() {
    if (Device->DocumentOpen()) Device->EndDocument();
}

QWidget* PrintSet::BuildWhat(QWidget* parent) {
    QGroupBox* frame = Toolkit::Frame(parent, "Frame3D1", "What to print:");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(FrameMargin, Closer, FrameMargin, Closer);
    grid->setHorizontalSpacing(FrameMargin);
    grid->setVerticalSpacing(Closer);
    for (std::size_t i = 0; i < Runs.Types().size(); ++i) {
        const int place = int(i);
        // A click on the type already chosen chooses it again: Go prints the next plot under the last one.
        QRadioButton* option = Toolkit::ClickOptionButton(frame, Runs.Types()[i].Option, Runs.Types()[i].Caption,
                                                          [this, place] { ChooseType(place); });
        TypeButtons.push_back(option);
        grid->addWidget(option, int(i), 0);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(Closer);
    Check_Header = Toolkit::CheckBox(frame, "Check_Header",
                                     "Heading  (type it below):", [this](bool on) { SetHeaderEnabled(on); });
    Text_Header = TwoLineBox(frame, "Text_Header", Spec.Heading);
    Check_Caption = Toolkit::CheckBox(frame, "Check_Caption",
                                      "Caption  (type it below):", [this](bool on) { SetCaptionEnabled(on); });
    Text_Caption = TwoLineBox(frame, "Text_Caption", Spec.CaptionText);
    if (Spec.CaptionWithinPlot) Toolkit::OnLostFocus(Text_Caption, [this] { CheckCaptionWidth(); });
    texts->addWidget(Check_Header);
    texts->addWidget(Text_Header);
    texts->addWidget(Check_Caption);
    texts->addWidget(Text_Caption);
    const int rows = std::max<int>(int(Runs.Types().size()), 4);
    grid->addLayout(texts, 0, 1, rows, 1);
    // The legend under the plot types and the parameter line under the caption: the two side by side would make the
    // frame wider than the window.
    Check_Legend = Toolkit::CheckBox(frame, "Check_Legend", "Print Legend");
    Check_Values = Toolkit::CheckBox(frame, "Check_Values", "Values of Parameters");
    grid->addWidget(Check_Legend, rows, 0);
    grid->addWidget(Check_Values, rows, 1);
    grid->setColumnStretch(1, 1);
    HeldOff.push_back(frame);
    return frame;
}

QWidget* PrintSet::BuildSetup(QWidget* parent) {
    QGroupBox* frame = Toolkit::Frame(parent, "Frame3D2", "Scales and Setup");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(FrameMargin, Closer, FrameMargin, Closer);
    grid->setHorizontalSpacing(FrameMargin);
    grid->setVerticalSpacing(Closer);
    int row = 0;
    Scale = {.Box = Toolkit::TextBox(frame, "Text_Scal", QString::number(Spec.Periods)),
             .Value = Spec.Periods,
             .Min = 1,
             .Max = 36,
             .Digits = 2,
             .RangeText = "Admissible values are from 1 to 36",
             .RangeTitle = "TIME SCALE",
             .DigitTitle = Spec.ScaleDigitTitle,
             .Accepted = {}};
    grid->addWidget(Toolkit::Label(frame, "Label_Scale", "Time Scale:"), row, 0);
    grid->addWidget(Scale.Box, row, 1);
    grid->addWidget(new Toolkit::SpinButton(
                        frame, "Spin_Scale", [this] { StepCount(Scale, 1); }, [this] { StepCount(Scale, -1); }),
                    row, 2);
    grid->addWidget(Toolkit::Label(frame, "Label2", "  (in periods)"), row, 3);
    SetupCountBox(Scale);
    if (Spec.Begin) {
        ++row;
        Begin = {.Box = Toolkit::TextBox(frame, "Text_Begin", Spec.BeginText),
                 .Value = 0,
                 .Min = 0,
                 .Max = 200,
                 .Digits = 3,
                 .RangeText = "Admissible values are from 0 to 200",
                 .RangeTitle = SetupTitle,
                 .DigitTitle = Spec.BeginDigitTitle,
                 .Accepted = {}};
        grid->addWidget(Toolkit::Label(frame, "Label_Begin", "Begin at t ="), row, 0);
        grid->addWidget(Begin.Box, row, 1);
        grid->addWidget(new Toolkit::SpinButton(
                            frame, "Spin_Begin", [this] { StepCount(Begin, 1); }, [this] { StepCount(Begin, -1); }),
                        row, 2);
        SetupCountBox(Begin);
    }
    ++row;
    grid->addWidget(Toolkit::Label(frame, "Label_Units", "Units:"), row, 0);
    auto* units = new QHBoxLayout;
    const std::pair<const char*, const char*> unitNames[] = {
        {"Option_cm", "cm"}, {"Option_inch", "inch"}, {"Option_point", "point"}, {"Option_pixel", "pixel"}};
    for (int u = 0; u < 4; ++u) {
        const auto unit = PrintUnit(u + 1);
        QRadioButton* option =
            Toolkit::OptionButton(frame, unitNames[u].first, unitNames[u].second, [this, unit] { ChooseUnit(unit); });
        UnitButtons.push_back(option);
        units->addWidget(option);
    }
    grid->addLayout(units, row, 1, 1, 3);
    auto sizeRow = [&](SizeBox& box, const char* labelName, const char* label, const char* boxName, const char* text,
                       const char* afterName, const char* after) {
        ++row;
        box.Box = Toolkit::TextBox(frame, boxName, text);
        box.Accepted = text;
        grid->addWidget(Toolkit::Label(frame, labelName, label), row, 0);
        grid->addWidget(box.Box, row, 1);
        QLabel* afterLabel = Toolkit::Label(frame, afterName, after);
        grid->addWidget(afterLabel, row, 2, 1, 2);
        SetupSizeBox(box);
        return afterLabel;
    };
    Label_maxX = sizeRow(Width, "Label_Width", "Width: ", "Text_Width", WidthText, "Label_maxX", "max ");
    Label_maxY = sizeRow(Height, "Label_Height", "Height:", "Text_Height", HeightText, "Label_maxY", "max ");
    sizeRow(Margin, "Label3", "Margin:", "Text_Margin", MarginText, "Label4", "(top, bottom)");
    // The data file's check beside the begin box, where there is one, else in a row of its own.
    Check_Write = Toolkit::CheckBox(frame, "Check_Write", "Write data to ASCII file");
    if (Spec.Begin)
        grid->addWidget(Check_Write, 1, 3);
    else
        grid->addWidget(Check_Write, ++row, 0, 1, 4);
    HeldOff.push_back(frame);
    return frame;
}

QWidget* PrintSet::BuildButtons(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    Command_Print = Toolkit::Button(row, "Command_Print", Spec.GoCaption, [this] { Go(); });
    Picture_Go = new WaitBar(row, "Picture_Go", Toolkit::PxSize(2055, 375));
    Picture_Go->setAutoFillBackground(true);
    QPalette grey = Picture_Go->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Picture_Go->setPalette(grey);
    auto* inside = new QHBoxLayout(Picture_Go);
    inside->setContentsMargins(0, 0, 0, 0);
    Label_Ready = Toolkit::Label(Picture_Go, "Label_Ready", "Ready");
    Label_Ready->setAlignment(Qt::AlignCenter);
    Label_Ready->setStyleSheet("color: white; background: rgb(0, 0, 255);");
    Label_Ready->hide();
    inside->addWidget(Label_Ready);
    Label_Time = Toolkit::Label(row, "Label_Time", "0");
    QFont big = font();
    big.setBold(true);
    big.setPointSize(12);
    Label_Time->setFont(big);
    Label_Time->setStyleSheet("background: rgb(255, 255, 128); color: black; border: 1px solid black;");
    Label_Time->setAlignment(Qt::AlignCenter);
    Label_Time->setMinimumWidth(48);
    Label_Time->hide();
    Command_More = Toolkit::Button(row, "Command_More", Spec.MoreCaption, [this] { More(); });
    line->addWidget(Command_Print);
    line->addWidget(Picture_Go);
    line->addWidget(Label_Time);
    line->addWidget(Command_More);
    QGroupBox* confirm = Toolkit::Frame(row, "Frame3D3", "Confirm when the plot is ready:");
    auto* buttons = new QHBoxLayout(confirm);
    buttons->setContentsMargins(FrameMargin, Closer, FrameMargin, Closer);
    Command_Eject = Toolkit::Button(confirm, "Command_Eject", Spec.EjectCaption, [this] { Eject(); });
    Command_Cancel = Toolkit::Button(confirm, "Command_Cancel", Spec.CloseCaption, [this] { hide(); });
    buttons->addWidget(Command_Eject);
    buttons->addWidget(Command_Cancel);
    auto* all = new QWidget(parent);
    auto* v = new QVBoxLayout(all);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Closer);
    v->addWidget(row);
    v->addWidget(confirm);
    HeldOff.push_back(confirm);
    return all;
}

void PrintSet::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = Toolkit::AddMenu(bar, "Mnu_File", "&File");
    Toolkit::AddItem(file, "Mnu_Setup", "&Printer Setup ...", [this] {
        ShowPrinterDialog();
        ComputePrintGeometry();
    });
    Toolkit::AddItem(file, "Mnu_Write", "&Write to File ...", [this] {
        const Core::BoxAnswer answer = ShowBox({.Title = "Print Job",
                                                .Text = Spec.WriteInfo,
                                                .Icon = Core::BoxIcon::Information,
                                                .Buttons = Core::BoxButtons::OkCancel});
        if (answer == Core::BoxAnswer::Ok) Check_Write->setChecked(true);
    });
    Toolkit::AddCommand(bar, "Mnu_Settings", "&Settings", [this] {
        Set.ShowModal(Win::Settings, this);
    })->setEnabled(Set.Offers(Win::Settings));
    Toolkit::AddCommand(bar, "Mnu_Options", "&Options", [this] {
        Set.ShowModal(Win::Options, this);
    })->setEnabled(Set.Offers(Win::Options));
    Toolkit::AddCommand(bar, "Mnu_Close", "&Close", [this] { hide(); });
    Toolkit::AddCommand(bar, "Mnu_Help", "&Help", [this] { ShowHelp(this, Set.Shared().Help.Print); });
    HeldOff.push_back(bar);
}

void PrintSet::Load() {
    Unit = PrintUnit::Cm;
    const int tpu = TwipsPerUnit(Unit);
    for (SizeBox* box : {&Width, &Height, &Margin}) {
        box->Accepted = box->Box->text();
        box->Twips = Core::ReadNumber(box->Accepted.toStdString(), '.').value_or(0) * tpu;
    }
    UnitButtons[0]->setChecked(true);
    Check_Header->setChecked(true);
    SetHeaderEnabled(true);
    SetCaptionEnabled(false);
    if (!TypeButtons.empty()) {
        TypeButtons[0]->setChecked(true);
        Type = &Runs.Types().front();
        const LegendChoice legend = Type->Legend;
        Check_Legend->setEnabled(legend != LegendChoice::Disabled && legend != LegendChoice::Off);
        Check_Legend->setChecked(legend == LegendChoice::On);
        if (Spec.CaptionTextAtLoad) Text_Caption->setPlainText(Spec.CaptionText);
    }
    HideOnActivate = !ShowPrinterDialog();
}

void PrintSet::Activate() {
    if (HideOnActivate) {
        HideOnActivate = false;
        hide();
        return;
    }
    if (Running) return;
    Picture_Go->Clear();
    Label_Ready->hide();
    Label_Time->hide();
    Command_More->setEnabled(false);
    Command_Eject->setEnabled(!PageEmpty);
    Command_Print->setEnabled(true);
    Margin.Box->setEnabled(PageEmpty);
    Check_Write->setChecked(false);
    ComputePrintGeometry();
}

Core::BoxAnswer PrintSet::ShowBox(const Core::BoxText& box) {
    return Toolkit::ShowBox(this, Worded(box));
}

void PrintSet::CloseBox() {
    if (Running) return;
    if (Spec.CloseBoxUnloads)
        Set.Unload(Win::PrintSet);
    else
        hide();
}

bool PrintSet::ShowPrinterDialog() {
    if (Device->DocumentOpen()) return true; // the sheet in the printer stays where it is
    if (Device->Choose(this)) return true;
    hide();
    return false;
}

void PrintSet::ChooseType(int place) {
    if (Running) return;
    Type = &Runs.Types()[std::size_t(place)];
    Text_Caption->setPlainText(Type->Figure);
    switch (Type->Legend) {
    case LegendChoice::Enabled:
        Check_Legend->setEnabled(true);
        break;
    case LegendChoice::Disabled:
        Check_Legend->setEnabled(false);
        break;
    case LegendChoice::On:
        Check_Legend->setChecked(true);
        Check_Legend->setEnabled(true);
        break;
    case LegendChoice::Off:
        Check_Legend->setChecked(false);
        Check_Legend->setEnabled(false);
        break;
    }
    ComputePrintGeometry();
    Label_Ready->hide();
    Picture_Go->Clear();
    Label_Time->setText(QString::number(Begin.Value));
    Label_Time->show();
    Command_Print->setEnabled(true);
    Command_More->setEnabled(false);
}

void PrintSet::ChooseUnit(PrintUnit unit) {
    Unit = unit;
    UnitButtons[std::size_t(int(unit) - 1)]->setChecked(true);
    ShowSizes();
}

void PrintSet::SetHeaderEnabled(bool on) {
    Grey(Text_Header, on);
}

void PrintSet::SetCaptionEnabled(bool on) {
    Grey(Text_Caption, on);
    if (on && Type != nullptr) Text_Caption->setPlainText(Type->Figure);
}

void PrintSet::CheckCaptionWidth() {
    if (Device->TextWidth(Text_Caption->toPlainText()) <= Width.Twips / SheetTwipsPerPixel) return;
    const Core::BoxAnswer answer = ShowBox({.Title = Spec.TextTooLongTitle,
                                            .Text = "Caption too long!",
                                            .Icon = Core::BoxIcon::Exclamation,
                                            .Buttons = Core::BoxButtons::OkCancel});
    if (answer == Core::BoxAnswer::Ok) Text_Caption->setFocus();
}

void PrintSet::ComputePrintGeometry(bool warn) {
    Geo = ComputeGeometry({.PageWidthTwips = Device->PageWidthTwips(),
                           .PageHeightTwips = Device->PageHeightTwips(),
                           .WidthTwips = Width.Twips,
                           .HeightTwips = Height.Twips,
                           .Periods = Scale.Value,
                           .Phase = Type != nullptr && Type->Phase,
                           .Rule = Spec.Points});
    if (PageEmpty) {
        Margin.Box->setEnabled(true);
        Page.PenPx = Core::RoundToInt(Margin.Twips - PenStartTwips) / SheetTwipsPerPixel;
    } else {
        Margin.Box->setEnabled(false);
    }
    ShowSizes();
    if (warn && FreeHeightTwips(Geo, Page.PenPx * SheetTwipsPerPixel, Margin.Twips) <= 0)
        ShowBox(SetupBox("No space for the next plot on the sheet!"));
}

void PrintSet::ShowSizes() {
    const double tpu = TwipsPerUnit(Unit);
    const char* pattern = SizePattern(Unit);
    auto show = [&](QLineEdit* box, double twips) {
        box->setText(QString::fromStdString(Core::Format(twips / tpu, pattern)));
    };
    show(Width.Box, double(Geo.UsedWidthPx) * SheetTwipsPerPixel);
    show(Height.Box, 2.0 * Geo.HalfHeightPx * SheetTwipsPerPixel);
    show(Margin.Box, Margin.Twips);
    for (SizeBox* box : {&Width, &Height, &Margin}) box->Accepted = box->Box->text();
    const double free = FreeHeightTwips(Geo, Page.PenPx * SheetTwipsPerPixel, Margin.Twips);
    Label_maxX->setText(QString::fromStdString(
        "max " + Core::Format(Geo.SheetWidthTwips / tpu, Unit == PrintUnit::Pixel ? "###0" : pattern)));
    Label_maxY->setText(QString::fromStdString("max " + Core::Format(free / tpu, pattern)));
}

void PrintSet::SetupSizeBox(SizeBox& box) {
    QLineEdit* edit = box.Box;
    edit->setMaximumWidth(80);
    Toolkit::OnGotFocus(edit, [&box] { box.FirstKey = true; });
    Toolkit::OnKeyPress(edit, [this, &box, edit](char32_t key) -> char32_t {
        if (key == 13) {
            LeaveSizeBox(box);
            return 0;
        }
        const bool first = box.FirstKey;
        box.FirstKey = false;
        if (key == 8) return key;
        const char sign = Core::DecimalSign();
        const bool digit = key >= '0' && key <= '9';
        if (!digit && !Core::IsDecimalKey(key, sign)) return 0;
        if (digit && first && edit->cursorPosition() == 0 && !edit->hasSelectedText()) edit->clear();
        if (!digit && Core::HoldsDecimalSign(edit->text().toStdU32String(), sign) &&
            !Core::HoldsDecimalSign(edit->selectedText().toStdU32String(), sign)) {
            ShowBox({.Title = "Warning!",
                     .Text = "The decimal delimiter already present!",
                     .Icon = Core::BoxIcon::Exclamation});
            return 0;
        }
        if (edit->text().size() - edit->selectedText().size() >= MaxSizeChars) {
            QApplication::beep();
            return 0;
        }
        return digit ? key : char32_t(sign); // a typed point is the locale's sign
    });
    Toolkit::OnLostFocus(edit, [this, &box] { LeaveSizeBox(box); });
}

void PrintSet::LeaveSizeBox(SizeBox& box) {
    QLineEdit* edit = box.Box;
    if (edit->text() == box.Accepted) return;
    const double tpu = TwipsPerUnit(Unit);
    if (Refusing) {
        edit->setText(box.Accepted); // the last valid value stays in force
        return;
    }
    const std::optional<double> value = Core::ReadNumber(edit->text().toStdString());
    auto refuse = [&](const char* text, const char* title = SetupTitle) {
        const QScopedValueRollback refusing(Refusing, true);
        ShowBox({.Title = title, .Text = text, .Icon = Core::BoxIcon::Critical});
        edit->setText(box.Accepted); // the last valid value stays in force
        edit->setFocus();
    };
    if (!value) return refuse("You should input some value in the box!");
    const double twips = *value * tpu;
    const double free = FreeHeightTwips(Geo, Page.PenPx * SheetTwipsPerPixel, Margin.Twips);
    if (&box == &Width) {
        if (twips > Geo.SheetWidthTwips) return refuse("This value is beyond the limit!");
        if (*value <= 0) return refuse("You should input some nonzero value in the box!");
    } else if (&box == &Height) {
        if (twips > free) return refuse("Not sufficient space on the paper sheet!");
        if (*value <= 0) return refuse("You should input some nonzero value in the box!");
    } else {
        if (twips - Margin.Twips > free) return refuse("Not sufficient space on the paper sheet!");
        if (*value < 0) return refuse("You should input some value in the box!");
    }
    box.Twips = twips;
    box.Accepted = edit->text();
    ComputePrintGeometry();
}

void PrintSet::SetupCountBox(CountBox& box) {
    QLineEdit* edit = box.Box;
    edit->setMaximumWidth(48);
    box.Accepted = edit->text();
    Toolkit::OnKeyPress(edit, [this, &box, edit](char32_t key) -> char32_t {
        if (key == 8) return key;
        if (key == 13) { // the time scale is applied by leaving for Go; the start stays in its box
            if (&box == &Scale) Command_Print->setFocus();
            return 0;
        }
        if (key >= '0' && key <= '9') {
            if (edit->cursorPosition() == 0 && !edit->hasSelectedText()) edit->clear();
            if (edit->text().trimmed().size() - edit->selectedText().trimmed().size() >= box.Digits) return 0;
            return key;
        }
        ShowBox({.Title = box.DigitTitle, .Text = "You ought to input a digit!", .Icon = Core::BoxIcon::Exclamation});
        edit->setFocus();
        return 0;
    });
    Toolkit::OnLostFocus(edit, [this, &box] { LeaveCountBox(box); });
}

bool PrintSet::LeaveCountBox(CountBox& box) {
    if (Refusing) { // the count in force comes back without a box of its own
        box.Box->setText(box.Accepted);
        return false;
    }
    const std::optional<double> value = Core::ReadNumber(box.Box->text().trimmed().toStdString());
    if (!value || *value < box.Min || *value > box.Max) {
        const QScopedValueRollback refusing(Refusing, true);
        ShowBox({.Title = box.RangeTitle, .Text = box.RangeText, .Icon = Core::BoxIcon::Information});
        box.Box->setText(box.Accepted);
        box.Box->setFocus();
        return false;
    }
    box.Value = Core::RoundToInt(*value);
    box.Box->setText(QString::fromStdString(Core::Str(std::int64_t(box.Value))));
    box.Accepted = box.Box->text();
    ComputePrintGeometry();
    return true;
}

void PrintSet::StepCount(CountBox& box, int by) {
    const int next = box.Value + by;
    if (next < box.Min || next > box.Max) return;
    box.Box->setText(QString::fromStdString(Core::Str(std::int64_t(next))));
    box.Box->setFocus();
    LeaveCountBox(box);
}

void PrintSet::EnableCommands(bool enabled) {
    for (QWidget* w : HeldOff) w->setEnabled(enabled);
}

void PrintSet::ShowProgress(int done, int of) {
    if (done == 0) Picture_Go->Start(of);
    Picture_Go->Fill(done);
    QApplication::processEvents();
}

bool PrintSet::StartRun() {
    if (Geo.PointsPerPeriod < 2) {
        ShowBox(SetupBox("You should input some nonzero value in the box!"));
        Width.Box->setFocus();
        return false;
    }
    RunGeo = Geo;
    RunType = Type;
    RunBegin = Spec.Begin ? Begin.Value : 0;
    Run = Runs.Make(*Type);
    Picture_Go->Start(std::max(RunBegin, 1));
    Run->Start({.BeginPeriod = RunBegin, .Geometry = RunGeo}, [this](int i) { Picture_Go->Fill(i); });
    if (const std::optional<std::string> problem = Run->Problem()) {
        ShowBox({.Title = "Print Job", .Text = *problem, .Icon = Core::BoxIcon::Exclamation});
        Run.reset();
        return false;
    }
    return true;
}

void PrintSet::Go() {
    if (Running) return;
    Toolkit::WaitCursor wait;
    Running = true;
    EnableCommands(false);
    Command_Print->setEnabled(false);
    Command_More->setEnabled(false);
    Label_Ready->hide();
    MoreCount = 0;
    const bool writing = Check_Write->isChecked();
    if (!writing) {
        // The plot and what goes above and under it must fit on what is left of the sheet.
        int needed = (Check_Header->isChecked() ? (PageEmpty ? 0 : 200) + Spec.Page.HeadingAdvanceTwips / 2 : 0) +
                     (Check_Legend->isChecked() ? 225 : 0) + 2 * Geo.HalfHeightPx + 2;
        if (needed * SheetTwipsPerPixel > FreeHeightTwips(Geo, Page.PenPx * SheetTwipsPerPixel, Margin.Twips)) {
            ShowBox(SetupBox("No space for the next plot on the sheet!"));
            EndRun();
            Command_Print->setEnabled(true);
            return;
        }
    }
    Label_Time->setText(QString::number(RunBegin));
    Label_Time->show();
    if (!StartRun()) {
        EndRun();
        Command_Print->setEnabled(true);
        Picture_Go->Clear();
        return;
    }
    Label_Time->setText(QString::number(RunBegin));
    if (writing)
        WriteFile();
    else
        PrintPlot();
    EndRun();
}

void PrintSet::PrintPlot() {
    const PlotLook& type = *RunType;
    if (Check_Header->isChecked()) {
        Page.Heading(Text_Header->toPlainText().toStdString(), !PageEmpty, RunGeo);
        Check_Header->setChecked(false);
    }
    PageEmpty = false;
    if (Check_Legend->isChecked()) Page.LegendLine(Run->LegendLine(), RunGeo);
    Picture_Go->Start(RunGeo.Periods);
    const int top = Page.PenPx;
    Page.Curves(*Run, type, RunGeo, top, false, [this](int i) {
        Label_Time->setText(QString::number(RunBegin + i));
        ShowProgress(i, RunGeo.Periods);
    });
    Page.Frame(type, Run->Labels(), RunGeo, top, RunBegin);
    MoreCount = 1;
    SavedTopPx = top;
    if (Check_Caption->isChecked())
        Page.Caption(Text_Caption->toPlainText().toStdString(), RunGeo, top, !Check_Values->isChecked());
    else
        Page.PenPx = top + 2 * RunGeo.HalfHeightPx;
    if (Check_Values->isChecked())
        Page.Parameters(Run->ParameterLines(), RunGeo);
    else
        Page.PenPx += 300 / SheetTwipsPerPixel;
    Label_Ready->setText("Ready");
    Label_Ready->show();
    Command_More->setEnabled(Run->CanContinue());
}

void PrintSet::More() {
    if (Running || !Run) return;
    Toolkit::WaitCursor wait;
    Running = true;
    EnableCommands(false);
    Command_Print->setEnabled(false);
    Command_More->setEnabled(false);
    Label_Ready->hide();
    const PlotLook& type = *RunType;
    const int pen = Page.PenPx;
    Picture_Go->Start(RunGeo.Periods);
    const int offset = RunBegin + MoreCount * RunGeo.Periods;
    Page.Curves(*Run, type, RunGeo, SavedTopPx, true, [this, offset](int i) {
        Label_Time->setText(QString::number(offset + i));
        ShowProgress(i, RunGeo.Periods);
    });
    ++MoreCount;
    Page.PenPx = pen;
    Label_Ready->show();
    Command_More->setEnabled(Run->CanContinue());
    EndRun();
}

void PrintSet::WriteFile() {
    const int periods = RunGeo.Periods;
    const int points = RunGeo.PointsPerPeriod;
    bool firstTry = true;
    const WriteOutcome outcome = WriteDataFile(this, Spec.File, [&](Core::TextFile& file) {
        if (!firstTry) { // a second try after a failure writes the same motion again
            Run = Runs.Make(*RunType);
            Run->Start({.BeginPeriod = RunBegin, .Geometry = RunGeo}, [](int) {});
        }
        firstTry = false;
        Picture_Go->Start(periods);
        for (const char* column : Spec.File.Columns) file.Text(column);
        file.EndLine();
        auto row = [&](double time) {
            const std::vector<double> values = Run->Row(time);
            for (std::size_t c = 0; c < values.size(); ++c) {
                if (Run->DoubleColumn(c))
                    file.Double(values[c]);
                else
                    file.Number(values[c]);
            }
            file.EndLine();
        };
        row(RunBegin);
        for (int i = 0; i < periods; ++i) {
            for (int j = 1; j <= points; ++j) {
                Run->AdvancePoint();
                row(double(float(i + RunBegin + double(j) / points)));
            }
            Label_Time->setText(QString::number(RunBegin + i + 1));
            ShowProgress(i + 1, periods);
        }
        if (Check_Values->isChecked()) {
            file.Line();
            file.Line();
            for (const std::string& line : Run->Description()) file.Line(line);
        }
    });
    Run.reset(); // More continues printed plots only
    if (outcome == WriteOutcome::Written) {
        Check_Write->setChecked(false);
        Label_Ready->setText("Ready");
        Label_Ready->show();
    } else {
        Label_Ready->hide();
        Label_Time->hide();
        Picture_Go->Clear();
    }
    Command_Print->setEnabled(true);
}

void PrintSet::EndRun() {
    Running = false;
    EnableCommands(true);
    Command_Eject->setEnabled(!PageEmpty);
    Margin.Box->setEnabled(PageEmpty);
}

void PrintSet::Eject() {
    if (Running) return;
    if (PageEmpty) {
        ComputePrintGeometry();
        return;
    }
    Toolkit::WaitCursor wait;
    Picture_Go->Start(1);
    Label_Ready->setText("Wait, please...");
    Label_Ready->show();
    QApplication::processEvents();
    const Core::FileStatus status = Device->EndDocument();
    if (!status)
        ShowBox({.Title = "Print Job",
                 .Text = status.Error + "\n" + Spec.EjectProblem,
                 .Icon = Core::BoxIcon::Exclamation});
    Picture_Go->Clear();
    Label_Ready->hide();
    Label_Time->hide();
    Command_Eject->setEnabled(false);
    Command_More->setEnabled(false);
    Command_Print->setEnabled(true);
    Run.reset();
    PageEmpty = true;
    Ejected();
    ComputePrintGeometry();
}

} // namespace Lab
