#include "Common/Lab/Spectr/SpectrView.h"

#include "Common/Lab/View/SystLayout.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Lab {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The half-heights of the upper and the lower time chart about their zero lines, the lower one drawn in `lower` of
// the pair's twice `height` pixels. Each chart is an odd number of pixels high, and whatever the split the pair takes
// the pixels of an even one, so that the window keeps the size it is shown at.
std::pair<int, int> ChartHalves(int height, int lower) {
    const int lowerHalf = lower / 2 - 1;
    return {2 * (height / 2) - 2 - lowerHalf, lowerHalf};
}

} // namespace

std::string HarmonicOrdinal(int number) {
    static const char* const first[] = {"st", "nd", "rd"};
    return std::to_string(number) + "-" + (number >= 1 && number <= 3 ? first[number - 1] : "th");
}

void DrawNumberStrip(Toolkit::Picture& strip, const std::vector<StripNumber>& numbers, const QColor& back,
                     const QColor& text) {
    const QSize size = strip.PictureSize();
    strip.SetBackColor(back);
    strip.SetScale(0, 0, size.width(), size.height());
    strip.ClearImage();
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 8);
    for (const StripNumber& n : numbers)
        strip.Image().Text(std::clamp(n.X, 4.0, size.width() - 7.0), 0, QString::number(n.Number), text, font,
                           Qt::AlignHCenter | Qt::AlignTop);
}

std::string DrawCaption(int number) {
    return "&Draw " + HarmonicOrdinal(number);
}

SpectrView::SpectrView(WindowSet& windows, const SpectrSpec& spec, Physics& physics)
    : SystView(windows, spec.View, physics)
    , Design(spec)
    , DrawAllTicks(this, "Timer_DrawAll") {
    // The live motion is one steady cycle after another: no restart from the initial conditions, no period skip.
    for (const char* name : {spec.View.Layout.RestartButton, "Command_Skip"})
        if (QPushButton* b = Button(name)) b->hide();
    if (QLabel* unit = Find(spec.View.Layout.SkipUnitLabel)) unit->hide();
    Progress().hide();
    Skipping().Box()->hide();
    Skipping().Spin()->hide();
    for (const char* name : {"Label_Pos", "Label_Neg"})
        if (QLabel* w = Find(name)) w->hide();
    // Without its figure either, the row under the dial is empty and takes no room.
    if (QLabel* under = Find("Label_180"); under && !spec.View.Layout.Figures.Bottom) {
        QSizePolicy policy = under->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        under->setSizePolicy(policy);
    }
    // A view with no rows of initial conditions shows no empty frame for them (one with no properties has no frame
    // for them at all).
    if (spec.View.Layout.Initial.empty())
        if (auto* w = Toolkit::Named<QWidget>(*this, spec.View.Layout.InitialFrame, "frame")) w->hide();
    AddPanelWidget(BuildCommands());
    AddBelow(BuildCharts());
    DrawAllTicks.OnTick([this] { DrawAllStep(); });
    if (QMenu* context = ContextMenu()) {
        QAction* first = context->actions().isEmpty() ? nullptr : context->actions().first();
        for (const SpectrContextItem& item : spec.Context) {
            auto* a = new QAction(Q(item.Caption), context);
            connect(a, &QAction::triggered, this, [this, c = item.Command] { RunHarmonic(c); });
            context->insertAction(first, a);
        }
    }
}

void SpectrView::RunHarmonic(SpectrCommand command) {
    switch (command) {
    case SpectrCommand::Draw:
        return Draw();
    case SpectrCommand::Add:
        return Add();
    case SpectrCommand::Skip:
        return SkipHarmonic();
    case SpectrCommand::DrawAll:
        return DrawAll();
    case SpectrCommand::AddAll:
        return AddAll();
    }
}

SpectrView::~SpectrView() = default;

int SpectrView::Count() const {
    return std::max<int>(1, int(Shown.Upper.Terms.size()));
}

