#pragma once

#include <QWidget>

class IMemAPI;
class QHBoxLayout;
class QVBoxLayout;

namespace Gallery {

/// The contents of a page: titled rows of captioned widgets. The gallery binds all of it to
/// channel 0 once the page is built. GUI thread only.
class Sheet : public QWidget
{
public:
    explicit Sheet(IMemAPI &model);

    IMemAPI &model() const { return m_model; }

    /// For a page that has chosen the channels of its widgets itself.
    void keepBindings() { m_keepsBindings = true; }
    bool keepsBindings() const { return m_keepsBindings; }

    /// Starts a row, on a card in the colour Theme::kSection.
    void section(const QString &title);

    /// Puts `widget` at the end of the row, over `caption`. A widget without a size hint or a
    /// fixed size needs `size`.
    template<typename Widget>
    Widget *add(const QString &caption, Widget *widget, QSize size = {})
    {
        place(caption, widget, size);
        return widget;
    }

private:
    void place(const QString &caption, QWidget *widget, QSize size);

    IMemAPI &m_model;
    QVBoxLayout *m_sections;
    QHBoxLayout *m_row = nullptr;
    bool m_keepsBindings = false;
};

} // namespace Gallery
