// The real preview's exports, driven as a user does: the export button, the file dialog, a name
// typed. The chosen type decides the format; its extension is added where the name lacks it.
#include "platform/report/ReportDocument.h"
#include "platform/widgets/ReportPreview.h"
#include "support/FileDialogInput.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Takes the files the preview asks the desktop to open, so that no program is started.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

ReportDocument onePage()
{
    ReportDocument doc;
    doc.pages.resize(1);
    ReportItem text;
    text.rect = QRectF(10, 10, 80, 10);
    text.text = QStringLiteral("Results");
    doc.pages[0].items.push_back(text);
    return doc;
}

// Runs the preview, presses the export button and types the name into its file dialog. The
// dialog opens on the folder of the proposed name, so that it lists a small folder of the test's
// own and not the build tree the tests run in.
void exportThroughThePreview(const ReportDocument& doc, const QString& button, const QString& typed,
                             const QString& proposed)
{
    bool pressed = false;
    bool named = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            named = typeFileName(*files, typed);
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            if (named) {
                preview->reject();
            } else if (!pressed) {
                // Pressed once the preview's tool bar offers the button, however late.
                if (auto* bar = preview->findChild<QToolBar*>())
                    for (QAction* a : bar->actions())
                        if (a->text() == button) {
                            pressed = true;
                            QTimer::singleShot(0, a, &QAction::trigger);
                        }
            }
        }
    });
    poll.start();
    ReportSaving saving;
    saving.ProposedPath = [&] { return proposed; };
    showReportPreview(doc, standardReportExports(), nullptr, saving);
    poll.stop();
    EXPECT_TRUE(named) << "no file dialog for " << button.toStdString();
}

QByteArray head(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
}

}  // namespace

TEST(ReportPreviewExport, TheChosenTypeDecidesTheFormatAndItsExtensionIsAddedWhereMissing)
{
    const ReportDocument doc = onePage();
    const struct {
        const char* button;
        const char* typed;
        const char* written;  // the only file the export leaves
        QByteArray starts;
    } cases[] = {
        {"HTML file", "a.pdf", "a.pdf.html", "<"},
        {"HTML file", "b", "b.html", "<"},
        {"HTML file", "c.HTML", "c.HTML", "<"},
        {"PDF file", "d.html", "d.html.pdf", "%PDF"},
        {"PDF file", "e.Pdf", "e.Pdf", "%PDF"},
        {"JPEG image", "f.pdf", "f.pdf.jpg", "\xFF\xD8"},
        {"JPEG image", "g.jpg", "g.jpg", "\xFF\xD8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.typed);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        OpenedFiles opened;
        exportThroughThePreview(doc, QString::fromLatin1(c.button), folder.filePath(QString::fromLatin1(c.typed)),
                                folder.filePath(QStringLiteral("report")));
        const QString written = folder.filePath(QString::fromLatin1(c.written));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.written)});
        EXPECT_TRUE(head(written).startsWith(c.starts)) << head(written).toStdString();
        // The HTML is opened afterwards: the file written, not the name typed.
        if (QLatin1String(c.button) == QLatin1String("HTML file"))
            EXPECT_EQ(opened.paths, QStringList{written});
        else
            EXPECT_TRUE(opened.paths.isEmpty());
    }
}

// Names without the file dialog: the rule itself on the exports' own filters.
TEST(ReportPreviewExport, NameRuleOnTheStandardFilters)
{
    const std::vector<ReportExportFilter> exports = standardReportExports();
    ASSERT_EQ(exports.size(), 3u);
    const ReportExportFilter& html = exports[2];
    EXPECT_EQ(exportFileName(QStringLiteral("/tmp/r.pdf"), html), QStringLiteral("/tmp/r.pdf.html"));
    EXPECT_EQ(exportFileName(QStringLiteral("/tmp/r.v2"), html), QStringLiteral("/tmp/r.v2.html"));
    EXPECT_EQ(exportFileName(QStringLiteral("/tmp/r.html"), html), QStringLiteral("/tmp/r.html"));
    EXPECT_EQ(exportFileName(QString(), html), QString());
}

#include "ReportPreviewTest.moc"
