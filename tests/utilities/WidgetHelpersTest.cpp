/*
 * Tests pictures, painting, the covers over disabled widgets, the limit on windows and the opening
 * of help documents. Much of this depends on state shared by the whole process, such as the
 * current folder, the search path, the window count and the handler for file addresses. The tests
 * therefore put back what they change. Message boxes block their caller, so their answers are
 * queued before the call that shows them.
 */
#include "platform/GuiResources.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/Warnings.h"
#include "tests/utilities/Support.h"
#include "utilities/HPainter.h"
#include "utilities/Utilities.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using namespace NS_Utilities;

QPixmap filled(QSize size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

/// Fills its left half.
struct Swatch : QWidget
{
    explicit Swatch(const QColor &colour) : colour(colour)
    {
        resize(20, 10);
        // The green background makes the half that is not painted recognisable.
        setPalette(QPalette(Qt::green, Qt::green));
    }

    void paintEvent(QPaintEvent *) override { HPainter(this).fillRect(0, 0, 10, 10, colour); }

    QColor colour;
};

TEST(Images, FallBackOnTheImagesFolder)
{
    const QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QDir().mkdir("images");
    // Saved without a suffix, so the format has to be recognised from the contents.
    filled({7, 7}, Qt::red).save("images/loose", "PNG");
    EXPECT_EQ(loadPixmap("loose").width(), 7);
    EXPECT_TRUE(loadPixmap("missing").isNull());
    // Comes before the temporary folder is removed, so the process is not left in a folder that is
    // gone.
    QDir::setCurrent(before);
}

TEST(Images, TurnOpaqueGrey)
{
    const std::pair<QColor, int> cases[] = {
        {Qt::white, 255}, {Qt::red, 142}, {Qt::green, 84}, {Qt::blue, 50}, {Qt::transparent, 50}};
    for (const auto &[colour, grey] : cases) {
        // The far corner is compared, so the change has to reach the last row and column. The
        // expected colour is opaque, which also covers the transparent picture.
        EXPECT_EQ(applyGreyTransformation(filled({3, 2}, colour)).pixelColor(2, 1),
                  QColor(grey, grey, grey));
    }
    EXPECT_TRUE(applyGreyTransformation({}).isNull());
}

TEST(Images, DrawOneCellOfAStrip)
{
    QPixmap strip = filled({100, 40}, Qt::blue);
    // A grid of 4 by 2 cuts the strip of 100 by 40 into cells of 25 by 20, so this paints cell (3,
    // 1).
    QPainter(&strip).fillRect(75, 20, 25, 20, Qt::red);
    const auto drawn = [&](QPoint cell, QSize grid) {
        QImage canvas = filled({40, 40}, Qt::black).toImage();
        QPainter painter(&canvas);
        const QPoint at(5, 6);
        drawPartialPixmap(painter, cell, strip, grid, &at);
        painter.end();
        return canvas;
    };

    const QImage blank = filled({40, 40}, Qt::black).toImage();
    QImage expected = blank;
    QPainter(&expected).fillRect(5, 6, 25, 20, Qt::red);
    EXPECT_EQ(drawn({3, 1}, {4, 2}), expected);
    // From here on nothing may be drawn: row 2 lies outside two rows, a grid without columns has
    // no cell width, and 41 rows in a height of 40 give cells of 40 / 41 = 0.
    EXPECT_EQ(drawn({0, 2}, {4, 2}), blank);
    EXPECT_EQ(drawn({0, 0}, {0, 2}), blank);
    EXPECT_EQ(drawn({0, 0}, {1, 41}), blank);
}

TEST(HPainter, CopiesOverTheBackgroundInAPaintEventOnly)
{
    Swatch swatch(Qt::red);
    // Outside a paint event this must have no effect. The blue would otherwise cover both halves.
    HPainter(&swatch).fillRect(swatch.rect(), Qt::blue);
    const QImage look = swatch.grab().toImage();
    EXPECT_EQ(look.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(look.pixelColor(15, 5), QColor(Qt::green));
}

TEST(HideShowWidgets, CoversOnceWithAWashedOutPictureAndRestores)
{
    Swatch swatch(QColor::fromHsv(0, 200, 100));
    auto *child = new QWidget(&swatch);
    child->resize(2, 2);
    // A child that is disabled on its own keeps its cover.
    hideShowWidgets(true, child, false);

    hideShowWidgets(true, &swatch, false);
    hideShowWidgets(true, &swatch, false);
    // The swatch, its child and one cover for each. The repeated call must not add a fifth.
    EXPECT_EQ(numberOfWidgets(&swatch), 4);
    EXPECT_TRUE(child->isHidden());
    const QColor covered = swatch.grab().toImage().pixelColor(5, 5);
    // Colours of 8 bits cannot hit 30 exactly: at a value of 200 the channels differ by 200 * 30 /
    // 255 = 23.5, and rounding that to 24 reads back as 30.6.
    EXPECT_NEAR(covered.saturation(), 30, 1);
    EXPECT_EQ(covered.value(), 200);

    hideShowWidgets(false, child, true);
    hideShowWidgets(false, &swatch, false);
    EXPECT_FALSE(child->isHidden());
    EXPECT_EQ(swatch.grab().toImage().pixelColor(5, 5).value(), 100);

    hideShowWidgets(true, child, true);
    // A cover is deleted later through an event, which has to be delivered before the count is
    // back to the swatch and its child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(numberOfWidgets(&swatch), 2);
}

TEST(SystemLimit, RefusesAWindowAbove5500)
{
    const QPointer widget = new QWidget;
    // Brings the total to exactly 5500, which is still allowed. One more is refused.
    const int room = 5500 - systemWindowCount();
    setForeignWindowCount(room);
    EXPECT_EQ(checkForSystemLimit(widget, "Editor", false), widget);

    setForeignWindowCount(room + 1);
    MessageAnswers user;
    user.press(QMessageBox::Ok);
    EXPECT_EQ(checkForSystemLimit(widget, "Editor", false), nullptr);
    // A refused widget is deleted, so the caller must go on with the returned pointer and not with
    // the one passed in.
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(user.seen().value(0).caption, "Editor");
    EXPECT_TRUE(user.lastText().startsWith("No more editor windows"));
    // The count is shared by the whole process and would otherwise affect later tests.
    setForeignWindowCount(0);
}

/// Does for the offscreen platform what a desktop one does with a document: hands it to the
/// desktop's opener, which runs detached.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, so open() has to remain a slot. The destructor takes the
    // handler back before the object is gone.
    DesktopOpener() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~DesktopOpener() override { QDesktopServices::unsetUrlHandler("file"); }
    Q_DISABLE_COPY_MOVE(DesktopOpener)

public slots:
    void open(const QUrl &url)
    {
        // Encoding keeps a '#' or a space in the name from being read as part of the address
        // syntax.
        QProcess::startDetached("xdg-open", {url.toString(QUrl::FullyEncoded)});
    }
};

/// A document beside the program, though it lies in a temporary folder.
struct HelpDocument
{
    // The default name holds a space and a '#', which get lost or cut off when a path is turned
    // into an address carelessly.
    explicit HelpDocument(const QString &name = "take #2.pdf")
        : path(folder.filePath(name)),
          beside(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(path)),
          shownAs(QCoreApplication::applicationDirPath() + '/' + beside)
    {
        QDir(folder.path()).mkpath(QFileInfo(path).path());
        writeFile(path, "%PDF-1.4\n%%EOF\n");
    }

    // Each of the next members is computed from those before it, so their order must not change.
    const QTemporaryDir folder;
    const QString path;
    const QString beside;  // as ShowHelpDocumentation is given it
    const QString shownAs; // as its warning names it
};

QString notShown(const QString &path, const QString &reason)
{
    return "The help document \"" + path + "\" could not be shown: " + reason
           + ".\n\nPlease open the file with a document viewer.\n";
}

TEST(Help, SaysWhyADocumentCannotBeShown)
{
    const HelpDocument document;
    // Each folder name is short enough for the file system, but together they add 130 + 1 + 130 +
    // 10 = 271 characters to the path.
    const HelpDocument deep(QString(130, 'a') + '/' + QString(130, 'b') + "/guide.pdf");
    const QString programFolder = QCoreApplication::applicationDirPath();
    // No program of the desktop can be found.
    const QByteArray path = qgetenv("PATH");
    // Set up before the search path is changed, so it is restored however the test ends.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    // The folder holds the document and no programs.
    qputenv("PATH", QFile::encodeName(document.folder.path()));
    const AllowedWarning noLauncher("Unable to detect a launcher");
    const struct
    {
        QString file;
        QString text;
    } cases[] = {
        {document.beside, notShown(document.shownAs, "no program to open it was found")},
        {deep.beside, notShown(deep.shownAs, "its path is too long")},
        {"none.pdf", "Failed to load \"" + programFolder
                         + "/none.pdf\" help document.\n\nPlease try re-installing the package.\n"},
    };
    MessageAnswers user;
    for (const auto &[file, text] : cases) {
        user.press(QMessageBox::Ok);
        ShowHelpDocumentation("Help", nullptr, file, nullptr);
        EXPECT_EQ(user.lastText(), text);
        EXPECT_EQ(user.seen().last().caption, "Help");
    }
    EXPECT_FALSE(LaunchHelpSystem(deep.path, nullptr));
}

TEST(Help, OpensADocumentWhereTheDesktopNamesAViewer)
{
    if (QStandardPaths::findExecutable("xdg-open").isEmpty()
        || QStandardPaths::findExecutable("xdg-mime").isEmpty())
        GTEST_SKIP() << "the desktop's opener is not installed";
    const HelpDocument document;
    const DesktopOpener opener;
    MessageAnswers user;
    {
        // The opener is there, but would find nothing to start.
        const TestDesktop desktop(false);
        EXPECT_FALSE(LaunchHelpSystem(document.path, nullptr));
        user.press(QMessageBox::Ok);
        ShowHelpDocumentation("Help", nullptr, document.beside, nullptr);
        EXPECT_EQ(user.lastText(), notShown(document.shownAs, "no program to open it was found"));
    }
    const TestDesktop desktop(true);
    EXPECT_TRUE(LaunchHelpSystem(document.path, nullptr));
    ShowHelpDocumentation("Help", nullptr, document.beside, nullptr);
    // The opener runs detached and nothing reports its end, so the test waits until both documents
    // have arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.shown().size() >= 2; }, 10'000));
    EXPECT_EQ(desktop.shown(), (QStringList{document.path, document.path}));
    // The one message is that of the desktop without a viewer. Successful openings show none.
    EXPECT_EQ(user.seen().size(), 1);
}

} // namespace

#include "WidgetHelpersTest.moc"