QColor SpectrView::Slot(Core::Color Core::Palette::*slot) {
    return Toolkit::Bgr(Shared().Colors.*slot);
}

QColor SpectrView::HarmonicColor(int index) {
    const auto& colors = Shared().Options.DarkBackground ? Design.DarkColors : Design.WhiteColors;
    if (colors.empty()) return Slot(&Core::Palette::AngleColor);
    return Toolkit::Bgr(colors[std::size_t(index) % colors.size()]);
}

QWidget* SpectrView::BuildCommands() {
    QGroupBox* frame = Toolkit::Frame(this, "Frame3D5", Q(Design.AmplitudesCaption));
    frame->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    AddContextOwner(frame);
    auto* column = new QVBoxLayout(frame);
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 10);
    for (int i = 0; i < Design.AmplitudeLines; ++i) {
        QLabel* l = Toolkit::Label(frame, ("Label_Info" + std::to_string(i + 1)).c_str());
        l->setFont(Toolkit::Font(Toolkit::Face::Fixed, 10));
        column->addWidget(l);
        AddContextOwner(l);
        Info.push_back(l);
    }
    if (Design.Instructions) {
        QLabel* l = Toolkit::Label(frame, "Label_Instr", Q(Design.Instructions));
        l->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
        l->setWordWrap(true);
        column->addWidget(l);
        AddContextOwner(l);
    }
    auto* grid = new QGridLayout;
    const QFont buttonFont = Toolkit::Font(Toolkit::Face::Sans, 9, true);
    auto button = [&](const char* name, const char* caption, std::function<void()> act, int row, int col) {
        QPushButton* b = Toolkit::Button(frame, name, Q(caption), std::move(act));
        b->setFont(buttonFont);
        b->setMinimumSize(Toolkit::PxSize(1100, 400));
        grid->addWidget(b, row, col);
        return b;
    };
    int row = 0;
    for (SpectrCommand c : Design.Commands) switch (c) {
        case SpectrCommand::Draw:
            Command_Draw = button(
                "Command_Draw", "&Draw 1-st", [this] { Draw(); }, 0, 0);
            grid->addWidget(Toolkit::Label(frame, "Label1", "harmonic component"), 0, 1, Qt::AlignCenter);
            break;
        case SpectrCommand::Add:
            Command_Add = button(
                "Command_Add",
                Design.AddCaption            ? Design.AddCaption
                : Design.AddOrdinalsUpTo > 0 ? "&Add 1-st"
                                             : "&Add up to 1",
                [this] { Add(); }, 0, 2);
            break;
        case SpectrCommand::Skip:
            button(
                "Command_Skip_H", "&Skip", [this] { SkipHarmonic(); }, 2, 0);
            break;
        case SpectrCommand::DrawAll: {
            button(
                "Command_All", Design.DrawAllCaption, [this] { DrawAll(); }, 1, 0);
            auto* upTo = new QHBoxLayout;
            upTo->addWidget(new Toolkit::SpinButton(
                frame, "Spin_UpTo", [this] { SetUpTo(UpTo + 1); }, [this] { SetUpTo(UpTo - 1); }));
            Label_UpTo = Toolkit::Label(frame, "Label_UpTo", "up to 1");
            Label_UpTo->setFont(font);
            upTo->addWidget(Label_UpTo);
            grid->addLayout(upTo, 1, 1);
            break;
        }
        case SpectrCommand::AddAll:
            button(
                "Command_AddAll", "Add a&ll", [this] { AddAll(); }, 1, 2);
            break;
        }
    (void)row;
    button(
        "Command_Erase", "E&rase", [this] { Erase(); }, 2, 2);
    column->addLayout(grid);
    return frame;
}

