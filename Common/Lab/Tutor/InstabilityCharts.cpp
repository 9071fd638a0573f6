#include "Common/Lab/Tutor/InstabilityCharts.h"

#include "Common/Lab/Tutor/QualityDialog.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

QColor C_(Core::Color color) {
    return Toolkit::Bgr(color);
}

constexpr const char* NoFrictionText = "Resonant regions without friction";
constexpr const char* SeriesText = "Resonant intervals for  Q = ";
constexpr const char* NewListText = "Resonant regions for  Q =  ";

// The regions without friction, the centre marks, and the two colours a user's lists take in turn.
constexpr Core::Color FrictionlessColor = Core::Rgb(0, 0, 255);
constexpr Core::Color CentreColor = Core::Rgb(255, 0, 0);
constexpr Core::Color UserColor1 = Core::Rgb(128, 128, 0), UserColor2 = Core::Rgb(0, 128, 128);
constexpr int RowsPerTick = 4;

// A chart with its labels: the depths at its left, the periods under it.
QWidget* ChartCell(QWidget* parent, Toolkit::Picture*& picture, const InstabilityChart& chart,
                   const InstabilityChartsSpec& spec) {
    auto* cell = new QWidget(parent);
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 10);
    const QFontMetrics metrics(font);
    // A period label at the chart's left edge reaches half its width beyond it.
    const int pad = metrics.horizontalAdvance("0.00") / 2;
    int left = pad;
    if (chart.DepthLabels)
        for (const ChartTick& t : spec.Depths)
            left = std::max(left, metrics.horizontalAdvance(QString::fromUtf8(t.Text)) + 4);
    const QSize size = Toolkit::PxSize(chart.Twips.width(), chart.Twips.height());
    picture = new Toolkit::Picture(cell, chart.Name, size);
    picture->move(left, metrics.height() / 2);
    auto label = [&](const char* text, int x, int y, Qt::Alignment align) {
        QLabel* l = Toolkit::Label(cell, nullptr, QString::fromUtf8(text));
        l->setFont(font);
        l->adjustSize();
        const int w = l->sizeHint().width(), h = l->sizeHint().height();
        l->move(align & Qt::AlignRight ? x - w : x - w / 2, y - h / 2);
    };
    const int top = metrics.height() / 2;
    if (chart.DepthLabels)
        for (const ChartTick& t : spec.Depths) {
            const double row = t.Value / spec.TopDepth * size.height();
            label(t.Text, left - 3, top + size.height() - int(std::lround(row)), Qt::AlignRight);
        }
    for (const ChartTick& t : chart.Below) {
        const double x = (t.Value - chart.Left) / (chart.Right - chart.Left) * size.width();
        label(t.Text, left + int(std::lround(x)), top + size.height() + metrics.height() / 2 + 2, Qt::AlignHCenter);
    }
    cell->setFixedSize(left + size.width() + pad, top + size.height() + metrics.height() + 4);
    return cell;
}

} // namespace

InstabilityCharts::InstabilityCharts(QObject* owner, const InstabilityChartsSpec& spec, ChartRowFn row)
    : Design(spec)
    , RowOf(std::move(row))
    , Timer1(owner, "Timer_Charts") {
    Frame_Curves = Toolkit::Frame(nullptr, "Frame_Curves", QString::fromUtf8(spec.Caption));
    Frame_Curves->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* column = new QVBoxLayout(Frame_Curves);
    column->setSpacing(Toolkit::Px(60));
    Pictures.resize(spec.Charts.size(), nullptr);
    Height = spec.Charts.empty() ? 0 : Toolkit::PxSize(0, spec.Charts.front().Twips.height()).height();
    auto* under = new QHBoxLayout;
    under->setSpacing(Toolkit::Px(90));
    for (size_t i = 0; i < spec.Charts.size(); ++i) {
        QWidget* cell = ChartCell(Frame_Curves, Pictures[i], spec.Charts[i], spec);
        const InstabilityChart& c = spec.Charts[i];
        const int h = Pictures[i]->sizeHint().height();
        Pictures[i]->SetScale(c.Left, h, c.Right, 0);
        Pictures[i]->OnRedraw([] {}); // the charts keep what they show
        if (i == 0)
            column->addWidget(cell, 0, Qt::AlignHCenter);
        else
            under->addWidget(cell);
    }
    column->addLayout(under);
    Label_Q = Toolkit::Label(Frame_Curves, "Label_Q");
    Label_Q->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    Label_Q->setAlignment(Qt::AlignCenter);
    Label_Q->setMinimumHeight(QFontMetrics(Label_Q->font()).height() + 4);
    column->addWidget(Label_Q);
    column->addStretch(1);
    Timer1.SetInterval(1);
    Timer1.OnTick([this] { Tick(); });
}

double InstabilityCharts::DepthOfRow(int row) const {
    return Design.TopDepth * row / Height;
}

std::string InstabilityCharts::ListText() const {
    return Label_Q->text().toStdString();
}

void InstabilityCharts::SetList(const std::string& text) {
    Label_Q->setText(QString::fromStdString(text));
}

std::string InstabilityCharts::DrawHint(const std::string& text) const {
    if (ChartState == 0) return "Click to draw the resonant regions";
    if (ChartState == 1) return "Click to draw the resonant regions with friction";
    return "Click to draw the curves for Q = " + text;
}

