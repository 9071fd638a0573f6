// The window `Examples` of the parametric pair: it lists a set of prepared examples, applies the chosen one to the
// model, and edits, opens and saves sets of the example-set format (Common/Core/ExampleSetFile.h).
//
// Three sets come with a simulator: basic, extended and custom, in the program's folder. Basic and extended are
// read-only; the custom set, and any file opened with Open, can be edited: names and comments, order, removal and
// new examples made from the model's inputs. Edits are kept until saved; another set, Open and the end of the
// program first offer to save them.
//
// Nothing is lost on a failure: a file is read whole before it replaces the set in the window, a set is written to
// a temporary file that replaces the old one only on success, and an example whose values lie outside the Settings
// limits is not applied at all.
#pragma once

#include "Common/Core/ExampleSetFile.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Program.h"

#include <QSize>

#include <memory>
#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Lab {

class WindowSet;

// Where the state at the start of the current period goes when a new example is made from a steady motion.
enum class PeriodStartInto {
    NewExample, // the new example's initial conditions only
    Model,      // the session's texts and the model's initial conditions and numbers, and so the new example's
};

struct ExamplesSpec {
    const char* BasicFile = nullptr;
    const char* ExtendedFile = nullptr;
    const char* CustomFile = nullptr;
    Core::ExampleSetFormat Format{};
    Core::ExampleLimits Limits{};
    const char* InitialTitle = "Basic Set of Examples"; // Label_Examples at design
    const char* CreatePrompt = nullptr;                 // the input box of Create New Example
    PeriodStartInto PeriodStart = PeriodStartInto::NewExample;
    // With no set loaded, the activation warns that the basic file was not found before the window hides.
    bool WarnWithoutSet = false;
    // The window's size in twips, its menu bar included; contents that need less are spread over it.
    QSize WindowTwips{};
};

// The model as the window sees it.
class ExampleModel {
public:
    virtual ~ExampleModel() = default;
    // The inputs as a record (without name and comment): the session's five texts and five options.
    virtual Core::ExampleRecord Inputs() const = 0;
    // Takes checked inputs, derives the model and starts it from the new initial conditions.
    virtual void Apply(const Core::ExampleInputs& inputs) = 0;
    // A steady motion was found; its period start may become a new example's initial conditions.
    virtual bool SteadyReached() const = 0;
    // The state at the start of the current period: angle in degrees, velocity in natural-frequency units.
    virtual double PeriodStartAngleDeg() const = 0;
    virtual double PeriodStartVelocity() const = 0;
    // New initial conditions for the next start, from their texts; the running motion goes on.
    virtual void SetInitialConditions(const std::string& angleText, const std::string& velocityText) = 0;
};

class ExamplesWindow : public Toolkit::Form {
public:
    ExamplesWindow(WindowSet& windows, const ExamplesSpec& spec, std::unique_ptr<ExampleModel> model);
    ~ExamplesWindow() override;

    enum class SetKind { Basic, Extended, Custom };

    // The commands, as the menus and buttons run them.
    void Ok();
    void Cancel();
    void ChooseSet(SetKind kind);
    void OpenSet();
    void Save();
    void SaveAs();
    void EditNameAndComment();
    void MoveUp();
    void MoveDown();
    void Remove();
    void CreateExample();
    void ShowExamplesHelp();
    // Before another set replaces this one: offers to save the edits. False when a save was asked for and did not
    // happen, so that the edits must stay.
    bool AskSaveExampleSet();

    // For the tests and the desk driver.
    const Core::ExampleSet& Set() const { return Examples; }
    const std::string& SetPath() const { return ExampleSetPath; }
    bool Editable() const { return ExampleSetEditable; }
    bool Changed() const { return ExampleSetChanged; }
    bool EditingComment() const;
    int Selected() const;
    void Select(int index);
    QListWidget* List() const { return List1; }
    QPlainTextEdit* CommentBox() const { return Text_Comment; }
    QLabel* Comment() const { return Label_Comment; }
    QLabel* SetLabel() const { return Label_Examples; }
    QMenu* EditMenu() const { return Mnu_Edit; }
    QRadioButton* Option(SetKind kind) const;
    const std::string& ChosenExampleName() const { return ChosenName; }

protected:
    void Load() override;
    void Activate() override;
    void CloseBox() override;

private:
    void BuildMenus();
    QWidget* BuildBody(QWidget* parent);
    void ShowSet(const std::string& caption);
    bool ReadSet(const std::string& path);
    // The Open dialog and the file chosen in it; a refused file brings the dialog again.
    void ChooseExampleSetFile();
    bool WriteSet();
    bool SaveAsChosen();
    void ShowList(int select);
    void FitListToNames();
    void CommitComment();
    void EndCommentEdit();
    void BeginCommentEdit(const std::string& text, bool selectAll);
    void MarkChanged();
    void EnableEdit();
    const char* FileOf(SetKind kind) const;
    const char* CaptionOf(SetKind kind) const;

    WindowSet& Windows;
    const ExamplesSpec& Design;
    std::unique_ptr<ExampleModel> Target;
    Toolkit::EndRequest OfferSaveAtEnd;

    Core::ExampleSet Examples;
    bool SetLoaded = false;
    std::string ExampleSetPath;
    bool ExampleSetEditable = false;
    bool ExampleSetChanged = false;
    bool CreatingExample = false;
    int EditedIndex = -1; // the example whose comment is being typed
    std::string CommentBeforeEdit;
    std::string ChosenName, ChosenComment;

    QLabel* Label_Examples = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label_Comment = nullptr;
    QPlainTextEdit* Text_Comment = nullptr;
    QRadioButton* Option_Basic = nullptr;
    QRadioButton* Option_Extended = nullptr;
    QRadioButton* Option_Custom = nullptr;
    QMenu* Mnu_Edit = nullptr;
};

} // namespace Lab
