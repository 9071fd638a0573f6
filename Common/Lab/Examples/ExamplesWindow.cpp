#include "Common/Lab/Examples/ExamplesWindow.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Sizes.h"

#include <algorithm>

#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace Lab {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* BasicSetCaption = "Basic Set of Examples";
constexpr const char* ExtendedSetCaption = "Extended Set of Examples";
constexpr const char* CustomSetCaption = "Custom Set of Examples";
constexpr const char* FileFilter = "Data files (*.dat)|*.dat|All files (*.*)|*.*";
constexpr int WideTitleTwips = 2900;

bool FileExists(const char* path) {
    return QFileInfo::exists(QString::fromUtf8(path));
}

Core::BoxText Box(std::string title, std::string text, Core::BoxIcon icon,
                  Core::BoxButtons buttons = Core::BoxButtons::Ok) {
    return {.Title = std::move(title), .Text = std::move(text), .Icon = icon, .Buttons = buttons};
}

// A name as the window stores it: one blank, then the answer without its leading blanks.
std::string StoredName(const std::string& answer) {
    const auto first = answer.find_first_not_of(' ');
    return " " + Core::ReplaceTitleQuotes(first == std::string::npos ? "" : answer.substr(first));
}

bool Blank(const std::optional<std::string>& answer) {
    return !answer || answer->find_first_not_of(' ') == std::string::npos;
}

} // namespace

ExamplesWindow::ExamplesWindow(WindowSet& windows, const ExamplesSpec& spec, std::unique_ptr<ExampleModel> model)
    : Toolkit::Form(Win::Examples.Text())
    , Windows(windows)
    , Design(spec)
    , Target(std::move(model))
    , OfferSaveAtEnd([this] {
        if (ExampleSetChanged) AskSaveExampleSet();
    }) {
    setWindowTitle(" Examples");
    SetTitleButtons(TitleButtons::CloseOnly);
    BuildMenus();
    QWidget* body = BuildBody(this);
    setCentralWidget(body);
    if (!Design.WindowTwips.isEmpty())
        body->setMinimumSize(Toolkit::PxSize(Design.WindowTwips.width(), Design.WindowTwips.height()) -
                             QSize(0, menuBar()->sizeHint().height()));
}

ExamplesWindow::~ExamplesWindow() = default;

void ExamplesWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto commitFirst = [this] {
        if (EditingComment()) CommitComment();
    };
    QMenu* file = Toolkit::AddMenu(bar, "Mnu_File", "&File");
    Toolkit::AddItem(file, "Mnu_Open", "&Open Examples ...", [this] { OpenSet(); });
    Toolkit::AddItem(file, "Mnu_Save", "&Save Examples", [this] { Save(); });
    Toolkit::AddItem(file, "Mnu_SaveAs", "Save Examples &As ...", [this] { SaveAs(); });

    Mnu_Edit = Toolkit::AddMenu(bar, "Mnu_Edit", "&Edit", commitFirst);
    Toolkit::AddItem(Mnu_Edit, "Mnu_Edit_Name", "Edit &Name and Comment", [this] { EditNameAndComment(); });
    Toolkit::AddItem(Mnu_Edit, "Mnu_Up", "Move Example &Up", [this] { MoveUp(); });
    Toolkit::AddItem(Mnu_Edit, "Mnu_Down", "Move Example &Down", [this] { MoveDown(); });
    Toolkit::AddItem(Mnu_Edit, "Mnu_Remove", "&Remove Example", [this] { Remove(); });
    Toolkit::AddItem(Mnu_Edit, "Mnu_Create", "&Create New Example", [this] { CreateExample(); });
    Mnu_Edit->menuAction()->setEnabled(false);

    QMenu* options = Toolkit::AddMenu(bar, "Mnu_Options", "&Options", commitFirst);
    Toolkit::AddItem(options, "Mnu_Basic", "&Basic Set of Examples", [this] { ChooseSet(SetKind::Basic); });
    Toolkit::AddItem(options, "Mnu_Extended", "Extended &Set", [this] { ChooseSet(SetKind::Extended); });
    Toolkit::AddItem(options, "Mnu_Custom", "Custom (&User defined) Set", [this] { ChooseSet(SetKind::Custom); });

    Toolkit::AddCommand(bar, "Mnu_Help", "&Help", [this, commitFirst] {
        commitFirst();
        ShowExamplesHelp();
    });
    Toolkit::AddCommand(bar, "Mnu_Exit", "E&xit", [this] { Cancel(); });
}

