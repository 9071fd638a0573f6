#include "Common/Lab/Energy/EnergyView.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Lab {

namespace {

constexpr int CountersTwips = 1095;                    // the width of the counters' column beside the device
constexpr double LeastMaximum = 0.1 * Core::RadPerDeg; // any scale's last floor: 0.1 degree, or its velocity

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

QLabel* ScaleLabel(QWidget* parent, const char* name, const char* text = "") {
    QLabel* label = Toolkit::Label(parent, name, Q(text));
    label->setFont(Toolkit::Font(Toolkit::Face::Sans, 8, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance("-0.000"));
    return label;
}

// A label lying on a picture ("time", "angle"), in the picture's corner.
QLabel* OnPicture(QWidget* picture, const char* name, const char* text) {
    QLabel* label = Toolkit::Label(picture, name, Q(text));
    label->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
    label->adjustSize();
    return label;
}

// Takes a widget out of whichever layout of its parent holds it, nested ones too.
bool TakeOut(QLayout* layout, QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && TakeOut(item->layout(), widget)) return true;
    }
    return false;
}
void Detach(QWidget* widget) {
    if (QWidget* parent = widget->parentWidget(); parent && parent->layout()) TakeOut(parent->layout(), widget);
}

double PerUnit(int pixels, double maximum, double floor) {
    return pixels / (maximum > 0 && std::isfinite(maximum) ? maximum : floor);
}

} // namespace

SystSpec EnergyWindowOf(SystSpec plots) {
    plots.Name = Win::Energy;
    plots.Code = Core::FormCode::En;
    plots.View = ViewKind::Energy;
    plots.Layout.Panel = PanelLayout::Apart;
    // The energy window's dial carries the turning angles under it and no figures around it.
    plots.Layout.Figures = {.Top = false, .Left = false, .Right = false, .Bottom = false};
    plots.ResizeMinTwips = {};
    plots.Layout.ButtonsPerRow = 3;
    plots.Layout.RestartButton = "Command_Restart";
    plots.Layout.ExitButton = "Command_Exit";
    return plots;
}

EnergyView::EnergyView(WindowSet& windows, const EnergySpec& spec, Physics& physics)
    : SystView(windows, spec.View, physics)
    , Design(spec) {
    N1Box = MakeTimeScaleBox(spec.TimeScale, spec.DefaultPeriods, "Go", [this](int) {
        LayOutEnergyPlots();
        DrawEnergyAxes();
    });
    N1 = spec.DefaultPeriods;
    // The time scale and the legend side by side, above the Animation frame.
    auto* row = new QWidget(this);
    auto* beside = new QHBoxLayout(row);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->addWidget(N1Box->Frame());
    Pic_Legend = std::make_unique<PlotLegend>(row, spec.Legend);
    beside->addWidget(Pic_Legend->Frame());
    for (QWidget* owner : Pic_Legend->Owners()) AddContextOwner(owner);
    AddPanelWidget(row);
    BuildPictures();
    OfferErase([this] { Erase(); });
    LayOutTop();
    AreaWidth = Toolkit::Px(spec.ChartTwips.width()) + spec.AreaExtra;
    SizePlots();
}

EnergyView::~EnergyView() = default;