// A bar chart with its caption over it, or under its number strip when it stands beside its time chart.
Toolkit::Picture* SpectrView::AddBars(QWidget* parent, QVBoxLayout* column, const SpectrChartSpec& c,
                                      const char* numbers, Toolkit::Picture*& numberStrip) {
    auto* bars =
        new Toolkit::Picture(parent, c.Bars, Toolkit::PxSize(Design.BarsTwips.width(), Design.BarsTwips.height()));
    const bool inside = Design.Bars == BarsStand::OnMiddle;
    QLabel* label = Toolkit::Label(inside ? static_cast<QWidget*>(bars) : parent, c.BarsLabel, Q(c.BarsCaption));
    label->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
    if (Design.BarsFrame && !inside) column->addWidget(label);
    column->addWidget(bars);
    AddContextOwner(bars);
    numberStrip = nullptr;
    if (Design.NumbersShown > 0) {
        numberStrip = new Toolkit::Picture(parent, numbers, Toolkit::PxSize(Design.BarsTwips.width(), 210));
        column->addWidget(numberStrip);
        AddContextOwner(numberStrip);
    }
    if (!Design.BarsFrame && !inside) column->addWidget(label);
    return bars;
}

QWidget* SpectrView::BuildCharts() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    if (Design.BarsFrame) {
        QGroupBox* bars = Toolkit::Frame(box, Design.BarsFrame, Q(Design.BarsCaption));
        bars->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
        AddContextOwner(bars);
        auto* barColumn = new QVBoxLayout(bars);
        barColumn->setSpacing(2);
        UpperBarPic = AddBars(bars, barColumn, Design.Upper, "Pic_Dial", UpperNumberPic);
        LowerBarPic = AddBars(bars, barColumn, Design.Lower, "Pic_DialV", LowerNumberPic);
        row->addWidget(bars);
    }
    QGroupBox* charts = Toolkit::Frame(box, "Frame_Plots", Q(Design.ChartsCaption));
    charts->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    AddContextOwner(charts);
    const QSize size = Toolkit::PxSize(Design.ChartTwips.width(), Design.ChartTwips.height());
    Upper = std::make_unique<StripChart>(charts, Design.Upper.Chart, size, Sweep::Right);
    Lower = std::make_unique<StripChart>(charts, Design.Lower.Chart, size, Sweep::Right);
    // At the heights every analysis gives them, so that the window is sized for those when it is loaded.
    const auto [upperHalf, lowerHalf] = ChartHalves(size.height(), size.height());
    Upper->Layout(size.width() - 1, upperHalf);
    Lower->Layout(size.width() - 1, lowerHalf);
    QLabel* time = Toolkit::Label(charts, "Label_Time_Axis", "time");
    time->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
    if (Design.BarsFrame) {
        auto* chartColumn = new QVBoxLayout(charts);
        chartColumn->setSpacing(2);
        chartColumn->addWidget(&Upper->Picture());
        chartColumn->addWidget(&Lower->Picture());
        chartColumn->addWidget(time, 0, Qt::AlignRight);
    } else {
        // Each bar chart to the left of the time chart of its quantity; the time axis's label under the lower
        // one, in the room its bar chart's caption leaves.
        auto* grid = new QGridLayout(charts);
        grid->setSpacing(2);
        grid->setHorizontalSpacing(8);
        const auto pair = [&](int gridRow, const SpectrChartSpec& c, const char* numbers, Toolkit::Picture*& strip,
                              StripChart& chart, QLabel* under) {
            auto* column = new QVBoxLayout;
            column->setSpacing(2);
            Toolkit::Picture* bars = AddBars(charts, column, c, numbers, strip);
            column->addStretch(1);
            grid->addLayout(column, gridRow, 0);
            auto* right = new QVBoxLayout;
            right->setSpacing(2);
            right->addWidget(&chart.Picture());
            if (under) right->addWidget(under, 0, Qt::AlignRight);
            right->addStretch(1);
            grid->addLayout(right, gridRow, 1);
            return bars;
        };
        UpperBarPic = pair(0, Design.Upper, "Pic_Dial", UpperNumberPic, *Upper, nullptr);
        LowerBarPic = pair(1, Design.Lower, "Pic_DialV", LowerNumberPic, *Lower, time);
        grid->setColumnStretch(2, 1);
    }
    AddContextOwner(&Upper->Picture());
    AddContextOwner(&Lower->Picture());
    row->addWidget(charts, 1);
    return box;
}

