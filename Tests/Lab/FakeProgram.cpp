#include "Tests/Lab/FakeProgram.h"

#include "Common/Lab/Print/MotionPrintRun.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Look.h"

#include <QGroupBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LabTest {

namespace {

// A window of the program that the shared windows lead to and no test opens.
class StandIn : public Toolkit::Form {
public:
    explicit StandIn(Lab::WindowId name)
        : Form(name.Text()) {}

protected:
    void CloseBox() override { hide(); }
};

// A dialog of the program, cancelled as soon as it shows: the commands that open it are enabled and come back at once.
class CancelledDialog : public StandIn {
public:
    using StandIn::StandIn;

protected:
    void Activate() override {
        QTimer::singleShot(0, this, [this] { hide(); });
    }
};

const Lab::TitleSpec& FakeTitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = "Fake Oscillator",
        .Heading = "A damped linear oscillator for the tests",
        .Entries =
            {
                {"Command_Tutorial", "&1", "Label14", "Tutorial", "Tutorial explains how the fake oscillator moves.",
                 Lab::Win::Tutor},
                {"Command_System", "&2", "Label13", "Physical System", "The oscillator and its motion.",
                 Lab::Win::Syst},
                {"Command_Plots", "&3", "Label12", "Plots of Time Dependence", "The angle and velocity vs time.",
                 Lab::Win::Plots},
                {"Command_Phase", "&4", "Label11", "Phase Trajectory", "The phase trajectory.", Lab::Win::Phase},
                {"Command_Energy", "&5", "Label10", "Energy Transformations", "The energies vs time.",
                 Lab::Win::Energy},
                {"Command_Exit_Pr", "E&xit", "Label9", "Quit the Program", "Exit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "Physical &System", Lab::Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Lab::Win::Plots}},
    };
    return spec;
}

const std::vector<Lab::ValueRow> PropertyRows{{"Label1", " Friction:", FakeRows::Friction, nullptr, nullptr, true}};
const std::vector<Lab::ValueRow> InitialRows{
    {"label2", " Deflection Angle:", FakeRows::Angle, "Label3", "  (in degrees)"},
    {"Label4", " Angular Velocity:", FakeRows::Velocity, "Label5", "  (natural frequency units) ", true}};

// The scales of the plots: the look-ahead from the checkpoint, or the custom maxima, at least 1 degree (in rad) each.
FakeModel::Maxima Maxima(const FakeModel& m, const FakeSession& s) {
    constexpr double floor = Core::RadPerDeg;
    FakeModel::Maxima max{.Angle = s.Options.CustomMaxAngle, .Velocity = s.Options.CustomMaxAngVelocity};
    if (s.Options.AutoScale) max = m.LookAhead();
    return {.Angle = Lab::Floored(max.Angle, floor), .Velocity = Lab::Floored(max.Velocity, floor)};
}

// 10 steps a sub-frame at the fastest speed (2), 10 more for each speed below.
int StepsPerSubframe(const FakeSession& s) {
    return 10 * (3 - s.Options.SpeedValue);
}

} // namespace

const Lab::SystSpec& FakeSyst::Spec() {
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = " Fake Oscillator",
        .Layout = {.Heading = "A damped linear oscillator whose motion has a closed form",
                   .Properties = PropertyRows,
                   .Initial = InitialRows,
                   .Results = {{"Label_T", "Current Time:", Lab::TimeRow}},
                   .Hints = {{"Command_Rest", "Click to reproduce the initial conditions"},
                             {"Command_Exit", "Click to return to the Title page"}}},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::Examples, SystMenu::View, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{.Items = {{"Mnu_Ex_Free", "&Oscillations without Friction"}}}},
                  .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .HelpMenu = {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions},
                               {"Mnu_Sep1"},
                               {"Mnu_About", "&About...", &Lab::HelpTexts::About}},
                  .Context = {{SystCommand::StartPause, "Start / Pause"},
                              {SystCommand::Restart, "Restart"},
                              {SystCommand::Separator},
                              {SystCommand::Explain, "Explain"},
                              {SystCommand::Input, "Input"},
                              {SystCommand::Options, "Options"},
                              {SystCommand::Exit, "Exit"}}},
    };
    return spec;
}