QWidget* ExamplesWindow::BuildBody(QWidget* parent) {
    auto* body = new QWidget(parent);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    QLabel* title = Toolkit::Label(body, "Label_Title", "Choose one of the listed examples and click OK button");
    title->setStyleSheet("color: #000080;");
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    Label_Examples = Toolkit::Label(body, "Label_Examples", Q(Design.InitialTitle));
    Label_Examples->setFont(Toolkit::Font(Toolkit::Face::Wide, 10));
    Label_Examples->setAlignment(Qt::AlignCenter);
    column->addWidget(Label_Examples);

    auto* middle = new QHBoxLayout;
    List1 = Toolkit::ListBox(body, "List1", [this](int row) {
        if (row >= 0 && !EditingComment()) Label_Comment->setText(Q(Examples.Records[std::size_t(row)].Comment));
    });
    List1->setFont(Toolkit::Font(Toolkit::Face::Wide, 10.5));
    List1->setStyleSheet("QListWidget { background: #FFFFE0; }");
    List1->setMinimumSize(Toolkit::PxSize(3600, 1800));
    // Each name whole: the list widens for its names, and one wider than the list may grow wraps at its blanks.
    List1->setWordWrap(true);
    List1->setTextElideMode(Qt::ElideNone);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
    middle->addWidget(List1, 1);

    auto* side = new QVBoxLayout;
    side->setSpacing(2);
    QLabel* setLabel = Toolkit::Label(body, "Label1", "Set of examples:");
    setLabel->setStyleSheet("color: #C00000;");
    side->addWidget(setLabel);
    Option_Basic = Toolkit::OptionButton(body, "Option_Basic", "Basic set", [this] { ChooseSet(SetKind::Basic); });
    Option_Extended =
        Toolkit::OptionButton(body, "Option_Extended", "Extended", [this] { ChooseSet(SetKind::Extended); });
    Option_Custom = Toolkit::OptionButton(body, "Option_Custom", "Custom", [this] { ChooseSet(SetKind::Custom); });
    {
        const QSignalBlocker quiet(Option_Basic);
        Option_Basic->setChecked(true);
    }
    for (QRadioButton* option : {Option_Basic, Option_Extended, Option_Custom}) side->addWidget(option);
    side->addStretch(1);
    side->addWidget(Toolkit::Button(body, "Command_OK", "O&K", [this] { Ok(); }));
    side->addWidget(Toolkit::Button(body, "Command_Cancel", "&Cancel", [this] { Cancel(); }));
    middle->addLayout(side);
    column->addLayout(middle);

    column->addWidget(Toolkit::Label(body, "Label_ComTitle", "Comment:"));
    QFrame* picture = Toolkit::Panel(body, "Picture_Comment");
    picture->setStyleSheet("QFrame#Picture_Comment { background: #FFFFE0; }");
    picture->setMinimumSize(Toolkit::PxSize(3600, 1800));
    // The comment box lies over the comment while it is typed.
    auto* stack = new QGridLayout(picture);
    stack->setContentsMargins(0, 0, 0, 0);
    Label_Comment = Toolkit::Label(picture, "Label_Comment");
    Label_Comment->setFont(Toolkit::Font(Toolkit::Face::Serif, 12));
    Label_Comment->setWordWrap(true);
    Label_Comment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_Comment->setMargin(4);
    Text_Comment = Toolkit::TextArea(picture, "Text_Comment");
    Text_Comment->setFont(Toolkit::Font(Toolkit::Face::Serif, 12));
    stack->addWidget(Label_Comment, 0, 0);
    stack->addWidget(Text_Comment, 0, 0);
    Text_Comment->hide();
    column->addWidget(picture);
    return body;
}

QRadioButton* ExamplesWindow::Option(SetKind kind) const {
    switch (kind) {
    case SetKind::Basic:
        return Option_Basic;
    case SetKind::Extended:
        return Option_Extended;
    case SetKind::Custom:
        return Option_Custom;
    }
    return Option_Basic;
}