void InstabilityCharts::DrawGrid() {
    const double width = 1;
    for (size_t i = 0; i < Pictures.size(); ++i) {
        Toolkit::Canvas& k = Pictures[i]->Image();
        const InstabilityChart& c = Design.Charts[i];
        const int h = Pictures[i]->sizeHint().height();
        for (int d = 1; d < Design.DepthDivisions; ++d) {
            const double y = double(h) * d / Design.DepthDivisions;
            k.Line(c.Left, y, c.Right, y, C_(Colors.AxisColor), width, Qt::DotLine);
        }
        for (double t : c.Grid) k.Line(t, 0, t, h, C_(Colors.GridColor), width, Qt::DotLine);
    }
}

void InstabilityCharts::Clear(const Core::Palette& colors, const Core::DisplayOptions& options) {
    Colors = colors;
    Options = options;
    for (Toolkit::Picture* p : Pictures) {
        p->SetBackColor(C_(colors.DialBackColor));
        p->ClearImage();
        p->ClearOverlay();
    }
    DrawGrid();
}

void InstabilityCharts::Stop() {
    Jobs.clear();
    Timer1.SetEnabled(false);
}

void InstabilityCharts::OpenPage(const Core::Palette& colors, const Core::DisplayOptions& options) {
    Stop();
    Clear(colors, options);
    SetList("");
    ChartState = 0;
    CurveQ = PrevCurveQ = 0;
    Draw(0, "", false);
}

void InstabilityCharts::Draw(double quality, const std::string& text, bool erase) {
    if (Drawing()) return;
    if (ChartState == 0) {
        ChartState = 1;
        Clear(Colors, Options);
        Start({.Quality = 0, .Color = FrictionlessColor, .Label = NoFrictionText});
        return;
    }
    if (ChartState == 1) {
        ChartState = -1;
        CurveQ = 0;
        bool first = true;
        for (const SeriesChart& s : Design.Series) {
            Start({.Quality = s.Quality,
                   .Color = s.Color,
                   .Label = first ? std::string(SeriesText) + s.Text : s.Text,
                   .AppendLabel = !first});
            first = false;
            PrevCurveQ = s.Quality;
            ChartColor = s.Color;
        }
        return;
    }
    const bool cleared = erase || CurveQ == 0;
    if (cleared) {
        Clear(Colors, Options);
        ChartState = -1;
    } else {
        ChartState = 2;
    }
    // The Q is compared as the box shows it, to single precision.
    if (float(CurveQ) == float(quality) && !erase) return;
    CurveQ = quality;
    Job job{.Quality = quality, .Background = ChartState == -1};
    const std::string shown = text.empty() || text.front() != ' ' ? text : text.substr(1);
    if (PrevCurveQ >= CurveQ && !erase && !cleared) {
        job.Label = ",   " + shown;
        job.AppendLabel = true;
    } else {
        job.Label = NewListText + shown;
    }
    PrevCurveQ = CurveQ;
    ChartColor = ChartColor == UserColor1 ? UserColor2 : UserColor1;
    job.Color = ChartColor;
    Start(job);
}

void InstabilityCharts::DrawFrom(QualityDialog& dialog) {
    const std::optional<double> q = dialog.Check();
    if (ChartState != 0 && ChartState != 1 && !q) return;
    Draw(q.value_or(0), dialog.Text(), dialog.EraseOld());
}

void InstabilityCharts::Start(Job job) {
    Jobs.push_back(std::move(job));
    if (Jobs.size() == 1) {
        NextRow = 1;
        const Job& first = Jobs.front();
        SetList(first.AppendLabel ? ListText() + first.Label : first.Label);
        Timer1.SetEnabled(true);
    }
}

void InstabilityCharts::Tick() {
    if (Jobs.empty()) {
        Timer1.SetEnabled(false);
        return;
    }
    for (int i = 0; i < RowsPerTick && NextRow <= Height; ++i, ++NextRow) DrawRow(Jobs.front(), NextRow);
    if (NextRow <= Height) return;
    DrawGrid();
    Jobs.pop_front();
    NextRow = 1;
    if (!Jobs.empty()) {
        const Job& next = Jobs.front();
        SetList(next.AppendLabel ? ListText() + next.Label : next.Label);
        return;
    }
    Timer1.SetEnabled(false);
    if (Finished) Finished();
}

void InstabilityCharts::DrawSegment(size_t chart, int row, const ChartSegment& s, Core::Color color) {
    Toolkit::Canvas& k = Pictures[chart]->Image();
    k.Line(s.Left, row, s.Right, row, C_(color));
    k.Point(s.Left, row, C_(Colors.AngleColor));
    k.Point(s.Right, row, C_(Colors.AngleColor));
    k.Point(s.Centre, row, C_(CentreColor));
}

void InstabilityCharts::DrawRow(const Job& job, int row) {
    const double depth = DepthOfRow(row);
    auto draw = [&](const std::vector<ChartSegment>& segments, Core::Color color) {
        for (const ChartSegment& s : segments)
            for (size_t i = 0; i < Pictures.size(); ++i) {
                const int r = Design.Charts[i].Resonance;
                if (r == 0 || r == s.Resonance) DrawSegment(i, row, s, color);
            }
    };
    // Behind a chart with friction the intervals without friction, always from the frictionless formulas.
    if (job.Background && job.Quality > 0) draw(RowOf(depth, 0), FrictionlessColor);
    draw(RowOf(depth, job.Quality), job.Color);
}

} // namespace Lab
