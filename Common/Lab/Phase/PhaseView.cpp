#include "Common/Lab/Phase/PhaseView.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

constexpr double LeastMaximum = 0.01 * Core::RadPerDeg; // any scale's last floor

QLabel* ScaleLabel(QWidget* parent, const char* name, const char* text, Qt::Alignment align) {
    QLabel* label = Toolkit::Label(parent, name, QString::fromUtf8(text));
    label->setFont(Toolkit::Font(Toolkit::Face::Sans, 8, true));
    label->setAlignment(align);
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance("-0.000"));
    return label;
}

} // namespace

SystSpec PhaseWindowOf(SystSpec plots) {
    plots.Name = Win::Phase;
    plots.Code = Core::FormCode::Ph;
    plots.View = ViewKind::Phase;
    plots.Layout.Panel = PanelLayout::Apart;
    return plots;
}

PhaseView::PhaseView(WindowSet& windows, const PhaseSpec& spec, Physics& physics)
    : SystView(windows, spec.View, physics)
    , Design(spec) {
    N1Box = MakeTimeScaleBox(spec.TimeScale, spec.DefaultPeriods, "Go", [this](int) {
        LayOutPhasePlots();
        DrawPhaseAxes();
    });
    N1 = spec.DefaultPeriods;
    AddPanelWidget(N1Box->Frame());
    if (!spec.Legend.empty()) {
        Pic_Legend = std::make_unique<PlotLegend>(this, spec.Legend.front());
        AddPanelWidget(Pic_Legend->Frame());
        for (QWidget* owner : Pic_Legend->Owners()) AddContextOwner(owner);
    }
    BuildPlots();
    OfferErase([this] { Erase(); });
    VelocityWidth = Toolkit::Px(spec.VelocityStripTwips);
    AngleHeight = Toolkit::Px(spec.AngleStripTwips);
    SizeStrips();
}

PhaseView::~PhaseView() = default;

QWidget* PhaseView::BuildPlots() {
    auto* holder = new QWidget(this);
    holder->setObjectName("Frame_Phase");
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Toolkit::Px(60));
    grid->setVerticalSpacing(Toolkit::Px(30));
    const QSize plane = Toolkit::PxSize(Design.PlaneTwips.width(), Design.PlaneTwips.height());
    P_Phase = std::make_unique<PhasePlane>(holder, "P_Phase", plane);
    P_Vel = std::make_unique<StripChart>(holder, "P_Vel", QSize(Toolkit::Px(Design.VelocityStripTwips), plane.height()),
                                         Sweep::Right);
    P_Ang = std::make_unique<StripChart>(holder, "P_Ang", QSize(plane.width(), Toolkit::Px(Design.AngleStripTwips)),
                                         Sweep::Down);
    P_Phase->Layout(plane.width() / 2, plane.height() / 2);
    Label_Ang = ScaleLabel(holder, "Label_Ang", "", Qt::AlignRight | Qt::AlignBottom);
    Label_Vel = ScaleLabel(holder, "Label_Vel", "", Qt::AlignRight | Qt::AlignTop);
    Label_Vel_Neg = ScaleLabel(holder, "Label_Vel_Neg", "", Qt::AlignRight | Qt::AlignBottom);
    // Each plot in a captioned frame: the plane, the velocity strip with its scale on the left, the angle strip with
    // its scale (zero and right end) on top.
    auto frame = [&](const char* name, const char* caption, QBoxLayout* box) {
        QGroupBox* f = Toolkit::Frame(holder, name, QString::fromUtf8(caption));
        f->setFont(Toolkit::Font(Toolkit::Face::Sans, 8, true));
        f->setLayout(box);
        box->setContentsMargins(Toolkit::Px(45), Toolkit::Px(15), Toolkit::Px(45), Toolkit::Px(45));
        box->setSpacing(Toolkit::Px(30));
        AddContextOwner(f);
        return f;
    };
    auto* planeBox = new QVBoxLayout;
    QGroupBox* planeFrame = frame("P_Ph", "Phase Plane", planeBox);
    planeBox->addWidget(&P_Phase->Picture(), 0, Qt::AlignLeft | Qt::AlignTop);
    auto* scale = new QVBoxLayout;
    scale->setContentsMargins(0, 0, 0, 0);
    scale->addWidget(Label_Vel);
    scale->addStretch(1);
    scale->addWidget(ScaleLabel(holder, "Label1", "0", Qt::AlignRight | Qt::AlignVCenter));
    scale->addStretch(1);
    scale->addWidget(Label_Vel_Neg);
    auto* velocityBox = new QHBoxLayout;
    Frame_Vel = frame("Frame_Vel", Design.VelocityCaption, velocityBox);
    velocityBox->addLayout(scale);
    velocityBox->addWidget(&P_Vel->Picture(), 0, Qt::AlignLeft | Qt::AlignTop);
    velocityBox->addStretch(1);
    auto* angleBox = new QVBoxLayout;
    QGroupBox* angleFrame = frame("Frame_Ang", "Angle", angleBox);
    auto* angleScale = new QGridLayout;
    angleScale->addWidget(ScaleLabel(holder, "Label_Zero", "0", Qt::AlignCenter), 0, 0, Qt::AlignHCenter);
    angleScale->addWidget(Label_Ang, 0, 0, Qt::AlignRight);
    angleBox->addLayout(angleScale);
    angleBox->addWidget(&P_Ang->Picture(), 0, Qt::AlignLeft | Qt::AlignTop);
    angleBox->addStretch(1);
    grid->addWidget(planeFrame, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Frame_Vel, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(angleFrame, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    // The time scale, the Animation frame and the results in a row under the panel and the device.
    if (QWidget* row = SecondPanel()) grid->addWidget(row, 2, 1);
    // Room the window has beyond its frames widens the panel and the row under it, not an empty column.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    for (auto [picture, name] : {std::pair{&P_Vel->Picture(), "Label_T1"}, std::pair{&P_Ang->Picture(), "Label_T2"}}) {
        QLabel* time = Toolkit::Label(picture, name, "time");
        time->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
        time->adjustSize();
    }
    for (QWidget* w : {holder, static_cast<QWidget*>(&P_Phase->Picture()), static_cast<QWidget*>(&P_Vel->Picture()),
                       static_cast<QWidget*>(&P_Ang->Picture())})
        AddContextOwner(w);
    EmbedBody(holder, grid, 1, 1);
    return holder;
}

