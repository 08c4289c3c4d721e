/*
 * Checks the user's guide against the program: Help must open the built PDF, that PDF must match
 * the Markdown source in pictures and pages, and the guide's shortcut table must match the menus
 * of a running host. A handler for file links catches the document in place of a viewer.
 */
#include "tests/support/Printers.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/host/TestHost.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QUrl>

#include <gmock/gmock.h>

namespace {

constexpr char kGuideText[] = CORVEX2_SOURCE_DIR "/docs/guide.md";

/// Takes the place of the desktop's PDF viewer, once the desktop names one.
class Viewer : public QObject
{
    Q_OBJECT

public:
    // The desktop services call open() by name through the meta-object, which is why it is
    // invokable; the destructor withdraws the handler before the object is gone.
    Viewer() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~Viewer() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void open(const QUrl &url) { files.append(url.toLocalFile()); }

    QStringList files;
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qUtf8Printable(path);
    return file.readAll();
}

/// One row of the guide's table for each item that has a shortcut.
QStringList shortcutRows(const QWidget &menu, const QString &base = {})
{
    QStringList rows;
    for (const QAction *item : menu.actions()) {
        const QString path = base + item->text().remove(u'&');
        if (item->menu())
            rows += shortcutRows(*item->menu(), path + " > ");
        else if (!item->shortcut().isEmpty())
            rows.append(QString("| `%1` | %2 |").arg(item->shortcut().toString(), path));
    }
    return rows;
}

} // namespace

TEST(Guide, HelpOpensIt)
{
    const TestDesktop desktop(true);
    Viewer viewer;
    TestHost host;
    host.pick("Help/Help");

    ASSERT_THAT(viewer.files, testing::ElementsAre(QString(CORVEX2_BIN_DIR "/HV_CORVEXv2.pdf")));
    const QByteArray document = contentsOf(viewer.files.first());
    EXPECT_TRUE(document.startsWith("%PDF-"));
    const QByteArray text = contentsOf(kGuideText);
    EXPECT_EQ(document.count("/Subtype /Image"), text.count("!["));
    // One page for each second-level heading and one more. The line break after /Page keeps the
    // page tree's /Pages from being counted.
    EXPECT_EQ(document.count("/Type /Page\n"), 1 + text.count("\n## "))
        << "A chapter has outgrown its page.";
}

TEST(Guide, ListsExactlyTheShortcutsOfTheMenus)
{
    const QString text = QString::fromUtf8(contentsOf(kGuideText));
    // Takes the lines after the heading that open a table cell with a backquote, which leaves out
    // the table's head.
    const QStringList rows = text.section("### Shortcuts", 1).split(u'\n').filter("| `");

    const TestHost host;
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(shortcutRows(*host.menuBar())));
}

#include "GuideTest.moc"
