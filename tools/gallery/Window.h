#pragma once

#include <QWidget>

class IMemAPI;
class QListWidget;
class QStackedWidget;

namespace Gallery {

/// The list of pages beside the current one. `model` outlives the window. GUI thread only.
class Window : public QWidget
{
public:
    explicit Window(IMemAPI &model);

    /// False when no page has that title, in any case.
    bool showPage(const QString &title);
    /// A picture of the whole current page, also of what is scrolled out of view.
    QPixmap grabPage();

private:
    QListWidget *m_titles;
    QStackedWidget *m_pages;
};

} // namespace Gallery