double PhaseView::CurveWidth() {
    return Shared().Options.LineWidth();
}

QColor PhaseView::Slot(Core::Color Core::Palette::*slot) {
    return Toolkit::Bgr(Shared().Colors.*slot);
}

void PhaseView::SetStripCaption(const std::string& caption) {
    Frame_Vel->setTitle(QString::fromStdString(caption));
}

void PhaseView::ShowLegend(bool shown) {
    if (Pic_Legend) Pic_Legend->Frame()->setVisible(shown);
}

// --- Layout ---

void PhaseView::SetStripArea(int velocityWidth, int angleHeight) {
    VelocityWidth = velocityWidth;
    AngleHeight = angleHeight;
    LayOutPhasePlots();
    DrawPhaseAxes();
}

void PhaseView::ZoomWindow() {
    IsZoomed = !IsZoomed;
    if (IsResizable()) {
        ZoomBySize(IsZoomed, true);
        return;
    }
    // The angle strip may come out a few rows longer than its room.
    ZoomToScreen(
        IsZoomed,
        [this](QSize spare) {
            SetStripArea(VelocityWidth + spare.width(), AngleHeight + std::max(0, spare.height() - Design.RowsExtra));
        },
        [this] { SetStripArea(Toolkit::Px(Design.VelocityStripTwips), Toolkit::Px(Design.AngleStripTwips)); });
}

void PhaseView::ResizeWindow() {
    if (!isVisible()) return;
    const QSize design(Toolkit::Px(Design.VelocityStripTwips), Toolkit::Px(Design.AngleStripTwips));
    // The strips have their design lengths in the window's least size, so that a period takes the rows and columns
    // its design gives it there; a larger window gives them what it adds.
    if (Besides.width() < 0) Besides = QSize(minimumWidth() - design.width(), minimumHeight() - design.height());
    // The angle strip may take a few rows more than its room.
    const int velocity = std::max(design.width(), width() - Besides.width());
    const int angle = std::max(design.height(), height() - Besides.height());
    if (velocity == VelocityWidth && angle == AngleHeight) return;
    if (SystRunning()) GoOrPause();
    SetStripArea(velocity, angle);
}