// --- The analysis and the charts ---

void SpectrView::Reanalyse() {
    StopDrawAll();
    // The pictures start from their design sizes every time, the height split between the two pairs as the
    // simulator asks, so that no layout is taken from the one before.
    const QSize chart = Toolkit::PxSize(Design.ChartTwips.width(), Design.ChartTwips.height());
    const QSize bars = Toolkit::PxSize(Design.BarsTwips.width(), Design.BarsTwips.height());
    const double share = std::clamp(LowerShare(), 0.25, 0.75);
    const int lowerChart = int(std::lround(2 * chart.height() * share));
    const int lowerBars = int(std::lround(2 * bars.height() * share));
    Upper->Picture().Resize({chart.width(), 2 * chart.height() - lowerChart});
    Lower->Picture().Resize({chart.width(), lowerChart});
    UpperBarPic->Resize({bars.width(), 2 * bars.height() - lowerBars});
    LowerBarPic->Resize({bars.width(), lowerBars});
    Shown = Analyse();
    UpTo = Count() - 1; // every activation offers all harmonics
    Columns = Shown.ColumnsPerCycle > 0 ? Shown.ColumnsPerCycle
                                        : std::max(2, (chart.width() - 1) / std::max(1, Shown.Cycles) / 2 * 2);
    const auto [upperHalf, lowerHalf] = ChartHalves(chart.height(), lowerChart);
    Upper->Layout(Columns * Shown.Cycles, upperHalf);
    Lower->Layout(Columns * Shown.Cycles, lowerHalf);
    DrawAxes();
    ShowAmplitudes();
    EnableCommands(true);
    if (Command_Add) Command_Add->setEnabled(Design.Add == AddThen::MovesOn);
    // An analysis may leave the charts narrower than built (whole cycles across them): the window is laid out for
    // that now, not one posted request per level after it is shown.
    SettleLayout(this);
}

void SpectrView::EnableCommands(bool enabled) {
    // Those of the harmonic commands that the view has (SpectrSpec::Commands), Erase and Go.
    for (const char* name : {"Command_Draw", "Command_Add", "Command_Skip_H", "Command_All", "Command_AddAll",
                             "Command_Erase", "Command_Go"})
        if (auto* b = Toolkit::NamedIfThere<QPushButton>(*this, name)) b->setEnabled(enabled);
    if (auto* spin = Toolkit::NamedIfThere<QWidget>(*this, "Spin_UpTo")) spin->setEnabled(enabled);
}

void SpectrView::ShowNothing() {
    StopDrawAll();
    Pause();
    Shown = {};
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    for (StripChart* c : {Upper.get(), Lower.get()}) c->Clear(back);
    for (Toolkit::Picture* p : {UpperBarPic, LowerBarPic, UpperNumberPic, LowerNumberPic}) {
        if (!p) continue;
        p->SetBackColor(back);
        p->ClearImage();
    }
    DrawnList.clear();
    SumList.clear();
    ShowAmplitudes();
    EnableCommands(false);
}

void SpectrView::DrawAxes(bool bars) {
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    const QColor axis = Slot(&Core::Palette::AxisColor);
    const QColor grid = Slot(&Core::Palette::GridColor);
    for (StripChart* c : {Upper.get(), Lower.get()}) {
        c->Clear(back);
        c->ZeroLine(axis);
        c->HalfLines(grid);
        const int lines = std::max(1, Shown.LinesPerCycle);
        c->TimeLines(double(Columns) / lines, Shown.Cycles * lines - 1, grid);
        for (double at : Shown.CycleLines) c->TimeLines(at * Columns, 1, grid, Qt::DotLine);
        c->Restart();
    }
    DrawnList.clear();
    SumList.clear();
    if (bars) DrawBars();
    Next = Last = 0;
    if (Command_Add) Command_Add->setEnabled(Design.Add == AddThen::MovesOn);
    ShowCaptions();
    StartLive();
    RestartTraces();
}

