/*
 * Builds every registered page up front, each in its own scroll area, and lists the titles beside
 * them. Choosing a title, by click or through showPage, switches the stack by row number.
 */
#include "tools/gallery/Window.h"

#include "artwork/theme/Theme.h"
#include "memapi/IMemAPI.h"
#include "tools/gallery/Page.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace Gallery {

Window::Window(IMemAPI &model) : m_titles(new QListWidget), m_pages(new QStackedWidget)
{
    setWindowTitle(u"Widget Gallery"_s);
    m_titles->setFixedWidth(150);
    m_titles->setFrameShape(QFrame::NoFrame);
    m_titles->setSpacing(3);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_titles);
    layout->addWidget(m_pages);

    QPalette panel;
    panel.setColor(QPalette::Window, Theme::kPanel);
    m_pages->setPalette(panel);

    // The map iterates in title order, and one pass fills both list and stack, so row n and stack
    // index n stay the same page.
    for (const auto &[title, build] : Page::all().asKeyValueRange()) {
        auto *sheet = new Sheet(model);
        build(*sheet);
        auto *view = new QScrollArea;
        view->setFrameShape(QFrame::NoFrame);
        view->setWidgetResizable(true);
        view->setWidget(sheet);
        m_pages->addWidget(view);
        m_titles->addItem(title);
        // Binding follows the build, when the sheet's widgets exist; a sheet that keeps its
        // bindings is passed over.
        if (!sheet->keepsBindings())
            model.MAPI_bindObject(sheet, 0);
    }
    connect(m_titles, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_titles->setCurrentRow(0);
    resize(1000, 680);
}

bool Window::showPage(const QString &title)
{
    const QList<QListWidgetItem *> found = m_titles->findItems(title, Qt::MatchFixedString);
    if (!found.isEmpty())
        m_titles->setCurrentItem(found.first());
    return !found.isEmpty();
}

QPixmap Window::grabPage()
{
    // The stack holds nothing but scroll areas, which the cast relies on. Grabbing the inner sheet
    // instead of the viewport takes in the scrolled-out parts.
    return static_cast<QScrollArea *>(m_pages->currentWidget())->widget()->grab();
}

} // namespace Gallery