QWidget* EnergyView::BuildPictures() {
    auto* holder = new QWidget(this);
    holder->setObjectName("Frame_Energy");
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Toolkit::Px(60));
    grid->setVerticalSpacing(0);
    const QSize chart = Toolkit::PxSize(Design.ChartTwips.width(), Design.ChartTwips.height());
    const QSize well = Toolkit::PxSize(Design.WellTwips.width(), Design.WellTwips.height());
    auto frame = [&](const char* name, const char* caption) {
        QGroupBox* box = Toolkit::Frame(holder, name, Q(caption));
        box->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
        AddContextOwner(box);
        return box;
    };
    // Frames close around their pictures, above and below too, so the four fit under the panel on a small screen.
    auto tight = [](auto* layout) {
        layout->setContentsMargins(Toolkit::Px(60), 0, Toolkit::Px(60), 0);
        return layout;
    };
    // The well over the phase plane at the left, the energies over the angle and velocity at the right.
    QGroupBox* wellFrame = frame("P", Design.WellCaption);
    P_Well = std::make_unique<PotentialWell>(wellFrame, "Pic_Well", well);
    P_Well->Layout(well.width() / 2, chart.height());
    tight(new QVBoxLayout(wellFrame))->addWidget(&P_Well->Picture(), 0, Qt::AlignCenter);
    OnPicture(&P_Well->Picture(), "Label_an", "angle");

    QGroupBox* planeFrame = frame("Frame3D2", Design.PlaneCaption);
    P_Phase = std::make_unique<PhasePlane>(planeFrame, "Pic_Phase", QSize(well.width(), chart.height()));
    P_Phase->Layout(well.width() / 2, chart.height() / 2);
    tight(new QVBoxLayout(planeFrame))->addWidget(&P_Phase->Picture(), 0, Qt::AlignCenter);

    auto scaled = [&](QGroupBox* box, StripChart& picture, QLabel* top, const char* zeroName, QLabel* bottom) {
        auto* inside = new QHBoxLayout(box);
        tight(inside);
        inside->addStretch(1);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(top);
        column->addStretch(1);
        if (zeroName != nullptr) {
            column->addWidget(ScaleLabel(box, zeroName, "0"));
            column->addStretch(1);
        }
        column->addWidget(bottom);
        inside->addLayout(column);
        inside->addWidget(&picture.Picture(), 0, Qt::AlignLeft | Qt::AlignVCenter);
        inside->addStretch(1);
        AddContextOwner(&picture.Picture());
    };
    QGroupBox* energyFrame = frame("Frame3D3", Design.EnergyCaption);
    P_Energy = std::make_unique<StripChart>(energyFrame, "Pic_Energy", chart, Sweep::Right);
    scaled(energyFrame, *P_Energy, ScaleLabel(energyFrame, "Label5", "Emax"), nullptr,
           ScaleLabel(energyFrame, "Label6", "0"));
    OnPicture(&P_Energy->Picture(), "Label_T1", "time");

    QGroupBox* plotsFrame = frame("Frame3D4", Design.PlotsCaption);
    P_Plots = std::make_unique<StripChart>(plotsFrame, "Pic_Plots", chart, Sweep::Right);
    Label_Max_Ang = ScaleLabel(plotsFrame, "Label_Max_Ang");
    Label_Min_Ang = ScaleLabel(plotsFrame, "Label_Min_Ang");
    scaled(plotsFrame, *P_Plots, Label_Max_Ang, "Label_Zero", Label_Min_Ang);
    OnPicture(&P_Plots->Picture(), "Label_T2", "time");

    // The top of the window over the four pictures.
    if (QWidget* row = SecondPanel()) {
        if (auto* stack = qobject_cast<QBoxLayout*>(row->layout())) {
            stack->setDirection(QBoxLayout::TopToBottom);
            stack->setSpacing(Toolkit::Px(45));
        }
        // The skip unit may take two lines, which keeps the column narrow (SystLayout::SkipUnitUnderRow gives it a
        // line of its own).
        if (auto* unit = Toolkit::Named<QLabel>(*row, Design.View.Layout.SkipUnitLabel, "label"))
            unit->setWordWrap(true);
        row->layout()->setContentsMargins(Toolkit::Px(60), Toolkit::Px(45), Toolkit::Px(60), Toolkit::Px(45));
    }
    grid->addWidget(wellFrame, 1, 0);
    grid->addWidget(energyFrame, 1, 1);
    grid->addWidget(planeFrame, 2, 0);
    grid->addWidget(plotsFrame, 2, 1);
    grid->setColumnStretch(1, 1);
    AddContextOwner(holder);
    AddContextOwner(&P_Well->Picture());
    AddContextOwner(&P_Phase->Picture());
    EmbedBody(holder, grid, 0, 0, 1, 2);
    // Narrower margins around the panel and the device than in the other views: the pictures need the height.
    const int margin = Toolkit::Px(60);
    if (QLayoutItem* body = grid->itemAtPosition(0, 0); body && body->widget() && body->widget()->layout())
        body->widget()->layout()->setContentsMargins(margin, margin, margin, margin);
    if (auto* panel = Toolkit::Named<QFrame>(*this, "Panel3D1", "frame"); panel && panel->layout()) {
        panel->layout()->setContentsMargins(margin, margin, margin, margin);
        panel->layout()->setSpacing(margin);
    }
    return holder;
}