void SpectrView::RedrawZeroLines() {
    const QColor axis = Slot(&Core::Palette::AxisColor);
    Upper->ZeroLine(axis);
    Lower->ZeroLine(axis);
}

void SpectrView::RestartTraces() {
    const auto [u, l] = LiveValues();
    UpperTrace.Start(u * Shown.UpperScale);
    LowerTrace.Start(l * Shown.LowerScale);
}

double SpectrView::BarX(int width, int index) const {
    if (Design.BarSpacing > 0 && index < int(Shown.Upper.Terms.size()))
        return Shown.Upper.Terms[std::size_t(index)].Number * (width / Design.BarSpacing);
    return (2 * index + 1) * double(width) / (2 * Design.BarsShown + 1);
}

double SpectrView::BarsScale(Toolkit::Picture& bars) {
    const QSize size = bars.PictureSize();
    if (Design.Bars == BarsStand::OnMiddle) {
        const double half = size.height() / 2.0;
        bars.SetScale(0, half, size.width(), half - size.height());
        return half - 2;
    }
    bars.SetScale(0, size.height() - 3, size.width(), -3);
    return size.height() - 6;
}

void SpectrView::PlaceBarsCaption(Toolkit::Picture& bars, const SpectrChartSpec& chart) {
    if (Design.Bars != BarsStand::OnMiddle) return;
    auto* label = Toolkit::Named<QLabel>(bars, chart.BarsLabel, "label");
    if (!label) return;
    // Just under the zero line, in the colour of the curves, over the chart's own background.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Slot(&Core::Palette::AngleColor));
    label->setPalette(palette);
    label->adjustSize();
    const QSize size = bars.PictureSize();
    label->move(std::max(0, (size.width() - label->width()) / 2), size.height() / 2 + 4);
}

void SpectrView::DrawBars() {
    const int plain = Design.PlainBars > 0 ? Design.PlainBars : Design.BarsShown;
    auto bars = [&](Toolkit::Picture& p, const Core::Spectrum& s, double scale, const QColor& color) {
        const QSize size = p.PictureSize();
        p.SetBackColor(Slot(&Core::Palette::PlotBackColor));
        const double top = BarsScale(p);
        p.ClearImage();
        p.Image().Line(0, 0, size.width(), 0, Slot(&Core::Palette::AxisColor));
        // A bar reaches the top for the largest shown amplitude at most; the scale of the charts stays as it is.
        double largest = 0;
        for (int i = 0; i < int(s.Terms.size()) && i < plain; ++i)
            largest = std::max(largest, s.Terms[i].Amplitude() * scale);
        const double fit = largest > top ? top / largest : 1.0;
        for (int i = 0; i < int(s.Terms.size()) && i < plain; ++i) {
            const double x = BarX(size.width(), i);
            p.Image().Line(x, 0, x, s.Terms[i].Amplitude() * scale * fit, color, 1);
        }
    };
    bars(*UpperBarPic, Shown.Upper, Shown.UpperScale, Slot(Design.Upper.Curve));
    bars(*LowerBarPic, Shown.Lower, Shown.LowerScale, Slot(Design.Lower.Curve));
    PlaceBarsCaption(*UpperBarPic, Design.Upper);
    PlaceBarsCaption(*LowerBarPic, Design.Lower);
    std::vector<StripNumber> numbers;
    for (int i = 0; i < Design.NumbersShown && i < int(Shown.Upper.Terms.size()); ++i)
        numbers.push_back({BarX(UpperBarPic->PictureSize().width(), i), Shown.Upper.Terms[std::size_t(i)].Number});
    for (Toolkit::Picture* strip : {UpperNumberPic, LowerNumberPic})
        if (strip)
            DrawNumberStrip(*strip, numbers, Slot(&Core::Palette::PlotBackColor), Slot(&Core::Palette::AngleColor));
}