const char* ExamplesWindow::FileOf(SetKind kind) const {
    switch (kind) {
    case SetKind::Basic:
        return Design.BasicFile;
    case SetKind::Extended:
        return Design.ExtendedFile;
    case SetKind::Custom:
        return Design.CustomFile;
    }
    return Design.BasicFile;
}

const char* ExamplesWindow::CaptionOf(SetKind kind) const {
    switch (kind) {
    case SetKind::Basic:
        return BasicSetCaption;
    case SetKind::Extended:
        return ExtendedSetCaption;
    case SetKind::Custom:
        return CustomSetCaption;
    }
    return BasicSetCaption;
}

void ExamplesWindow::Load() {
    ExampleSetChanged = false;
    for (SetKind kind : {SetKind::Basic, SetKind::Extended, SetKind::Custom}) {
        if (!FileExists(FileOf(kind))) continue;
        if (ReadSet(FileOf(kind))) {
            ExampleSetEditable = kind == SetKind::Custom;
            ShowSet(CaptionOf(kind));
            const QSignalBlocker quiet(Option(kind));
            Option(kind)->setChecked(true);
        }
        return;
    }
    const Core::BoxAnswer answer =
        Toolkit::ShowBox(this, Box("Examples",
                                   std::string("File ") + Design.BasicFile + " (with the examples data) not found. " +
                                       "Will you try to find it yourself?",
                                   Core::BoxIcon::Question, Core::BoxButtons::YesNo));
    if (answer == Core::BoxAnswer::Yes) OpenSet();
}

void ExamplesWindow::Activate() {
    if (!SetLoaded) {
        if (Design.WarnWithoutSet)
            Toolkit::ShowBox(this, Box("Examples",
                                       std::string("File ") + Design.BasicFile + " (with the examples data) not found.",
                                       Core::BoxIcon::Exclamation));
        hide();
        return;
    }
    EnableEdit();
}

void ExamplesWindow::CloseBox() {
    if (ExampleSetChanged)
        AskSaveExampleSet();
    else
        Cancel();
}

bool ExamplesWindow::EditingComment() const {
    return !Text_Comment->isHidden();
}

int ExamplesWindow::Selected() const {
    const int row = List1->currentRow();
    return row >= 0 && row < int(Examples.Records.size()) ? row : -1;
}

void ExamplesWindow::Select(int index) {
    List1->setCurrentRow(index);
    Label_Comment->setText(index >= 0 ? Q(Examples.Records[std::size_t(index)].Comment) : QString());
}

void ExamplesWindow::ShowList(int select) {
    const QSignalBlocker quiet(List1);
    List1->clear();
    for (const Core::ExampleRecord& record : Examples.Records) List1->addItem(Q(record.Name));
    FitListToNames();
    Select(Examples.Records.empty() ? -1 : std::clamp(select, 0, int(Examples.Records.size()) - 1));
}

// The list as wide as its widest name, up to half a small screen; a window of a stated size keeps it, and its longer
// names wrap. The list only widens while the window lives, so that the window keeps its width from set to set once
// it has shown the widest.
void ExamplesWindow::FitListToNames() {
    if (!Design.WindowTwips.isEmpty()) return;
    const int frame = 2 * List1->frameWidth();
    const int bar = List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List1);
    const int names = std::min(List1->sizeHintForColumn(0) + frame + bar, Toolkit::SmallScreenClient.width() / 2);
    if (names > List1->minimumWidth()) List1->setMinimumWidth(names);
}

void ExamplesWindow::ShowSet(const std::string& caption) {
    QFont font = Toolkit::Font(Toolkit::Face::Wide, 10);
    if (QFontMetrics(font).horizontalAdvance(Q(caption)) >= Toolkit::Px(WideTitleTwips)) {
        Toolkit::Beep();
        font.setPointSizeF(8);
    }
    Label_Examples->setFont(font);
    Label_Examples->setText(Q(caption));
}

void ExamplesWindow::EnableEdit() {
    Mnu_Edit->menuAction()->setEnabled(ExampleSetEditable);
}

void ExamplesWindow::MarkChanged() {
    ExampleSetChanged = true;
}