void EnergyView::LayOutTop() {
    QWidget* body = BodyFrame();
    body->setObjectName("Frame_Top"); // Frame3D1 is the device's frame here
    auto* row = qobject_cast<QBoxLayout*>(body->layout());
    // Four columns side by side: closer together than the panel and the device of the other views.
    row->setSpacing(Toolkit::Px(60));
    // The top band lies close under the menu and over the pictures, which need the height.
    row->setContentsMargins(Toolkit::Px(60), 0, Toolkit::Px(60), 0);
    auto* second = qobject_cast<QBoxLayout*>(SecondPanel()->layout());
    QWidget* panel = Toolkit::Named<QFrame>(*this, "Panel3D1", "frame");
    QWidget* dial = Toolkit::Named<Toolkit::Picture>(*this, "Pic_Osc1", "picture")->parentWidget();
    QPushButton* exit = Button(Design.View.Layout.ExitButton);
    for (QWidget* w : {panel, dial, static_cast<QWidget*>(exit)}) Detach(w);

    QGroupBox* device = Toolkit::Frame(body, "Frame3D1", Q(Design.DeviceCaption));
    device->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    AddContextOwner(device);
    auto* inside = new QVBoxLayout(device);
    inside->setContentsMargins(Toolkit::Px(60), Toolkit::Px(30), Toolkit::Px(60), Toolkit::Px(15));
    inside->addWidget(dial);

    // The counters' column is as narrow as its longest word: a longer name takes two lines.
    CountersColumn = new QVBoxLayout;
    CountersColumn->setSpacing(Toolkit::Px(30));
    int columnWidth = Toolkit::Px(CountersTwips);
    for (const ValueRow& r : Design.View.Layout.Results)
        for (const QString& word : Q(r.Name).split(' ', Qt::SkipEmptyParts))
            columnWidth = std::max(columnWidth, QFontMetrics(Find(r.NameLabel)->font()).horizontalAdvance(word) + 2);
    const int apart = Design.View.Layout.Results.size() > 4 ? 60 : 150; // five counters still fit beside the device
    for (const ValueRow& r : Design.View.Layout.Results) {
        for (const char* name : {r.NameLabel, r.ValueLabel.Name}) {
            QLabel* label = Find(name);
            Detach(label);
            label->setWordWrap(true);
            label->setFixedWidth(columnWidth);
            CountersColumn->addWidget(label);
        }
        CountersColumn->addSpacing(Toolkit::Px(apart));
    }
    CountersColumn->addStretch(1);

    // The damping information belongs to the properties and initial conditions.
    if (QLabel* info = Toolkit::NamedIfThere<QLabel>(*this, "Label_Info")) // only with SystLayoutSpec::Info
        if (auto* conditions = Toolkit::Named<QGroupBox>(*this, Design.View.Layout.InitialFrame, "frame");
            conditions && qobject_cast<QGridLayout*>(conditions->layout())) {
            Detach(info);
            info->setParent(conditions);
            auto* grid = static_cast<QGridLayout*>(conditions->layout());
            grid->addWidget(info, grid->rowCount(), 0, 1, grid->columnCount());
        }

    // Four columns share the width: a unit wider than EnergySpec::UnitTwips beside a value takes two lines, for which
    // the panel has the height of the device (a name such as " No Viscous Friction" may widen the panel after it is
    // laid out).
    for (const std::vector<ValueRow>* rows : {&Design.View.Layout.Properties, &Design.View.Layout.Initial})
        for (const ValueRow& r : *rows) {
            if (QLabel* value = Find(r.ValueLabel))
                value->setSizePolicy(value->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QLabel* unit = r.UnitLabel ? Find(r.UnitLabel) : nullptr;
            if (unit && unit->sizeHint().width() > Toolkit::Px(Design.UnitTwips)) {
                // A closing bracket stays with the word before it rather than stand alone on the second line.
                unit->setText(unit->text().replace(QStringLiteral(" )"), QStringLiteral("\u00A0)")));
                unit->setWordWrap(true);
                unit->setFixedWidth(Toolkit::Px(Design.UnitTwips));
            }
        }

    // The frames of the top close around their rows, so that the four columns keep to the window's width.
    for (const char* name : {Design.View.Layout.InitialFrame, Design.View.Layout.AnimationFrame})
        if (auto* frame = Toolkit::Named<QGroupBox>(*this, name, "frame"); frame && frame->layout()) {
            const QMargins m = frame->layout()->contentsMargins();
            frame->layout()->setContentsMargins(Toolkit::Px(90), m.top(), Toolkit::Px(90), m.bottom());
        }

    // The Animation frame first, then the time scale with the legend.
    QWidget* scaleRow = N1Box->Frame()->parentWidget();
    Detach(scaleRow);
    second->insertWidget(
        second->indexOf(Toolkit::Named<QWidget>(*this, Design.View.Layout.AnimationFrame, "frame")) + 1, scaleRow);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Toolkit::Px(60));
    std::vector<const char*> moved{"Command_Erase", "Command_Options"};
    if (Design.Top == EnergyTop::CommandsInOneRow) {
        moved = {"Command_Go", Design.View.Layout.RestartButton, "Command_Change", "Command_Erase", "Command_Options"};
        if (Design.View.Layout.StepButton) moved.insert(moved.begin() + 1, "Command_Step");
    }
    for (const char* name : moved)
        if (QPushButton* b = Button(name)) {
            Detach(b);
            buttons->addWidget(b);
        }
    buttons->addWidget(exit);
    // A row of seven commands is as wide as the panel and the column over it: each button a little narrower than in
    // the other views, and never narrower than its caption.
    for (int i = 0; i < buttons->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(buttons->itemAt(i)->widget()))
            b->setMinimumWidth(
                std::max(Toolkit::Px(1020), QFontMetrics(b->font()).horizontalAdvance(b->text()) + Toolkit::Px(240)));

    row->addWidget(device, 0, Qt::AlignTop);
    row->addLayout(CountersColumn);
    if (Design.Top == EnergyTop::DeviceFirst) {
        second->addLayout(buttons);
        row->addWidget(panel);
        row->addWidget(SecondPanel(), 0, Qt::AlignTop);
        return;
    }
    // The panel and the column side by side, the row of commands under both.
    auto* right = new QGridLayout;
    right->setSpacing(Toolkit::Px(60));
    right->addWidget(panel, 0, 0);
    right->addWidget(SecondPanel(), 0, 1, Qt::AlignTop);
    right->addLayout(buttons, 1, 0, 1, 2);
    row->addLayout(right);
}

