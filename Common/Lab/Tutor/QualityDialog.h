// The frame under the text of a tutorial's page of curves (`Frame_Dialog`): the quality factor for the next curves,
// typed into its box or set with its scroll bar, and whether Draw erases the old curves or draws over them.
//
// The box follows the rules of a dialog's number (NumberField: key filter, leaving rule, bar in step); the simulator
// states the range, patterns and limits. Draw must call Check first: it settles a text still being typed (as the
// box's leaving would) and gives the quality factor only when it is a finite positive number, so a text such as
// "0", "." or an empty box never reaches a curve.
//
//     Lab::QualityDialog q(ForceQualityField);
//     window.AddFrame(q.Frame(), Place::Dialog);
//     if (const auto quality = q.Check()) curves.Draw(*quality, q.EraseOld(), ...);
#pragma once

#include "Common/Lab/Dialogs/NumberBox.h"

#include <memory>
#include <optional>
#include <string>

class QFrame;
class QRadioButton;

namespace Lab {

class QualityDialog {
public:
    explicit QualityDialog(const NumberField& field);

    QFrame* Frame() const { return Frame_Dialog; }
    NumberBox& Box() { return *Q; }

    // The quality factor for Draw, the box settled first; none when the box holds no usable value.
    std::optional<double> Check();
    // The box's text, one leading blank; setting it moves the bar too.
    std::string Text() const { return Q->Text(); }
    void SetText(const std::string& text) { Q->SetValue(text); }
    bool EraseOld() const;
    void SetDrawOver();

private:
    QFrame* Frame_Dialog = nullptr;
    std::unique_ptr<NumberBox> Q;
    QRadioButton* Option_Erase = nullptr;
    QRadioButton* Option_DrawOver = nullptr;
};

} // namespace Lab
