// The desktop ends a session by a signal (SIGTERM at a logout or a shutdown, SIGHUP when the session goes): a real
// simulator, left with a plot on a sheet that was not ejected and unsaved edits of its custom examples, ends as Quit
// ends it but asks nothing. The sheet comes out whole under its name, no half-written file stays, and the examples
// on disk are as they were.
#include "Common/Core/ExampleSetFile.h"
#include "Gorvel/ExampleSet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

Core::ExampleRecord Example(const char* name, const char* period) {
    return {.Name = name,
            .Comment = "About it",
            .PeriodText = period,
            .DepthText = "25",
            .QualityText = "15",
            .AngleText = "20",
            .VelocityText = "0"};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF file as a reader finds it; empty when the file does not read as a PDF.
QString PdfText(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {path, "-"});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

struct Ending {
    int Signal;
    bool SettingsOpen; // the Settings dialog waits over the view
    const char* Name;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.Name;
}

class SessionEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(SessionEnd, EndsAsQuitWithTheSheetWholeAndTheExamplesAsOnDisk) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Core::ExampleSet set{.Title = "Mine", .Records = {Example(" One", "0.5"), Example(" Two", "1")}};
    for (const char* file : {Gorvel::BasicSetFile, Gorvel::CustomSetFile})
        ASSERT_FALSE(Core::WriteExampleSetFile(folder.filePath(file).toStdString(), set, Gorvel::ExampleFormat, '.'));
    const QByteArray customBefore = Contents(folder.filePath(Gorvel::CustomSetFile));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{folder.path()};
    if (GetParam().SettingsOpen) arguments << "settings";
    program.start(VIB_SESSION_PROGRAM, arguments);
    ASSERT_TRUE(program.waitForStarted(60000));
    // A busy machine may take its time; the program says when it stands as the student left it.
    while (!program.canReadLine() && program.state() == QProcess::Running) program.waitForReadyRead(1000);
    ASSERT_EQ(program.readLine().trimmed(), "ready") << "exit code " << program.exitCode();
    EXPECT_FALSE(QFile::exists(folder.filePath("plots.pdf"))) << "the sheet's file appears only when it is whole";

    ASSERT_EQ(::kill(pid_t(program.processId()), GetParam().Signal), 0);
    const bool ended = program.waitForFinished(120000);
    if (!ended) program.kill(), program.waitForFinished();
    ASSERT_TRUE(ended) << "the program waits for something instead of ending";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QString sheet = folder.filePath("plots.pdf");
    EXPECT_TRUE(Contents(sheet).trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(PdfText(sheet).contains("Parametric Oscillations at Square-Wave Modulation"))
        << "the plot's heading is on the sheet";
    EXPECT_EQ(Contents(folder.filePath(Gorvel::CustomSetFile)), customBefore);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, QStringList({Gorvel::BasicSetFile, Gorvel::CustomSetFile, "plots.pdf"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd,
                         ::testing::Values(Ending{SIGTERM, false, "Sigterm"}, Ending{SIGHUP, false, "Sighup"},
                                           Ending{SIGTERM, true, "SigtermUnderSettings"}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.Name); });

} // namespace