void PhaseView::LayOutPhasePlots() {
    SizeStrips();
    SetSystTimeStep();
}

void PhaseView::SizeStrips() {
    N1 = std::max(1, N1Box->Value());
    const int available = std::min(AngleHeight, Core::RoundToInt(VelocityWidth / 1.5)) + Design.RowsExtra;
    Rows = std::max(2, 2 * ((available / 2) / N1));
    const int half = P_Phase->HalfHeight();
    P_Vel->Layout(N1 * ColumnsPerPeriod(), half);
    P_Ang->Layout(N1 * Rows, P_Phase->HalfWidth());
    QLabel* t1 = Toolkit::Named<QLabel>(P_Vel->Picture(), "Label_T1", "label");
    t1->move(P_Vel->Length() - t1->width() - 2, half + 2);
    QLabel* t2 = Toolkit::Named<QLabel>(P_Ang->Picture(), "Label_T2", "label");
    t2->move(P_Phase->HalfWidth() + 3, P_Ang->Length() - t2->height() - 2);
}

void PhaseView::DrawPhaseAxes() {
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    const QColor axis = Slot(&Core::Palette::AxisColor);
    const QColor grid = Slot(&Core::Palette::GridColor);
    const int columns = ColumnsPerPeriod();
    P_Vel->Clear(back);
    P_Vel->ZeroLine(axis);
    P_Vel->HalfLines(axis);
    P_Ang->Clear(back);
    P_Ang->ZeroLine(grid);
    P_Ang->HalfLines(grid);
    // Natural periods: lines at multiples of the spacing while inside the strip, none when it is below a pixel.
    const double natural = NaturalPeriodColumns();
    if (natural >= 1.5) {
        P_Vel->TimeLines(natural, int(P_Vel->Length() / natural), grid, Qt::DotLine);
        const double rows = natural * 2 / 3;
        P_Ang->TimeLines(rows, int(P_Ang->Length() / rows), axis, Qt::DotLine);
    }
    P_Vel->TimeLines(columns, N1 - 1, grid);
    P_Ang->TimeLines(Rows, N1 - 1, Toolkit::Bgr(AnglePeriodLineColor(Shared().Colors)));
    P_Phase->Clear(back);
    P_Phase->Axes(grid, grid, axis);
    SetPhaseScales();
}

void PhaseView::SetPhaseScales() {
    N1Box->Show(N1);
    const PlotScales scales = FitScales();
    auto px = [](int half, double maximum) {
        return half / (maximum > 0 && std::isfinite(maximum) ? maximum : LeastMaximum);
    };
    P_Phase->SetScales(px(P_Phase->HalfWidth(), scales.Angle.Maximum),
                       px(P_Phase->HalfHeight(), scales.Velocity.Maximum));
    Label_Ang->setText(QString::fromStdString(scales.Angle.Top));
    Label_Vel->setText(QString::fromStdString(scales.Velocity.Top));
    Label_Vel_Neg->setText(QString::fromStdString(scales.Velocity.Bottom));
    RestartPhaseCurves();
}

void PhaseView::RestartPhaseCurves() {
    P_Ang->Restart();
    P_Vel->Restart();
    Phys().RestartCurves();
    Drawn = 0;
    Position = 0;
    GlideSystNeedle();
    const Core::MotionState& m = Phys().Motion();
    P_Phase->Start(m.Angle, m.AngVelocity);
    AngleCurve.Start(m.Angle * P_Phase->PxPerRad());
    VelocityCurve.Start(m.AngVelocity * P_Phase->PxPerVel());
}

void PhaseView::SetPhaseColours() {
    if (Pic_Legend) Pic_Legend->Draw(Shared().Colors, CurveWidth());
    for (QLabel* time : {P_Ang->Picture().findChild<QLabel*>(), P_Vel->Picture().findChild<QLabel*>()}) {
        QPalette palette = time->palette();
        palette.setColor(QPalette::WindowText, Slot(&Core::Palette::AngleColor));
        time->setPalette(palette);
    }
}