bool ExamplesWindow::ReadSet(const std::string& path) {
    Core::ExampleSetReading reading = Core::ReadExampleSetFile(path, Design.Format, Core::DecimalSign());
    if (!reading.Set) {
        Toolkit::ShowBox(this, reading.Error);
        if (reading.WrongMarker) {
            ChooseExampleSetFile();
            return false;
        }
        if (!SetLoaded) hide();
        return false;
    }
    Examples = std::move(*reading.Set);
    SetLoaded = true;
    ExampleSetPath = path;
    ExampleSetChanged = false;
    ShowList(0);
    ShowSet(Examples.Title);
    return true;
}

void ExamplesWindow::ChooseSet(SetKind kind) {
    const auto refuse = [this] {
        // The option buttons show the set that stays.
        const QSignalBlocker quietBasic(Option_Basic), quietExtended(Option_Extended), quietCustom(Option_Custom);
        for (SetKind k : {SetKind::Basic, SetKind::Extended, SetKind::Custom})
            Option(k)->setChecked(Label_Examples->text() == CaptionOf(k) ||
                                  (k == SetKind::Custom && ExampleSetEditable));
    };
    if (kind != SetKind::Custom && EditingComment()) return refuse();
    if (EditingComment()) CommitComment();
    if (!AskSaveExampleSet()) return refuse();
    if (kind != SetKind::Custom) {
        if (!ReadSet(FileOf(kind))) return refuse();
        ExampleSetEditable = false;
    } else if (!ExampleSetEditable || ExampleSetPath != Design.CustomFile) {
        if (FileExists(Design.CustomFile)) {
            if (!ReadSet(Design.CustomFile)) return refuse();
        } else {
            // The examples listed become the start of the custom set, which is saved to its own file.
            ExampleSetPath = Design.CustomFile;
        }
        ExampleSetEditable = true;
    }
    EnableEdit();
    ShowSet(CaptionOf(kind));
    const QSignalBlocker quiet(Option(kind));
    Option(kind)->setChecked(true);
}

void ExamplesWindow::OpenSet() {
    if (AskSaveExampleSet()) ChooseExampleSetFile();
}

void ExamplesWindow::ChooseExampleSetFile() {
    const auto path = Toolkit::AskFileName(
        this,
        {.Title = "Open Examples", .Filter = FileFilter, .InitialName = ExampleSetPath, .DefaultExtension = "dat"});
    if (!path) return;
    if (!ReadSet(*path)) return;
    ExampleSetEditable = true;
    EnableEdit();
}

bool ExamplesWindow::WriteSet() {
    const auto answer = Toolkit::InputBox(
        this, "Type in the box below a name for the new set of examples: ", "Save Examples", Examples.Title);
    if (!Blank(answer)) Examples.Title = Core::ReplaceTitleQuotes(*answer);
    if (const auto error = Core::WriteExampleSetFile(ExampleSetPath, Examples, Design.Format, Core::DecimalSign())) {
        Toolkit::ShowBox(this, *error);
        return false;
    }
    ExampleSetChanged = false;
    return true;
}

void ExamplesWindow::Save() {
    if (!ExampleSetChanged) {
        Toolkit::ShowBox(this, Box("Examples",
                                   "To save examples in a file, you should first create "
                                   "a new custom set of examples by choosing menu item <Edit>. ",
                                   Core::BoxIcon::Information));
        return;
    }
    const Core::BoxAnswer answer =
        Toolkit::ShowBox(this, Box("Examples",
                                   "You have changed the custom set of examples called <<" + Examples.Title +
                                       ">>, which is stored in the file <" + ExampleSetPath +
                                       ">. Do you want to save the new set by overwriting this file? ",
                                   Core::BoxIcon::Question, Core::BoxButtons::YesNo));
    if (answer == Core::BoxAnswer::Yes)
        WriteSet();
    else
        SaveAsChosen();
}

void ExamplesWindow::SaveAs() {
    if (!ExampleSetChanged) {
        Toolkit::ShowBox(this, Box("Examples",
                                   "To save examples in a file, you should first create "
                                   "a new custom set of examples (click menu item <Edit>). ",
                                   Core::BoxIcon::Information));
        return;
    }
    SaveAsChosen();
}

bool ExamplesWindow::SaveAsChosen() {
    const auto path = Toolkit::AskFileName(this, {.Title = "Save Examples As",
                                                  .Filter = FileFilter,
                                                  .InitialName = ExampleSetPath,
                                                  .DefaultExtension = "dat",
                                                  .Save = true});
    if (!path) return false;
    const std::string previous = ExampleSetPath;
    ExampleSetPath = *path;
    if (WriteSet()) return true;
    ExampleSetPath = previous;
    return false;
}

