#include "Common/Lab/Plots/PlotsView.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

constexpr double LeastMaximum = 0.1 * Core::RadPerDeg; // any scale's last floor: 0.1 degree, or its velocity

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

QLabel* ScaleLabel(QWidget* parent, const char* name, const char* text = "") {
    QLabel* label = Toolkit::Label(parent, name, Q(text));
    label->setFont(Toolkit::Font(Toolkit::Face::Sans, 8, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

PlotsView::PlotsView(WindowSet& windows, const PlotsSpec& spec, Physics& physics)
    : SystView(windows, spec.View, physics)
    , Design(spec) {
    N1Box =
        MakeTimeScaleBox(spec.TimeScale, spec.DefaultPeriods, "Go", [this](int periods) { ApplyTimeScale(periods); });
    N1 = spec.DefaultPeriods;
    // The time scale and the legend side by side, above the Animation frame.
    auto* row = new QWidget(this);
    auto* beside = new QHBoxLayout(row);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->addWidget(N1Box->Frame());
    if (!spec.Legend.empty()) beside->addWidget(BuildLegend());
    AddPanelWidget(row);
    AddBelow(BuildCharts());
    OfferErase([this] { Erase(); });
    DesignAreaWidth = AreaWidth = Toolkit::Px(spec.ChartTwips.width()) + spec.AreaExtra;
    SizeCharts();
}

PlotsView::~PlotsView() = default;

QWidget* PlotsView::BuildLegend() {
    Pic_Legend = std::make_unique<PlotLegend>(this, Design.Legend.front());
    for (QWidget* owner : Pic_Legend->Owners()) AddContextOwner(owner);
    return Pic_Legend->Frame();
}

QWidget* PlotsView::BuildCharts() {
    QGroupBox* frame = Toolkit::Frame(this, "Frame_Plots", Q(Design.ChartsCaption));
    frame->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(Toolkit::Px(90), Toolkit::Px(60), Toolkit::Px(120), Toolkit::Px(90));
    grid->setHorizontalSpacing(Toolkit::Px(45));
    grid->setVerticalSpacing(Toolkit::Px(90));
    const QSize chart = Toolkit::PxSize(Design.ChartTwips.width(), Design.ChartTwips.height());
    P_Ang = std::make_unique<StripChart>(frame, "P_Ang", chart, Sweep::Right);
    P_Vel = std::make_unique<StripChart>(frame, "P_Vel", chart, Sweep::Right);
    auto scale = [&](QLabel* top, const char* zeroName, QLabel* bottom) {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(top);
        column->addStretch(1);
        column->addWidget(ScaleLabel(frame, zeroName, "0"));
        column->addStretch(1);
        column->addWidget(bottom);
        return column;
    };
    Label_Ang = ScaleLabel(frame, "Label_Ang");
    Label_AngN = ScaleLabel(frame, "Label_AngN");
    Label_Vel = ScaleLabel(frame, "Label_Vel");
    Label_Vel_Neg = ScaleLabel(frame, "Label_Vel_Neg");
    for (QLabel* l : {Label_Ang, Label_AngN, Label_Vel, Label_Vel_Neg})
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance("-0.000"));
    grid->addLayout(scale(Label_Ang, "Label_Zero", Label_AngN), 0, 1);
    grid->addWidget(&P_Ang->Picture(), 0, 2, Qt::AlignLeft);
    grid->addLayout(scale(Label_Vel, "Label1", Label_Vel_Neg), 1, 1);
    grid->addWidget(&P_Vel->Picture(), 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    for (auto [chart, name] : {std::pair{P_Ang.get(), "Label_T1"}, std::pair{P_Vel.get(), "Label_T2"}}) {
        QLabel* time = Toolkit::Label(&chart->Picture(), name, "time");
        time->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
        time->adjustSize();
        AddContextOwner(&chart->Picture());
    }
    AddContextOwner(frame);
    return frame;
}

double PlotsView::CurveWidth() {
    return Shared().Options.LineWidth();
}

QColor PlotsView::Slot(Core::Color Core::Palette::*slot) {
    return Toolkit::Bgr(Shared().Colors.*slot);
}

// --- Layout and charts ---

void PlotsView::SetAreaWidth(int pixels) {
    AreaWidth = pixels;
    LayOutPlots();
    DrawPlotsAxes();
}

void PlotsView::LayOutPlots() {
    SizeCharts();
    SetSystTimeStep();
}

void PlotsView::SizeCharts() {
    N1 = N1Box->Value();
    Columns = AreaWidth / N1;
    if (Design.EvenColumns) Columns -= Columns % 2;
    const int half = Toolkit::Px(Design.ChartTwips.height()) / 2;
    for (StripChart* chart : {P_Ang.get(), P_Vel.get()}) {
        chart->Layout(PlotWidth(), half);
        QLabel* time = chart->Picture().findChild<QLabel*>();
        time->move(PlotWidth() - time->width() - 2, half + 2);
    }
}

void PlotsView::DrawPlotsAxes() {
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    const QColor axis = Slot(&Core::Palette::AxisColor);
    const QColor grid = Slot(&Core::Palette::GridColor);
    const double natural = NaturalPeriodColumns();
    for (StripChart* chart : {P_Vel.get(), P_Ang.get()}) {
        chart->Clear(back);
        chart->ZeroLine(axis);
        chart->HalfLines(axis);
        if (natural > 0) {
            const int pitch = std::max(1, Core::RoundToInt(natural));
            chart->TimeLines(natural, PlotWidth() / pitch, grid, Qt::DotLine);
        }
        chart->TimeLines(Columns, N1 - 1, chart == P_Ang.get() ? Slot(Design.AnglePeriodLines) : grid);
    }
    SetPlotsScales();
}

void PlotsView::SetPlotsScales() {
    N1Box->Show(N1);
    const PlotScales scales = FitScales();
    const double half = P_Ang->HalfHeight();
    auto px = [half](double maximum) {
        return half / (maximum > 0 && std::isfinite(maximum) ? maximum : LeastMaximum);
    };
    AngleScale = px(scales.Angle.Maximum);
    VelocityScale = px(scales.Velocity.Maximum);
    Label_Ang->setText(QString::fromStdString(scales.Angle.Top));
    Label_AngN->setText(QString::fromStdString(scales.Angle.Bottom));
    Label_Vel->setText(QString::fromStdString(scales.Velocity.Top));
    Label_Vel_Neg->setText(QString::fromStdString(scales.Velocity.Bottom));
    RestartPlotsCurves();
}

void PlotsView::RestartPlotsCurves() {
    P_Ang->Restart();
    P_Vel->Restart();
    Phys().RestartCurves();
    Drawn = Counted = 0;
    GlideSystNeedle();
    const Core::MotionState& m = Phys().Motion();
    AngleCurve.Start(m.Angle * AngleScale);
    VelocityCurve.Start(m.AngVelocity * VelocityScale);
}

void PlotsView::SetPlotsColours() {
    for (QLabel* time : {P_Ang->Picture().findChild<QLabel*>(), P_Vel->Picture().findChild<QLabel*>()}) {
        QPalette palette = time->palette();
        palette.setColor(QPalette::WindowText, Slot(&Core::Palette::AngleColor));
        time->setPalette(palette);
    }
    if (Pic_Legend) Pic_Legend->Draw(Shared().Colors, CurveWidth());
}

void PlotsView::SetChartsCaption(const std::string& caption) {
    Toolkit::Named<QGroupBox>(*this, "Frame_Plots", "frame")->setTitle(QString::fromStdString(caption));
}

void PlotsView::ShowLegend(bool shown) {
    if (Pic_Legend) Pic_Legend->Frame()->setVisible(shown);
}

void PlotsView::RedrawZeroLines() {
    const QColor axis = Slot(&Core::Palette::AxisColor);
    P_Ang->ZeroLine(axis);
    P_Vel->ZeroLine(axis);
}

void PlotsView::ApplyTimeScale(int) {
    LayOutPlots();
    DrawPlotsAxes();
}

// --- Load and activation ---

void PlotsView::Activated(Core::FormCode reason) {
    if (reason == Core::FormCode::St) N1Box->Show(ChooseTimeScale());
    SystView::Activated(reason);
    Drawn = Counted = 0;
    SetPlotsColours();
    LayOutPlots();
    DrawPlotsAxes();
    DrawSystDial(); // its marks may show the maxima just fitted
}

// --- The sweep ---

void PlotsView::Tick() {
    for (int c = 0; c < Design.ColumnsPerTick; ++c)
        if (!RunColumn()) return;
}

bool PlotsView::RunColumn() {
    Animator().AdvanceFrame();
    P_Ang->Advance();
    P_Vel->Advance();
    DrawPlotsColumn();
    // The sweep counts its own columns: a driven model in its steady state ends no period of its own.
    Animator().EndFrame();
    if (++Counted % Columns == 0 && ++Drawn >= N1) {
        Drawn = Counted = 0;
        HandlePlotsFull();
        return false;
    }
    return !Animator().BreakIfPast();
}

void PlotsView::DrawPlotsColumn() {
    const Core::MotionState& m = Phys().Motion();
    const QColor cursor = Slot(&Core::Palette::CursorColor);
    P_Vel->Cursor(cursor);
    P_Vel->Segment(VelocityCurve, m.AngVelocity * VelocityScale, Slot(&Core::Palette::VelocityColor), CurveWidth());
    P_Ang->Cursor(cursor);
    P_Ang->Segment(AngleCurve, m.Angle * AngleScale, Slot(&Core::Palette::AngleColor), CurveWidth());
}

void PlotsView::HandlePlotsFull() {
    P_Ang->Restart();
    P_Vel->Restart();
    AfterFullSweep(
        Design.Over, [this] { RedrawZeroLines(); }, [this] { Erase(); });
}

void PlotsView::BeforeGo() {
    if (P_Ang->At() == 0) RedrawZeroLines();
}

void PlotsView::StepOnce() {
    if (!BeginStep()) return;
    StepTicks(Design.StepTicks);
}

void PlotsView::Erase() {
    EraseToPeriodStart([this] { DrawPlotsAxes(); }, Design.AfterErase);
}

void PlotsView::Restart() {
    SystView::Restart();
    Drawn = Counted = 0;
    DrawPlotsAxes();
}

void PlotsView::EndSkip() {
    SystView::EndSkip();
    DrawPlotsAxes();
}

void PlotsView::ResizeWindow() {
    if (!isVisible()) return;
    if (Besides < 0) { // measured once, at the design width
        SettleLayout(this);
        // The charts have their design width in the window's least size, which may be wider than its layout.
        Besides = std::max(sizeHint().width(), minimumWidth()) - AreaWidth;
    }
    const int area = std::max(DesignAreaWidth, width() - Besides);
    if (area == AreaWidth) return;
    if (SystRunning()) GoOrPause();
    SetAreaWidth(area);
}

void PlotsView::ZoomWindow() {
    if (IsResizable()) {
        // The window takes its new size; ResizeWindow lays the charts out across it.
        IsZoomed = !IsZoomed;
        ZoomBySize(IsZoomed, false);
        return;
    }
    IsZoomed = !IsZoomed;
    ZoomToScreen(
        IsZoomed, [this](QSize spare) { SetAreaWidth(AreaWidth + spare.width()); },
        [this] { SetAreaWidth(DesignAreaWidth); });
}

} // namespace Lab