FakeSyst::FakeSyst(Lab::WindowSet& windows, FakeModel& model, FakeSession& session, const Lab::SystSpec& spec)
    : SystView(windows, spec, model)
    , M(model)
    , S(session) {}

void FakeSyst::SetSystTimeStep() {
    M.SetTiming({.FramesPerPeriod = 20, .SubframesPerFrame = 4, .StepsPerSubframe = StepsPerSubframe(S)});
}

void FakeSyst::ShowSystProperties() {
    ShowRows(FakeReads{S, M}, FakeRows::All);
    Skipping().ShowSkipPeriods();
}

std::string FakeSyst::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

Core::BoxText FakeSyst::ExamplePrompt(int) const {
    Core::BoxText prompt;
    prompt.Text = " A swing without friction. ";
    return prompt;
}

Core::BoxText FakeSyst::BrokenWarning() const {
    return {Lab::WarningTitle.data(), "Broken", Core::BoxIcon::Exclamation};
}

const Lab::PlotsSpec& FakePlots::Spec() {
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::PlotsSpec spec{
        .View =
            {
                .Name = Lab::Win::Plots,
                .Code = Core::FormCode::Pl,
                .View = Lab::ViewKind::Plots,
                .Caption = " Plots of Time Dependence",
                .WindowTwips = {12525, 8670},
                .Layout = {.ExitButton = "Command_Exit_Ph",
                           .SpeedBar = "Speed_Scroll1",
                           .Panel = Lab::PanelLayout::TwoColumns,
                           .Properties = PropertyRows,
                           .Initial = InitialRows,
                           .StepButton = true,
                           .ButtonsPerRow = 3,
                           .OptionsButton = true,
                           .Skip = {.MaxDigits = 3, .DigitWarning = "You ought to input a digit!"},
                           .Results = {{"Label_T", "Time:", Lab::TimeRow}},
                           .PictureTwips = {3375, 3495}},
                .Menus = {.Bar = {SystMenu::File, SystMenu::View, SystMenu::Options, SystMenu::Quit},
                          .ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst}},
                          .Context = {{SystCommand::StartPause, "Start / Pause"},
                                      {SystCommand::Step, "Step"},
                                      {SystCommand::Erase, "Erase"},
                                      {SystCommand::Restart, "Restart"},
                                      {SystCommand::Exit, "Exit"}}},
            },
        .ChartsCaption = "      Deflection Angle and Angular Velocity",
        .Legend = {{.Lines = {{&Core::Palette::AngleColor, 1.0 / 3}, {&Core::Palette::VelocityColor, 2.0 / 3}},
                    .Text = "Angle\nVelocity"}},
    };
    return spec;
}

FakePlots::FakePlots(Lab::WindowSet& windows, FakeModel& model, FakeSession& session)
    : PlotsView(windows, Spec(), model)
    , M(model)
    , S(session) {}

void FakePlots::SetSystTimeStep() {
    M.SetTiming(
        {.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = 8, .StepsPerSubframe = StepsPerSubframe(S)});
}

void FakePlots::ShowSystProperties() {
    ShowRows(FakeReads{S, M}, FakeRows::All);
    Skipping().ShowSkipPeriods();
}

std::string FakePlots::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

int FakePlots::ChooseTimeScale() const {
    return S.FrictionOn ? 4 : 12;
}

Lab::PlotScales FakePlots::FitScales() {
    const FakeModel::Maxima max = Maxima(M, S);
    return {.Angle = Lab::Axis(max.Angle, max.Angle * Core::DegPerRad, {{1, "#.0#"}, {10, "0.0"}}, "###"),
            .Velocity = Lab::Axis(max.Velocity, max.Velocity, {{1, "#.0#"}, {10, "0.0"}}, "##")};
}

const Lab::EnergySpec& FakeEnergy::Spec() {
    static const Lab::EnergySpec spec{.View = Lab::EnergyWindowOf(FakePlots::Spec().View)};
    return spec;
}