bool ExamplesWindow::AskSaveExampleSet() {
    if (!ExampleSetChanged) return true;
    const Core::BoxAnswer save = Toolkit::ShowBox(
        this, Box("Examples",
                  "You have changed the custom set of examples which is stored in the file <" + ExampleSetPath +
                      ">.  Do you want to save the updated set of examples in a file? ",
                  Core::BoxIcon::Question, Core::BoxButtons::YesNo));
    if (save != Core::BoxAnswer::Yes) return true;
    const Core::BoxAnswer elsewhere = Toolkit::ShowBox(
        this, Box("Examples",
                  "Do you want to save the updated set of examples in a different file (not overwriting the old "
                  "file <" +
                      ExampleSetPath + ">) ?",
                  Core::BoxIcon::Question, Core::BoxButtons::YesNo));
    return elsewhere == Core::BoxAnswer::Yes ? SaveAsChosen() : WriteSet();
}

void ExamplesWindow::Ok() {
    if (EditingComment()) return CommitComment();
    const int index = Selected();
    const auto inputs =
        index < 0 ? std::nullopt
                  : Core::CheckExample(Examples.Records[std::size_t(index)], Design.Limits, Core::DecimalSign());
    if (!inputs) {
        Toolkit::ShowBox(this, Core::CorruptedExampleBox());
        return;
    }
    ChosenName = Examples.Records[std::size_t(index)].Name;
    ChosenComment = Examples.Records[std::size_t(index)].Comment;
    {
        Toolkit::WaitCursor wait;
        Target->Apply(*inputs);
    }
    Windows.HideFor(this, Core::FormCode::St);
}

void ExamplesWindow::Cancel() {
    if (!EditingComment()) {
        hide();
        return;
    }
    if (CreatingExample) {
        CreatingExample = false;
        Examples.Records.erase(Examples.Records.begin() + EditedIndex);
        ShowList(EditedIndex - 1);
    }
    EndCommentEdit();
}

void ExamplesWindow::BeginCommentEdit(const std::string& text, bool selectAll) {
    CommentBeforeEdit = Label_Comment->text().toStdString();
    Text_Comment->setPlainText(Q(text));
    if (selectAll) Text_Comment->selectAll();
    Label_Comment->hide();
    Text_Comment->show();
    Text_Comment->setFocus();
}

void ExamplesWindow::EndCommentEdit() {
    Text_Comment->hide();
    Label_Comment->show();
    EditedIndex = -1;
}

void ExamplesWindow::CommitComment() {
    const std::string text = Core::ReplaceTitleQuotes(Text_Comment->toPlainText().toStdString());
    if (EditedIndex >= 0 && EditedIndex < int(Examples.Records.size())) {
        Core::ExampleRecord& record = Examples.Records[std::size_t(EditedIndex)];
        if (CreatingExample) {
            CreatingExample = false;
            record.Comment = ChosenComment = text;
        } else if (text != CommentBeforeEdit) {
            MarkChanged();
            record.Comment = text;
        }
        const int index = EditedIndex;
        EndCommentEdit();
        Select(index);
        return;
    }
    EndCommentEdit();
}

void ExamplesWindow::EditNameAndComment() {
    const int index = Selected();
    if (index < 0) return;
    Core::ExampleRecord& record = Examples.Records[std::size_t(index)];
    const auto answer = Toolkit::InputBox(this,
                                          "Edit the Name of the Selected Example "
                                          "and then Edit the Text of the Comment: ",
                                          "Examples", record.Name);
    if (!Blank(answer) && *answer != record.Name) {
        MarkChanged();
        record.Name = StoredName(*answer);
        List1->item(index)->setText(Q(record.Name));
        FitListToNames();
    }
    EditedIndex = index;
    BeginCommentEdit(record.Comment, false);
}

void ExamplesWindow::MoveUp() {
    const int index = Selected();
    if (index <= 0) return;
    std::swap(Examples.Records[std::size_t(index)], Examples.Records[std::size_t(index - 1)]);
    MarkChanged();
    ShowList(index - 1);
}

