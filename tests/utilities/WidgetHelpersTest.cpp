#include "platform/GuiResources.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Warnings.h"
#include "tests/utilities/Support.h"
#include "utilities/HPainter.h"
#include "utilities/Utilities.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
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
        setPalette(QPalette(Qt::green, Qt::green));
    }

    void paintEvent(QPaintEvent *) override { HPainter(this).fillRect(0, 0, 10, 10, colour); }

    QColor colour;
};

struct Opener : QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened << url.toLocalFile(); }
};

TEST(Images, FallBackOnTheImagesFolder)
{
    const QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QDir().mkdir("images");
    filled({7, 7}, Qt::red).save("images/loose", "PNG");
    EXPECT_EQ(loadPixmap("loose").width(), 7);
    EXPECT_TRUE(loadPixmap("missing").isNull());
    QDir::setCurrent(before);
}

TEST(Images, TurnOpaqueGrey)
{
    const std::pair<QColor, int> cases[] = {
        {Qt::white, 255}, {Qt::red, 142}, {Qt::green, 84}, {Qt::blue, 50}, {Qt::transparent, 50}};
    for (const auto &[colour, grey] : cases) {
        EXPECT_EQ(applyGreyTransformation(filled({3, 2}, colour)).pixelColor(2, 1),
                  QColor(grey, grey, grey));
    }
    EXPECT_TRUE(applyGreyTransformation({}).isNull());
}

TEST(Images, DrawOneCellOfAStrip)
{
    QPixmap strip = filled({100, 40}, Qt::blue);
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
    EXPECT_EQ(drawn({0, 2}, {4, 2}), blank);
    EXPECT_EQ(drawn({0, 0}, {0, 2}), blank);
    EXPECT_EQ(drawn({0, 0}, {1, 41}), blank);
}

TEST(HPainter, CopiesOverTheBackgroundInAPaintEventOnly)
{
    Swatch swatch(Qt::red);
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
    EXPECT_EQ(numberOfWidgets(&swatch), 4);
    EXPECT_TRUE(child->isHidden());
    const QColor covered = swatch.grab().toImage().pixelColor(5, 5);
    EXPECT_NEAR(covered.saturation(), 30, 1);
    EXPECT_EQ(covered.value(), 200);

    hideShowWidgets(false, child, true);
    hideShowWidgets(false, &swatch, false);
    EXPECT_FALSE(child->isHidden());
    EXPECT_EQ(swatch.grab().toImage().pixelColor(5, 5).value(), 100);

    hideShowWidgets(true, child, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(numberOfWidgets(&swatch), 2);
}

TEST(SystemLimit, RefusesAWindowAbove5500)
{
    const QPointer widget = new QWidget;
    const int room = 5500 - systemWindowCount();
    setForeignWindowCount(room);
    EXPECT_EQ(checkForSystemLimit(widget, "Editor", false), widget);

    setForeignWindowCount(room + 1);
    MessageAnswers user;
    user.press(QMessageBox::Ok);
    EXPECT_EQ(checkForSystemLimit(widget, "Editor", false), nullptr);
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(user.seen().value(0).caption, "Editor");
    EXPECT_TRUE(user.lastText().startsWith("No more editor windows"));
    setForeignWindowCount(0);
}

TEST(Help, OpensADocumentThatExistsAndOtherwiseSaysWhyNot)
{
    const QTemporaryDir folder;
    const QString document = folder.filePath("take #2.pdf");
    writeFile(document);
    // The document is looked for beside the program, and may lie in a temporary folder all the
    // same.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = QDir(programFolder).relativeFilePath(document);
    MessageAnswers user;

    Opener opener;
    QDesktopServices::setUrlHandler("file", &opener, "open");
    EXPECT_TRUE(LaunchHelpSystem(document, nullptr));
    ShowHelpDocumentation("Help", nullptr, beside, nullptr);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opener.opened, (QStringList{document, document}));
    EXPECT_TRUE(user.seen().isEmpty());

    // Nothing can show it: the offscreen platform has no launcher, and a desktop one finds none.
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(folder.path()));
    const AllowedWarning noLauncher("Unable to detect a launcher");
    const struct
    {
        QString file;
        QString text;
    } cases[] = {
        {beside, "The help document \"" + programFolder + '/' + beside
                     + "\" could not be shown: no program to open it was found.\n\n"
                       "Please open the file with a document viewer.\n"},
        {"none.pdf", "Failed to load \"" + programFolder
                         + "/none.pdf\" help document.\n\nPlease try re-installing the package.\n"},
    };
    for (const auto &[file, text] : cases) {
        user.press(QMessageBox::Ok);
        ShowHelpDocumentation("Help", nullptr, file, nullptr);
        EXPECT_EQ(user.lastText(), text);
        EXPECT_EQ(user.seen().last().caption, "Help");
    }
}

} // namespace

#include "WidgetHelpersTest.moc"