void SpectrView::Curve(StripChart& chart, const Core::Spectrum& s, int first, int last, double scale, bool mean,
                       const QColor& color) {
    const int at = chart.At();
    Core::Spectrum part;
    part.Mean = mean ? s.Mean : 0;
    for (int i = first; i <= last && i < int(s.Terms.size()); ++i) part.Terms.push_back(s.Terms[i]);
    auto value = [&](int x) {
        return part.PartialSum(int(part.Terms.size()), 2 * std::numbers::pi * x / Columns) * scale;
    };
    Trace t;
    t.Start(value(0));
    chart.Restart();
    for (int x = 1; x <= chart.Length(); ++x) {
        chart.Advance();
        chart.Segment(t, value(x), color, 1);
    }
    chart.Restart();
    for (int x = 0; x < at; ++x) chart.Advance();
}

void SpectrView::DrawHarmonic(int index) {
    if (index >= Count()) return;
    const QColor c = HarmonicColor(index);
    if (index < Design.BarsShown) {
        auto bar = [&](Toolkit::Picture& p, const Core::Spectrum& s, double scale) {
            if (index >= int(s.Terms.size())) return;
            const double x = BarX(p.PictureSize().width(), index);
            const double h = std::min(s.Terms[index].Amplitude() * scale, BarsScale(p));
            p.Image().Line(x, 2, x, h, c, 3);
        };
        bar(*UpperBarPic, Shown.Upper, Shown.UpperScale);
        bar(*LowerBarPic, Shown.Lower, Shown.LowerScale);
    }
    Curve(*Upper, Shown.Upper, index, index, Shown.UpperScale, false, c);
    Curve(*Lower, Shown.Lower, index, index, Shown.LowerScale, false, c);
    DrawnList.push_back(index);
}

void SpectrView::DrawSum(int last) {
    last = std::min(last, Count() - 1);
    // A motion about a displaced mean: its level as a dotted line under the sums.
    const auto mean = [](StripChart& chart, double level, const QColor& color) {
        if (level == 0) return;
        const int at = chart.At();
        chart.Restart();
        Trace t;
        t.Start(level);
        for (int x = 1; x <= chart.Length(); x += 2) {
            chart.Advance();
            chart.Dot(level, color);
            chart.Advance();
        }
        chart.Restart();
        for (int x = 0; x < at; ++x) chart.Advance();
    };
    const QColor desktop = Toolkit::Bgr(Core::DesktopColor);
    mean(*Upper, Shown.Upper.Mean * Shown.UpperScale, desktop);
    mean(*Lower, Shown.Lower.Mean * Shown.LowerScale, desktop);
    Curve(*Upper, Shown.Upper, 0, last, Shown.UpperScale, true, Slot(Design.Upper.Sum));
    Curve(*Lower, Shown.Lower, 0, last, Shown.LowerScale, true, Slot(Design.Lower.Sum));
    SumList.push_back(last);
}

void SpectrView::ShowCaptions() {
    const auto number = [this](int i) {
        return i < int(Shown.Upper.Terms.size()) ? Shown.Upper.Terms[i].Number : 2 * i + 1;
    };
    if (Command_Draw) Command_Draw->setText(Q(DrawCaption(number(std::min(Next, Count() - 1)))));
    if (Command_Add && !Design.AddCaption) {
        const int n = number(Last);
        Command_Add->setText(
            Q(n <= Design.AddOrdinalsUpTo ? "&Add " + HarmonicOrdinal(n) : "&Add up to " + std::to_string(n)));
    }
    if (Label_UpTo) Label_UpTo->setText(Q("up to " + std::to_string(number(UpTo))));
}

void SpectrView::ShowAmplitudes() {
    for (int i = 0; i < int(Info.size()); ++i) Info[i]->setText(Q(AmplitudeText(i)));
}

// --- Commands ---

void SpectrView::Draw() {
    DrawHarmonic(Next);
    if (Command_Add) Command_Add->setEnabled(true);
    if (Next < Count() - 1) {
        Last = Next;
        ++Next;
    } else {
        Last = Next;
    }
    ShowCaptions();
}