void EnergyView::AddPanelWidget(QWidget* widget) {
    if (!CountersColumn) return SystView::AddPanelWidget(widget);
    CountersColumn->insertWidget(CountersColumn->count() - 1, widget);
}

double EnergyView::CurveWidth() {
    return Shared().Options.LineWidth();
}

QColor EnergyView::Slot(Core::Color Core::Palette::*slot) {
    return Toolkit::Bgr(Shared().Colors.*slot);
}

void EnergyView::SetPlotsCaption(const std::string& caption) {
    Toolkit::Named<QGroupBox>(*this, "Frame3D4", "frame")->setTitle(QString::fromStdString(caption));
}

EnergyView::Rows EnergyView::LastRows() const {
    return {Curves.Potential.Y, Curves.Kinetic.Y, Curves.Total.Y, Curves.WellKinetic.Last.y(),
            Curves.WellTotal.Last.y()};
}

// --- Layout and pictures ---

void EnergyView::LayOutEnergyPlots() {
    SizePlots();
    SetSystTimeStep();
}

void EnergyView::SizePlots() {
    N1 = std::max(1, N1Box->Value());
    Columns = AreaWidth / N1;
    if (Design.EvenColumns) Columns -= Columns % 2;
    const int height = Toolkit::Px(Design.ChartTwips.height());
    P_Plots->Layout(PlotWidth(), height / 2);
    P_Energy->Layout(PlotWidth(), 1, height);
    QLabel* t1 = Toolkit::Named<QLabel>(P_Energy->Picture(), "Label_T1", "label");
    t1->move(PlotWidth() - t1->width() - 2, height + 2 - t1->height());
    QLabel* t2 = Toolkit::Named<QLabel>(P_Plots->Picture(), "Label_T2", "label");
    t2->move(PlotWidth() - t2->width() - 2, height / 2 + 2);
    QLabel* an = Toolkit::Named<QLabel>(P_Well->Picture(), "Label_an", "label");
    an->move(2 * P_Well->HalfWidth() + 1 - an->width() - 2, P_Well->Height() + 1 - an->height());
}

void EnergyView::SettleExample(const std::function<void()>& placeAtGlideStart) {
    ShowSystProperties();
    placeAtGlideStart();
    ResetSystMotion();
    DrawSystDial();
    LayOutEnergyPlots();
    DrawEnergyAxes();
}

void EnergyView::DrawEnergyAxes() {
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    const QColor axis = Slot(&Core::Palette::AxisColor);
    const QColor grid = Slot(&Core::Palette::GridColor);
    P_Plots->Clear(back);
    P_Plots->ZeroLine(axis);
    P_Plots->TimeLines(Columns, N1 - 1, grid);
    P_Plots->HalfLines(axis);
    P_Energy->Clear(back);
    P_Energy->TimeLines(Columns, N1 - 1, grid);
    P_Energy->ValueLine(P_Energy->HalfHeight() / 2.0, axis, Qt::DotLine);
    P_Well->Clear(back);
    P_Well->Axes(axis, grid);
    P_Phase->Clear(back);
    P_Phase->Axes(grid, grid, axis);
    SetEnergyScales();
}