void PhaseView::RedrawZeroLines() {
    P_Vel->ZeroLine(Slot(&Core::Palette::AxisColor));
    P_Ang->ZeroLine(Slot(&Core::Palette::GridColor));
}

// --- Activation and commands ---

void PhaseView::Activated(Core::FormCode reason) {
    if (reason == Core::FormCode::St) N1Box->Show(ChooseTimeScale());
    SystView::Activated(reason);
    if (IsResizable()) ResizeWindow(); // from the first showing on
    Drawn = 0;
    SetPhaseColours();
    LayOutPhasePlots();
    DrawPhaseAxes();
    DrawSystDial(); // its marks may show the maxima just fitted
}

void PhaseView::BeforeGo() {
    if (P_Vel->At() == 0) RedrawZeroLines();
}

void PhaseView::StepOnce() {
    if (!BeginStep()) return;
    if (Design.StepSixths > 0) {
        for (int i = 0; i < Design.StepSixths && !SystRunning() && !Phys().Broken(); ++i)
            if (!RunSixth()) break;
        return;
    }
    StepTicks(Design.StepTicks);
}

void PhaseView::StepFromContext() {
    if (Design.ContextStepTicks <= 0) {
        StepOnce();
        return;
    }
    if (BeginStep()) StepTicks(Design.ContextStepTicks);
}

void PhaseView::Erase() {
    EraseToPeriodStart([this] { DrawPhaseAxes(); }, Design.AfterErase);
}

void PhaseView::Restart() {
    SystView::Restart();
    Drawn = 0;
    DrawPhaseAxes();
}

void PhaseView::EndSkip() {
    SystView::EndSkip();
    DrawPhaseAxes();
}

// --- The drawing cycle ---

void PhaseView::Tick() {
    RunTick();
    if (Design.TwiceOffMiddleSpeed && SystRunning() && Shared().Options.SpeedValue != 0 && !Phys().Broken()) RunTick();
}

void PhaseView::RunTick() {
    for (int i = 0; i < Design.SixthsPerTick; ++i)
        if (!RunSixth()) return;
}

bool PhaseView::RunSixth() {
    for (int i = 0; i < Design.SubframesPerSixth; ++i) {
        Phys().AdvanceSubframe();
        if (Design.TrajectoryEverySubframe) DrawTrajectory();
    }
    if (!Design.TrajectoryEverySubframe) DrawTrajectory();
    RedrawSystRotor();
    ShowTurningAngles();
    AnimationTimer().AddFrames(1);
    const int n = Position;
    Position = (n + 1) % 6;
    if (n == 1 || n == 3 || n == 5) {
        P_Vel->Advance();
        DrawPhaseColumn();
    }
    if (n != 2 && n != 5) return true;
    P_Ang->Advance();
    DrawPhaseRow();
    if (Animator().EndFrame()) {
        PeriodEnded();
        if (++Drawn >= N1) {
            Drawn = 0;
            HandlePhaseFull();
            return false;
        }
    }
    return !Animator().BreakIfPast();
}

void PhaseView::DrawTrajectory() {
    const Core::MotionState& m = Phys().Motion();
    P_Phase->Segment(m.Angle, m.AngVelocity, Slot(&Core::Palette::PhaseColor), CurveWidth());
}

void PhaseView::DrawPhaseColumn() {
    const Core::MotionState& m = Phys().Motion();
    P_Vel->Cursor(Slot(&Core::Palette::CursorColor));
    P_Vel->Segment(VelocityCurve, m.AngVelocity * P_Phase->PxPerVel(), Slot(&Core::Palette::VelocityColor),
                   CurveWidth());
}

void PhaseView::DrawPhaseRow() {
    const Core::MotionState& m = Phys().Motion();
    P_Ang->Cursor(Slot(&Core::Palette::CursorColor));
    P_Ang->Segment(AngleCurve, m.Angle * P_Phase->PxPerRad(), Slot(&Core::Palette::AngleColor), CurveWidth());
}

void PhaseView::HandlePhaseFull() {
    P_Ang->Restart();
    P_Vel->Restart();
    AfterFullSweep(
        Design.Over, [this] { RedrawZeroLines(); }, [this] { Erase(); });
}

} // namespace Lab