void SpectrView::Add() {
    if (Command_Add && !Command_Add->isEnabled()) return; // also from the context menu
    DrawSum(Last);
    if (Design.Add == AddThen::Stays) {
        Command_Add->setEnabled(false);
        return;
    }
    if (Last < Count() - 1) Next = ++Last;
    ShowCaptions();
}

void SpectrView::SkipHarmonic() {
    StopDrawAll();
    if (Next < Count() - 1) Last = ++Next;
    ShowCaptions();
}

void SpectrView::DrawAll() {
    StopDrawAll();
    if (Next > UpTo) {
        Next = Last = 0;
        ShowCaptions();
        return;
    }
    DrawAllAt = Next;
    DrawAllLeft = UpTo - Next + 1;
    DrawAllTicks.SetInterval(DrawAllMs);
    DrawAllTicks.SetEnabled(true);
    DrawAllStep();
}

void SpectrView::DrawAllStep() {
    if (DrawAllLeft <= 0) return StopDrawAll();
    DrawHarmonic(DrawAllAt);
    if (Design.DrawAll == DrawAllDraws::HarmonicsAndSums) DrawSum(DrawAllAt);
    Last = DrawAllAt;
    Next = std::min(DrawAllAt + 1, Count() - 1);
    ++DrawAllAt;
    if (--DrawAllLeft == 0) {
        StopDrawAll();
        if (Design.DrawAll == DrawAllDraws::Harmonics)
            Next = Last = 0;
        else if (!SystRunning())
            GoOrPause();
    }
    ShowCaptions();
}

void SpectrView::StopDrawAll() {
    DrawAllLeft = 0;
    DrawAllTicks.SetEnabled(false);
}

void SpectrView::AddAll() {
    DrawSum(UpTo);
}

void SpectrView::SetUpTo(int index) {
    UpTo = std::clamp(index, Design.DrawAll == DrawAllDraws::Harmonics ? 1 : 0, Count() - 1);
    ShowCaptions();
}

void SpectrView::Erase() {
    StopDrawAll();
    Pause();
    SetGoCaption(Design.StartCaption);
    DrawAxes(!Design.EraseKeepsBars);
    RedrawSystRotor();
}

// --- SystView hooks ---

void SpectrView::Activated(Core::FormCode reason) {
    StopDrawAll();
    SystView::Activated(reason);
    Reanalyse();
    SetGoCaption(Design.StartCaption);
    RedrawSystRotor();
}

void SpectrView::Run(SystCommand command) {
    if (command == SystCommand::Erase) return Erase();
    if (command != SystCommand::StartPause) StopDrawAll();
    SystView::Run(command);
}

void SpectrView::BeforeGo() {
    StopDrawAll();
    if (Upper->At() == 0) RedrawZeroLines();
}

void SpectrView::Tick() {
    if (!RunFrame()) return;
    const auto [u, l] = LiveValues();
    for (StripChart* c : {Upper.get(), Lower.get()}) {
        if (c->At() >= c->Length()) c->Restart();
        c->Advance();
        c->Cursor(Slot(&Core::Palette::CursorColor));
    }
    const double width = Shared().Options.ThinLines ? 2 : 3;
    const auto trace = [&](StripChart& chart, Trace& t, const SpectrChartSpec& c, double value) {
        const QColor color = Slot(c.Curve);
        if (!c.Steps) return chart.Segment(t, value, color, width);
        chart.Segment(t, t.Y, color, width);
        if (PixelOf(value) != t.Y) chart.Jump(t, value, color, 1);
    };
    trace(*Upper, UpperTrace, Design.Upper, u * Shown.UpperScale);
    trace(*Lower, LowerTrace, Design.Lower, l * Shown.LowerScale);
    if (Upper->At() >= Upper->Length()) {
        Upper->Restart();
        Lower->Restart();
        AfterFullSweep(
            Design.Over, [this] { RedrawZeroLines(); }, [this] { Erase(); });
    }
}

void SpectrView::Pause_() {
    Pause();
}

} // namespace Lab
