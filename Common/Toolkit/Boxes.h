// Message and input boxes. A box is real Qt (QMessageBox, QInputDialog) and modal; while it is open no timer ticks
// and no window takes it for an Activate. A test installs a BoxSeam: the boxes are then recorded, not shown, and
// answered from the seam.
#pragma once

#include "Common/Core/BoxText.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace Toolkit {

// Shows the box and returns the button pressed. Closing the box by its title bar or Esc gives the answer of its
// cancelling button (Cancel, No), or Ok for a box that has only Ok.
Core::BoxAnswer ShowBox(QWidget* parent, const Core::BoxText& box);

// Asks for a line of text; Cancel gives nothing.
std::optional<std::string> InputBox(QWidget* parent, const std::string& prompt, const std::string& title,
                                    const std::string& defaultText = {});

// Answers boxes for a test for its lifetime. Unqueued boxes are answered with the first button (Ok, Yes, Retry);
// unqueued input boxes with their default text.
class BoxSeam {
public:
    struct Input {
        std::string Prompt, Title, Default;
    };

    BoxSeam();
    ~BoxSeam();
    BoxSeam(const BoxSeam&) = delete;
    BoxSeam& operator=(const BoxSeam&) = delete;

    void Answer(Core::BoxAnswer answer) { Answers.push_back(answer); }
    void AnswerInput(std::optional<std::string> text) { InputAnswers.push_back(std::move(text)); }

    // Runs while a box counts as open, as the user would look at it: a test moves its clock here.
    std::function<void()> WhileOpen;

    std::vector<Core::BoxText> Shown;
    std::vector<Input> Inputs;

    Core::BoxAnswer Next(const Core::BoxText& box);
    std::optional<std::string> NextInput(const Input& input);

private:
    std::deque<Core::BoxAnswer> Answers;
    std::deque<std::optional<std::string>> InputAnswers;
    BoxSeam* Previous;
};

} // namespace Toolkit
