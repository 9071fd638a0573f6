// The value rows of a view's panel, each stated once by its simulator.
//
// A row's rule names the label that shows its value and says how its text is read: from `R`, what the simulator's
// views read (its session and model, or a family's readout of them), through a pattern. A layout lists the rows it
// shows by their rules, beside the captions it gives them (`{"Label23", "Maximal Deflection:", Rows::MaxAngle}`), so
// the label's name is typed once; a view fills them with `SystView::ShowRows(reads, rules)`, from the rules over the
// type it reads (`RowRules<R>`, a simulator's or a view's set), so that the compiler checks every rule against what
// the view reads. A row whose value is not a plain reading (the counters, a section's point) has an own rule
// (`OwnRow`): its label is still stated once, and the view's code fills it (`SystView::SetRow` checks that the layout
// lists it).
#pragma once

#include <span>
#include <string>

namespace Lab {

struct RowRule {
    const char* Label = nullptr;
    bool Own = false; // the view's own code fills the row
};

// A plain value row: its text read from `R`.
template <class R>
struct ValueRule : RowRule {
    constexpr ValueRule(const char* label, std::string (*text)(const R&))
        : RowRule{label, false}
        , Text(text) {}
    std::string (*Text)(const R&);
};

// The rules a view fills its rows from, all over what it reads; an empty place is skipped.
template <class R>
using RowRules = std::span<const ValueRule<R>* const>;

// A row that the view's own code fills.
constexpr RowRule OwnRow(const char* label) {
    return RowRule{label, true};
}

// The time under the dial, which every view's counters fill.
inline constexpr RowRule TimeRow = OwnRow("Label_Time");
// The oscillations counted beside the time, and a Poincaré section's point, which the views of a driven or modulated
// motion fill.
inline constexpr RowRule OscillationsRow = OwnRow("Label_Osc");
inline constexpr RowRule SectionAngleRow = OwnRow("Label_Poinc_Angle");
inline constexpr RowRule SectionVelocityRow = OwnRow("Label_Poinc_Vel");

// What a simulator's rows read: its session and model, as its views hold them.
template <class Session, class Model>
struct ViewReads {
    const Session& S;
    const Model& M;
};

// The value label of a layout's row: a rule's, or a plain name for a layout whose view fills its rows by name.
struct RowLabel {
    RowLabel(const char* name = nullptr)
        : Name(name) {}
    RowLabel(const RowRule& rule)
        : Name(rule.Label)
        , Rule(&rule) {}
    operator const char*() const { return Name; }

    const char* Name = nullptr;
    const RowRule* Rule = nullptr;
};

} // namespace Lab