FakeEnergy::FakeEnergy(Lab::WindowSet& windows, FakeModel& model, FakeSession& session)
    : EnergyView(windows, Spec(), model)
    , M(model)
    , S(session) {
    LayOutEnergyPlots();
}

void FakeEnergy::SetSystTimeStep() {
    M.SetTiming(
        {.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = 8, .StepsPerSubframe = StepsPerSubframe(S)});
}

void FakeEnergy::ShowSystProperties() {
    ShowRows(FakeReads{S, M}, FakeRows::All);
    Skipping().ShowSkipPeriods();
}

std::string FakeEnergy::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

Lab::EnergyScales FakeEnergy::FitScales() {
    const FakeModel::Maxima max = Maxima(M, S);
    const Core::MotionState& m = M.State();
    // The total never grows, so the checkpoint's is the largest energy of the sweep.
    const double energy = std::max(M.PotentialEnergy(m.SavedAngle) + M.KineticEnergy(m.SavedAngVelocity),
                                   Core::RadPerDeg * Core::RadPerDeg);
    return {.Angle = Lab::Axis(max.Angle, max.Angle * Core::DegPerRad, {{1, "#.0#"}, {10, "#.0"}}, "###"),
            .Velocity = max.Velocity,
            .Energy = energy};
}

Lab::Energies FakeEnergy::EnergiesNow() const {
    const Core::MotionState& m = M.State();
    return {M.PotentialEnergy(m.Angle), M.KineticEnergy(m.AngVelocity)};
}

const Lab::TutorSpec& FakeTutor::Spec() {
    using Lab::TutorMenu;
    static const Lab::TutorSpec spec{
        .Caption = "Fake Oscillator -- Tutorial",
        .ContentsCaption = "Tutorial  -  Fake Oscillator",
        .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                  {"Command_Free", "Label_Free", "Oscillations without Friction", 1},
                  {"Command_Damping", "Label_Damping", "Damping by Friction", 2},
                  {"Command_Analog", "Label_Analog", "An Analogue", 3}},
        .Pages =
            {{.Section = 1,
              .Title = " 1. About the Physical System",
              .Text = "The fake oscillator swings with friction.",
              .Back = Lab::PageDisabled,
              .Preset = 0},
             {.Section = 2,
              .Title = " 2. Without Friction",
              .Text = "Without friction it keeps its swing.",
              .Preset = 1},
             {.Section = 3, .Title = " 3. Damping by Friction", .Text = "Friction halves each swing.", .Preset = 2},
             {.Section = 4,
              .Title = " 4. An Analogue",
              .Text = "Something else swings the same way.",
              .Below = "Frame_Analog",
              .More = Lab::PageContents,
              .Preset = 3}},
        .Layout = {.Info = "To begin the simulation click  < Go >  button.",
                   .Properties = {PropertyRows[0], InitialRows[0], InitialRows[1]}},
        .Behaviour = {.CloseEndsProgram = true, .ContentsClearsSection = true},
        .Menus = {.Bar = {TutorMenu::File, TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings,
                          TutorMenu::Options, TutorMenu::Explanation, TutorMenu::Help, TutorMenu::Spacer,
                          TutorMenu::Quit},
                  .ViewMenu = {{"Mnu_Syst", "Physical &System", Lab::Win::Syst},
                               {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .HelpMenu = {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions}}},
    };
    return spec;
}

FakeTutor::FakeTutor(Lab::WindowSet& windows, FakeModel& model, FakeSession& session)
    : TutorWindow(windows, Spec(), model)
    , M(model)
    , S(session) {
    auto* analog = new QGroupBox(" An Analogue ");
    analog->setObjectName("Frame_Analog");
    AddFrame(analog, Place::Below);
}

void FakeTutor::SetTutorTimeStep() {
    M.SetTiming({.FramesPerPeriod = 18 - 6 * S.Options.SpeedValue, .SubframesPerFrame = 4, .StepsPerSubframe = 3});
}