void EnergyView::SetEnergyScales() {
    N1Box->Show(N1);
    const EnergyScales s = FitScales();
    const double angle = s.Angle.Maximum;
    AngleScale = PerUnit(P_Plots->HalfHeight(), angle, LeastMaximum);
    VelocityScale = PerUnit(P_Plots->HalfHeight(), s.Velocity, LeastMaximum);
    EnergyScale = PerUnit(P_Energy->HalfHeight(), s.Energy, LeastMaximum * LeastMaximum);
    const double wellPerRad = PerUnit(P_Well->HalfWidth(), angle, LeastMaximum);
    P_Phase->SetScales(wellPerRad, VelocityScale);
    P_Well->SetScales(wellPerRad, EnergyScale);
    Label_Max_Ang->setText(QString::fromStdString(s.Angle.Top));
    Label_Min_Ang->setText(QString::fromStdString(s.Angle.Bottom));
    DrawEnergyWell();
    RestartEnergyCurves();
}

void EnergyView::DrawEnergyWell() {
    P_Well->DrawPotential([this](double angle) { return WellPotential(angle); }, Slot(&Core::Palette::PotentialColor),
                          CurveWidth());
}

void EnergyView::RestartEnergyCurves() {
    P_Plots->Restart();
    P_Energy->Restart();
    Phys().RestartCurves();
    Drawn = 0;
    GlideSystNeedle();
    StartTraces();
}

void EnergyView::StartTraces() {
    const Core::MotionState& m = Phys().Motion();
    const Energies e = EnergiesNow();
    Curves.Angle.Start(m.Angle * AngleScale);
    Curves.Velocity.Start(m.AngVelocity * VelocityScale);
    Curves.Potential.Start(e.Potential * EnergyScale);
    Curves.Kinetic.Start(e.Kinetic * EnergyScale);
    Curves.Total.Start(e.Total() * EnergyScale);
    P_Phase->Start(m.Angle, m.AngVelocity);
    P_Well->Start(Curves.WellKinetic, m.Angle, e.Kinetic);
    P_Well->Start(Curves.WellTotal, m.Angle, e.Total());
}

void EnergyView::SetEnergyColours() {
    const QColor label = Slot(&Core::Palette::AngleColor);
    for (QLabel* l : {P_Energy->Picture().findChild<QLabel*>(), P_Plots->Picture().findChild<QLabel*>(),
                      P_Well->Picture().findChild<QLabel*>()}) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, label);
        l->setPalette(palette);
    }
    Pic_Legend->Draw(Shared().Colors, CurveWidth());
}

void EnergyView::RedrawZeroLines() {
    const QColor axis = Slot(&Core::Palette::AxisColor);
    P_Plots->ZeroLine(axis);
    P_Energy->ValueLine(-1, axis);
}

// --- Activation and commands ---

void EnergyView::Activated(Core::FormCode reason) {
    if (reason == Core::FormCode::St) N1Box->Show(ChooseTimeScale());
    SystView::Activated(reason);
    Drawn = 0;
    SetEnergyColours();
    LayOutEnergyPlots();
    DrawEnergyAxes();
    DrawSystDial(); // its marks may show the maxima just fitted
}

void EnergyView::BeforeGo() {
    if (Design.ZeroLines == ZeroLinesAt::Go && P_Plots->At() == 0) RedrawZeroLines();
}

void EnergyView::StepOnce() {
    if (BeginStep()) StepTicks(Design.StepTicks);
}

void EnergyView::Erase() {
    EraseToPeriodStart(
        [this] {
            DrawEnergyAxes();
            RedrawSystRotor();
        },
        Design.AfterErase);
}

void EnergyView::Restart() {
    SystView::Restart();
    Drawn = 0;
    DrawEnergyAxes();
    RedrawSystRotor();
    RunOnAfter(Design.AfterRestart);
}

void EnergyView::EndSkip() {
    SystView::EndSkip();
    DrawEnergyAxes();
}

// --- The sweep ---

void EnergyView::Tick() {
    for (int c = 0; c < Design.ColumnsPerTick; ++c)
        if (!RunColumn()) return;
}

