#include "Common/Lab/Print/PrintPage.h"

#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Printer.h"

#include <algorithm>

namespace Lab {

namespace {

constexpr int NextParameterLineTwips = 240; // from one parameter line to the next

constexpr double Px(double twips) {
    return twips / SheetTwipsPerPixel;
}

using Toolkit::PrintFont;

// Shrinks the font by a point at a time while `wide` holds, down to `least`.
void FitFont(Toolkit::Printer& p, PrintFont font, double points, double least, const std::function<bool()>& wide) {
    p.SetFont(font, points);
    while (p.FontPoints() > least && wide()) p.SetFont(font, p.FontPoints() - 1);
}

} // namespace

void FitCaptionFont(Toolkit::Printer& printer, const QString& text, double widthPx, int leastPoints) {
    const auto wide = [&] { return printer.TextWidth(text) > widthPx; };
    printer.SetFont(PrintFont::Serif, 12);
    if (wide()) FitFont(printer, PrintFont::Serif, 10, leastPoints, wide);
}

namespace {

// Maps frame fractions onto the sheet.
struct FrameMap {
    double L, T, W, H;
    bool Phase;
    double X(double fraction) const { return L + W / 2 + fraction * (W / 2 - 2); }
    double Y(double fraction) const { return T + H - fraction * H; }
};

class SheetCanvas : public FrameCanvas {
public:
    SheetCanvas(Toolkit::Printer& p, const FrameMap& m)
        : P(p)
        , M(m) {}
    void Line(CurvePoint from, CurvePoint to, const CurveStyle& s) override {
        P.Line({M.X(from.X), M.Y(from.Y)}, {M.X(to.X), M.Y(to.Y)}, s.Width, false, s.Color);
    }
    void Dot(CurvePoint at, const CurveStyle& s) override { P.Dot({M.X(at.X), M.Y(at.Y)}, s.Width, s.Color); }
    void Circle(CurvePoint c, double radiusTwips, const CurveStyle& s) override {
        P.Circle({M.X(c.X), M.Y(c.Y)}, Px(radiusTwips), s.Width, s.Color);
    }
    double PerPixelX() const override { return 1 / (M.W / 2 - 2); }
    double PerPixelY() const override { return 1 / M.H; }

private:
    Toolkit::Printer& P;
    FrameMap M;
};

bool Finite(const CurvePoint& p, bool phase) {
    return std::isfinite(p.Y) && (!phase || std::isfinite(p.X));
}

} // namespace

PrintPage::PrintPage(Toolkit::Printer& printer, const PageStyle& style)
    : P(printer)
    , Style(style) {}

double PrintPage::CentredX(const PrintGeometry& g, double width) {
    double x = g.LeftPx + std::round((g.UsedWidthPx - width) / 2);
    if (x < 0) x = std::max(0.0, std::round((Px(g.SheetWidthTwips) - width) / 2));
    return x;
}

void PrintPage::Heading(const std::string& text, bool sheetUsed, const PrintGeometry& g) {
    const QString heading = QString::fromStdString(text);
    const PrintFont font = Style.SerifHeading ? PrintFont::Serif : PrintFont::Sans;
    if (Style.ShrinkHeading)
        FitFont(P, font, 15, 12, [&] { return P.TextWidth(heading) > 1.25 * g.UsedWidthPx; });
    else
        P.SetFont(font, 15);
    if (sheetUsed) PenPx += int(Px(400));
    if (!heading.isEmpty()) {
        P.Text(CentredX(g, P.TextWidth(heading)), PenPx, heading);
        PenPx += int(Px(Style.HeadingAdvanceTwips));
    }
    P.SetFont(PrintFont::Serif, 10);
}

void PrintPage::LegendLine(const Legend& legend, const PrintGeometry& g) {
    if (!legend.Items.empty()) {
        const QString lead = "Legend:   ";
        const double sample = Px(400);
        auto needed = [&] {
            double w = P.TextWidth(lead) + Px(1200);
            for (const LegendItem& item : legend.Items) w += P.TextWidth(QString::fromStdString(item.Text));
            return w;
        };
        FitFont(P, PrintFont::Serif, 10, legend.LeastPoints, [&] { return needed() > g.UsedWidthPx; });
        double x = CentredX(g, needed() - Px(1200) + sample * double(legend.Items.size()));
        const double y = PenPx;
        P.Text(x, y, lead);
        x += P.TextWidth(lead);
        const double mid = y + P.TextHeight() / 2;
        for (const LegendItem& item : legend.Items) {
            P.Line({x, mid}, {x + sample, mid}, item.Style.Width, false, item.Style.Color);
            x += sample;
            const QString t = QString::fromStdString(item.Text);
            P.Text(x, y, t);
            x += P.TextWidth(t);
        }
        P.SetFont(PrintFont::Serif, 10);
    }
    PenPx += int(Px(450));
}

void PrintPage::Curves(PrintRun& run, const PlotLook& type, const PrintGeometry& g, int topPx, bool continuing,
                       const std::function<void(int)>& periodDone) {
    const FrameMap map{double(g.LeftPx), double(topPx), double(g.UsedWidthPx), double(g.HalfHeightPx), type.Phase};
    SheetCanvas canvas(P, map);
    P.ClipTo(QRectF(g.LeftPx, topPx - 2, g.UsedWidthPx, 2.0 * g.HalfHeightPx + 4));
    run.DrawBefore(canvas, continuing);

    const std::vector<CurveStyle> styles = run.Curves();
    std::vector<CurvePoint> last(styles.size()), now(styles.size());
    // Time plots run from the left edge, one pixel per point.
    auto xOf = [&](const CurvePoint& p, int n) { return type.Phase ? map.X(p.X) : double(g.LeftPx + n); };
    run.Sample(last);
    int n = 0;
    for (int period = 1; period <= g.Periods; ++period) {
        for (int j = 0; j < g.PointsPerPeriod; ++j) {
            run.AdvancePoint();
            ++n;
            run.Sample(now);
            for (std::size_t c = 0; c < styles.size(); ++c) {
                const CurveStyle& s = styles[c];
                if (!Finite(now[c], type.Phase)) continue;
                const QPointF to{xOf(now[c], n), map.Y(now[c].Y)};
                const QPointF from{xOf(last[c], n - 1), map.Y(last[c].Y)};
                if (s.Dots)
                    P.Dot(to, s.Width, s.Color);
                else if (!Finite(last[c], type.Phase))
                    continue;
                else if (now[c].Wrap == 0 || s.WrapEdge <= 0)
                    P.Line(from, to, s.Width, false, s.Color);
                else if (type.Phase) {
                    // Along the previous velocity out at one edge and in from the other; the curve goes on from there.
                    const double edge = now[c].Wrap * s.WrapEdge;
                    P.Line(from, {map.X(edge), from.y()}, s.Width, false, s.WrapColor);
                    P.Line({map.X(-edge), from.y()}, {to.x(), from.y()}, s.Width, false, s.WrapColor);
                    now[c].Y = last[c].Y;
                } else {
                    const double edge = now[c].Wrap * s.WrapEdge;
                    P.Line(from, {to.x(), map.Y(edge)}, s.Width, false, s.WrapColor);
                    P.Line({from.x(), map.Y(-edge)}, to, s.Width, false, s.WrapColor);
                }
            }
            std::swap(last, now);
            if (run.Jump()) {
                run.Sample(now);
                for (std::size_t c = 0; c < styles.size(); ++c) {
                    if (!Finite(last[c], type.Phase) || !Finite(now[c], type.Phase)) continue;
                    P.Line({xOf(last[c], n), map.Y(last[c].Y)}, {xOf(now[c], n), map.Y(now[c].Y)}, styles[c].Width,
                           false, styles[c].Color);
                }
                std::swap(last, now);
            }
        }
        periodDone(period);
    }
    run.DrawAfter(canvas, continuing);
    P.ClipOff();
}

void PrintPage::Frame(const PlotLook& type, const FrameLabels& labels, const PrintGeometry& g, int topPx,
                      int beginPeriod) {
    const double L = g.LeftPx, T = topPx, W = g.UsedWidthPx, H = g.HalfHeightPx;
    const double top = T - 2, bottom = T + 2 * H + 2;
    P.SetFont(PrintFont::Serif, 10);
    const double textHeight = P.TextHeight();
    auto leftLabel = [&](const std::string& text, double y) {
        const QString t = QString::fromStdString(text);
        if (!t.isEmpty()) P.Text(L - P.TextWidth(t) - Px(80), y - textHeight / 2, t);
    };
    auto underLabel = [&](const std::string& text, double x) {
        const QString t = QString::fromStdString(text);
        if (!t.isEmpty()) P.Text(x - P.TextWidth(t) / 2, bottom + Px(40), t);
    };

    P.Line({L, top}, {L + W, top}, 1);
    leftLabel(labels.Top, top);
    if (!type.Energy) {
        P.Line({L, T + H}, {L + W, T + H}, 1);
        if (!type.Phase) leftLabel("0", T + H);
    }
    P.Line({L, bottom}, {L + W, bottom}, 1);
    leftLabel(labels.Bottom, bottom);
    if (type.Phase) {
        underLabel(labels.Left, L);
        underLabel(labels.Right, L + W);
        P.Line({L + W / 2, top}, {L + W / 2, bottom}, 1);
        underLabel("0", L + W / 2);
        leftLabel("0", T + H);
    }
    P.Line({L, T + H / 2 - 1}, {L + W, T + H / 2 - 1}, 1, true);
    P.Line({L, T + 3 * H / 2 + 1}, {L + W, T + 3 * H / 2 + 1}, 1, true);
    if (type.Energy) P.Line({L, T + H}, {L + W, T + H}, 1, true);
    if (type.Phase) {
        P.Line({L + W / 4, T}, {L + W / 4, T + 2 * H}, 1, true);
        P.Line({L + 3 * W / 4, T}, {L + 3 * W / 4, T + 2 * H}, 1, true);
    } else {
        const bool every = g.Periods < 16 && g.PeriodPx * SheetTwipsPerPixel > 400;
        for (int k = 0; k <= g.Periods; ++k) {
            const double x = L + double(k) * g.PeriodPx;
            P.Line({x, T}, {x, T + 2 * H}, 1, true);
            const int number = k + beginPeriod;
            if (every || number % (g.Periods > 32 ? 5 : 2) == 0) underLabel(std::to_string(number), x);
        }
    }
    P.Line({L, top}, {L, bottom}, 1);
    P.Line({L + W, top}, {L + W, bottom}, 1);
}

void PrintPage::Caption(const std::string& text, const PrintGeometry& g, int topPx, bool moveOn) {
    const QString caption = QString::fromStdString(text);
    FitCaptionFont(P, caption, g.UsedWidthPx, Style.LeastCaptionPoints);
    PenPx = topPx + 2 * g.HalfHeightPx + int(Px(600));
    if (!caption.isEmpty()) {
        P.Text(CentredX(g, P.TextWidth(caption)), PenPx, caption);
        if (moveOn) PenPx += int(Px(1000));
    }
    P.SetFont(PrintFont::Serif, 10);
}

void PrintPage::Parameters(const std::vector<std::string>& lines, const PrintGeometry& g) {
    if (lines.empty()) return;
    const QString first = QString::fromStdString(lines.front());
    FitFont(P, PrintFont::Serif, 10, 8, [&] { return P.TextWidth(first) > g.UsedWidthPx; });
    PenPx += int(Px(350));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) PenPx += int(Px(NextParameterLineTwips));
        const QString line = QString::fromStdString(lines[i]);
        P.Text(CentredX(g, P.TextWidth(line)), PenPx, line);
    }
    PenPx += int(Px(1000));
    P.SetFont(PrintFont::Serif, 10);
}

} // namespace Lab