void FakeTutor::LoadPage(const Lab::TutorPage& page) {
    struct Preset {
        bool Friction;
        const char* Angle;
    };
    static constexpr Preset presets[] = {{true, " 160.0"}, {false, " -115.0"}, {true, " 120.0"}, {true, " 125.0"}};
    const Preset& p = presets[page.Preset];
    S.FrictionOn = p.Friction;
    S.InitAngleText = p.Angle;
    S.InitVelocityText = " 0.0";
    M.Apply();
}

void FakeTutor::ShowTutorProperties() {
    for (const Lab::ValueRule<FakeReads>* row : FakeRows::All) SetText(row->Label, row->Text(FakeReads{S, M}));
}

namespace {

class FakeRun : public Lab::MotionPrintRun {
public:
    FakeRun(const FakeModel& model, const FakeSession& session, const Lab::PlotType<Lab::MotionPrintRun::Plot>& type)
        : MotionPrintRun(type)
        , M(model)
        , S(session) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        M.RestartMotion();
        for (int i = 1; i <= setup.BeginPeriod; ++i) {
            M.SkipOnePeriod();
            done(i);
        }
        M.SavePeriodStart();
        M.SetTiming({.FramesPerPeriod = setup.Geometry.PointsPerPeriod, .SubframesPerFrame = 1});
        const FakeModel::Maxima max = M.LookAhead();
        const Core::MotionState& m = M.State();
        MaxAngle = Lab::PrintMaximum(max.Angle);
        MaxVelocity = Lab::PrintMaximum(max.Velocity);
        MaxEnergy = Lab::PrintMaximum(M.PotentialEnergy(m.Angle) + M.KineticEnergy(m.AngVelocity));
    }

    void AdvancePoint() override {
        M.AdvanceSubframe();
        M.EndFrame();
    }

    std::vector<std::string> ParameterLines() const override { return {"(" + Parameters() + ")"}; }

    std::vector<double> Row(double time) const override {
        const Core::MotionState& m = M.State();
        const double kinetic = M.KineticEnergy(m.AngVelocity), potential = M.PotentialEnergy(m.Angle);
        return {time, m.Angle, m.AngVelocity, kinetic, potential, kinetic + potential};
    }

    std::vector<std::string> Description() const override {
        return {"The fake oscillator\r", "Parameters:  " + Parameters(),
                "The columns in the file correspond to the following quantities:\rtime, angle of deflection, "
                "angular velocity, kinetic energy, potential energy, total energy.\r"};
    }

protected:
    std::pair<double, double> StateNow() const override { return {M.State().Angle, M.State().AngVelocity}; }
    std::pair<double, double> EnergiesNow() const override {
        const Core::MotionState& m = M.State();
        return {M.KineticEnergy(m.AngVelocity), M.PotentialEnergy(m.Angle)};
    }

private:
    std::string Parameters() const {
        return std::string(S.FrictionOn ? "friction halves each swing" : "no friction") + ",  initial deflection  " +
               S.InitAngleText + "  degrees,  initial angular velocity  " + S.InitVelocityText;
    }

    FakeModel M;
    const FakeSession& S;
};

} // namespace

const Lab::PrintSetSpec& FakePrintSpec() {
    static const Lab::PrintSetSpec spec{
        .Caption = " Print Job (Fake Oscillator)",
        .Heading = "The Fake Oscillator",
        .CaptionTextAtLoad = true,
        .WriteInfo = "The columns of the file give the time, the angle, the velocity and the energies.",
        .File = {.Columns = {"time", "angle", "vel.", "kin.", "pot.", "full"}},
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
    };
    return spec;
}

std::unique_ptr<Lab::PrintRun> MakeFakePrintRun(const FakeModel& model, const FakeSession& session,
                                                const Lab::PlotType<Lab::MotionPrintRun::Plot>& type) {
    return std::make_unique<FakeRun>(model, session, type);
}