bool EnergyView::RunColumn() {
    Animator().AdvanceFrame();
    DrawEnergyColumn();
    if (Animator().EndFrame()) {
        PeriodEnded();
        if (++Drawn >= N1) {
            Drawn = 0;
            HandleEnergyFull();
            return false;
        }
    }
    return !Animator().BreakIfPast();
}

void EnergyView::DrawEnergyColumn() {
    const Core::MotionState& m = Phys().Motion();
    const Energies e = EnergiesNow();
    P_Plots->Advance();
    P_Energy->Advance();
    const QColor cursor = Slot(&Core::Palette::CursorColor);
    P_Plots->Line(0, 0, cursor);
    P_Energy->Line(-1, -1, cursor);
    DrawColumnMarks();
    const double w = CurveWidth();
    P_Plots->Segment(Curves.Velocity, m.AngVelocity * VelocityScale, Slot(&Core::Palette::VelocityColor), w);
    P_Plots->Segment(Curves.Angle, m.Angle * AngleScale, Slot(&Core::Palette::AngleColor), w);
    const QColor potential = Slot(&Core::Palette::PotentialColor), kinetic = Slot(&Core::Palette::KineticColor),
                 total = Slot(&Core::Palette::TotalEnergyColor);
    P_Energy->Segment(Curves.Potential, e.Potential * EnergyScale, potential, w);
    P_Energy->Segment(Curves.Kinetic, e.Kinetic * EnergyScale, kinetic, w);
    P_Energy->Segment(Curves.Total, e.Total() * EnergyScale, total, w);
    P_Phase->Segment(m.Angle, m.AngVelocity, Toolkit::Bgr(TrajectoryColor(Shared().Colors)), w);
    P_Well->Segment(Curves.WellKinetic, m.Angle, e.Kinetic, kinetic, w);
    P_Well->Segment(Curves.WellTotal, m.Angle, e.Total(), total, w);
}

void EnergyView::DrawEnergyJump() {
    const Core::MotionState& m = Phys().Motion();
    const Energies e = EnergiesNow();
    const double w = CurveWidth();
    auto jump = [w](StripChart& chart, Trace& trace, double value, const QColor& color) {
        if (PixelOf(value) != trace.Y) chart.Jump(trace, value, color, w);
    };
    jump(*P_Plots, Curves.Velocity, m.AngVelocity * VelocityScale, Slot(&Core::Palette::VelocityColor));
    jump(*P_Plots, Curves.Angle, m.Angle * AngleScale, Slot(&Core::Palette::AngleColor));
    const QColor potential = Slot(&Core::Palette::PotentialColor), kinetic = Slot(&Core::Palette::KineticColor),
                 total = Slot(&Core::Palette::TotalEnergyColor);
    jump(*P_Energy, Curves.Potential, e.Potential * EnergyScale, potential);
    jump(*P_Energy, Curves.Kinetic, e.Kinetic * EnergyScale, kinetic);
    jump(*P_Energy, Curves.Total, e.Total() * EnergyScale, total);
    if (P_Phase->PixelOf(m.Angle, m.AngVelocity) != P_Phase->Last())
        P_Phase->Segment(m.Angle, m.AngVelocity, Toolkit::Bgr(TrajectoryColor(Shared().Colors)), w);
    auto level = [&](WellTrace& trace, double energy, const QColor& color) {
        if (P_Well->PixelOf(m.Angle, energy).y() != trace.Last.y()) P_Well->Jump(trace, energy, color, w);
    };
    level(Curves.WellKinetic, e.Kinetic, kinetic);
    level(Curves.WellTotal, e.Total(), total);
}

void EnergyView::WrapAngle(double turn) {
    Curves.Angle.Start(Curves.Angle.Y + turn * AngleScale);
    const QPointF last = P_Phase->Last();
    P_Phase->Start(last.x() / P_Phase->PxPerRad() + turn, last.y() / P_Phase->PxPerVel());
    const double dx = PixelOf(turn * P_Well->PxPerRad());
    for (WellTrace* t : {&Curves.WellKinetic, &Curves.WellTotal}) t->Last.rx() += dx;
}

void EnergyView::HandleEnergyFull() {
    P_Plots->Restart();
    P_Energy->Restart();
    RedrawSystRotor();
    const Core::AfterFull mode = AfterFullSweep(
        Design.Over, [this] { RedrawZeroLines(); }, [this] { Erase(); });
    if (mode == Core::AfterFull::Pause && Design.ZeroLines == ZeroLinesAt::Pause) RedrawZeroLines();
}

} // namespace Lab