void ExamplesWindow::MoveDown() {
    const int index = Selected();
    if (index < 0 || index + 1 >= int(Examples.Records.size())) return;
    std::swap(Examples.Records[std::size_t(index)], Examples.Records[std::size_t(index + 1)]);
    MarkChanged();
    ShowList(index + 1);
}

void ExamplesWindow::Remove() {
    const int index = Selected();
    if (index < 0) return;
    const Core::BoxAnswer answer = Toolkit::ShowBox(
        this, Box("Examples - Confirm",
                  "Do you really intend to remove the item \n\n" + Examples.Records[std::size_t(index)].Name + "?",
                  Core::BoxIcon::Question, Core::BoxButtons::OkCancel));
    if (answer != Core::BoxAnswer::Ok) return;
    Examples.Records.erase(Examples.Records.begin() + index);
    MarkChanged();
    ShowList(0);
}

void ExamplesWindow::CreateExample() {
    const char sign = Core::DecimalSign();
    std::optional<std::pair<std::string, std::string>> periodStart;
    if (Target->SteadyReached()) {
        const Core::BoxAnswer answer = Toolkit::ShowBox(this, Box("New Example",
                                                                  "You can add to the list a new example in which "
                                                                  "the current values of the system properties "
                                                                  "and the initial conditions will be stored.  \n\n"
                                                                  "Do you want to change the initial conditions "
                                                                  "with the values corresponding to the beginning "
                                                                  "of the current cycle of modulation? "
                                                                  "(This change makes sense if you want to store "
                                                                  "the observed stationary process as a new example) ",
                                                                  Core::BoxIcon::Question, Core::BoxButtons::YesNo));
        if (answer == Core::BoxAnswer::Yes) {
            periodStart.emplace(Core::Format(Target->PeriodStartAngleDeg(), "##0.0####", sign),
                                Core::Format(Target->PeriodStartVelocity(), "##0.0#####", sign));
            if (Design.PeriodStart == PeriodStartInto::Model)
                Target->SetInitialConditions(periodStart->first, periodStart->second);
        }
    }
    Text_Comment->clear();
    const auto answer = Toolkit::InputBox(this, Design.CreatePrompt, "Examples", "New Example");
    if (Blank(answer)) return;

    if (!ExampleSetEditable) {
        if (FileExists(Design.CustomFile)) {
            if (!ReadSet(Design.CustomFile)) return;
        } else {
            ExampleSetPath = Design.CustomFile;
        }
        ExampleSetEditable = true;
        EnableEdit();
    }
    ShowSet(CustomSetCaption);
    {
        const QSignalBlocker quiet(Option_Custom);
        Option_Custom->setChecked(true);
    }
    MarkChanged();
    CreatingExample = true;

    Core::ExampleRecord record = Target->Inputs();
    record.Name = StoredName(*answer);
    record.Comment.clear();
    // The session's texts begin with a blank that the file would not give back.
    for (std::string* number :
         {&record.PeriodText, &record.DepthText, &record.QualityText, &record.AngleText, &record.VelocityText})
        number->erase(0, std::min(number->find_first_not_of(' '), number->size()));
    if (periodStart) {
        record.AngleText = periodStart->first;
        record.VelocityText = periodStart->second;
    }
    Examples.Records.push_back(std::move(record));
    EditedIndex = int(Examples.Records.size()) - 1;
    ShowList(EditedIndex);
    BeginCommentEdit("Type your Comment to the new Example here:", true);
}

void ExamplesWindow::ShowExamplesHelp() {
    Toolkit::ShowBox(this, Box("Examples",
                               "Three sets of examples are available in the program: \n\n"
                               "1. Basic set gives examples of the system behavior in the "
                               "most important and typical situations. \n\n"
                               "2. Extended set provides additional examples which illustrate "
                               "unusual and more complicated cases. \n\n"
                               "3. Custom (user defined) set of examples.  You can modify this set "
                               "adding new examples or removing existing ones.  Choose 'Edit' in the "
                               "menu to modify the set.  To create a new example, input the values of "
                               "parameters and initial conditions corresponding to the case which you "
                               "wish to include into the set.  Then give a short name to the example "
                               "and add a description, typing it into the text box.  Click on the "
                               "button 'Ok' when ready.  You can move examples up or down in the list. "
                               "It is also possible to edit names and descriptions of existing examples.",
                               Core::BoxIcon::Exclamation));
}

} // namespace Lab