FakeMeter::FakeMeter(Lab::WindowSet& windows, const FakeModel& model, const FakeSession& session)
    : Form(Win::Meter.Text())
    , M(model)
    , S(session)
    , Body(session) {
    setWindowTitle("Meter");
    setWindowIcon(windows.Icon());
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    Pic_Meter = new Toolkit::Picture(client, "Pic_Meter", {200, 200});
    column->addWidget(Pic_Meter);
    setCentralWidget(client);
    Meter = std::make_unique<Lab::Device>(*Pic_Meter, Lab::DeviceGeometry{.Shape = &Body});
}

FakeMeter::~FakeMeter() = default;

void FakeMeter::Activate() {
    Meter->DrawDial(S.Colors, S.Options, {}, {.Angle = M.Motion().Angle});
}

void FakeMeter::Bob::Draw(Toolkit::Canvas& canvas, const Lab::DeviceLook& look, const Lab::DeviceState& state) const {
    const double r = look.Radii.Rotor;
    const QColor rod = Toolkit::Bgr(look.Colors.RotorColor);
    const double x = r * std::sin(state.Angle), y = -r * std::cos(state.Angle);
    canvas.Line(0, 0, x, y, rod);
    canvas.Disc(x, y, 8, Toolkit::Bgr(S.InForce(FakeSession::Own).BobColor));
}

const Lab::HelpTexts& FakeProgram::Help() {
    static const Lab::HelpTexts texts = [] {
        Lab::HelpTexts t;
        t.GeneralInstructions = Lab::MakeBox(Lab::GeneralInstructionsTitle, "How to use the fake oscillator.");
        t.About = Lab::MakeBox("About", "The fake oscillator of the tests.", Core::BoxIcon::Information);
        t.Manual = {"Fake Oscillator", "Fake_Manual.pdf", 1};
        return t;
    }();
    return texts;
}

Lab::Explanation FakeProgram::Explain(Lab::ViewKind view, int tutorSection) {
    const std::string text = view == Lab::ViewKind::Tutor ? "Section " + std::to_string(tutorSection) + " explained."
                                                          : "The fake oscillator swings.";
    return {Lab::MakeBox(Lab::ContextExplanationTitle, text)};
}

FakeProgram::FakeProgram(bool withEnergy)
    : Windows(
          Lab::SharedStateOf(Control, Help(), [this](Lab::ViewKind view) { return Explain(view, S.TutorSection); })) {
    Windows.Register(Lab::Win::Title, [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, FakeTitleSpec(),
                                                  std::make_unique<Lab::FreeTitleMotion>(2.0F));
    });
    Windows.Leads(Lab::Win::Title, Lab::LeadsIn(FakeTitleSpec()));
    Windows.Register(Lab::Win::Syst, [this] { return std::make_unique<FakeSyst>(Windows, M, S); });
    Windows.Register(Lab::Win::Plots, [this] { return std::make_unique<FakePlots>(Windows, M, S); });
    if (withEnergy)
        Windows.Register(Lab::Win::Energy, [this] { return std::make_unique<FakeEnergy>(Windows, M, S); });
    else
        Windows.NotBuilt({Lab::Win::Energy});
    Windows.Register(Lab::Win::Tutor, [this] { return std::make_unique<FakeTutor>(Windows, M, S); });
    Windows.Leads(Lab::Win::Tutor, Lab::LeadsIn(FakeTutor::Spec()));
    Windows.Register(Lab::Win::PrintSet, [this] {
        return std::make_unique<Lab::PrintSet>(
            Windows, FakePrintSpec(),
            Lab::PlotRuns(Lab::MotionPlotTypes(), [this](const auto& type) { return MakeFakePrintRun(M, S, type); }));
    });
    Windows.Register(Lab::Win::Phase, [] { return std::make_unique<StandIn>(Lab::Win::Phase); });
    Windows.Register(Win::Meter, [this] { return std::make_unique<FakeMeter>(Windows, M, S); });
    for (Lab::WindowId name : {Lab::Win::Settings, Lab::Win::Options})
        Windows.Register(name, [name] { return std::make_unique<CancelledDialog>(name); });
}

} // namespace LabTest
