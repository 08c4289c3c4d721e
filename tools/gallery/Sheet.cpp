/*
 * Lays out a gallery page as a column of rounded cards, each holding a title and a row of
 * captioned widgets. A new section becomes the current row, and widgets placed afterwards go
 * there. Both the column and the rows end in a stretch, so insertions go just before it.
 */
#include "tools/gallery/Sheet.h"

#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Gallery {
namespace {

class Card : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::kSection);
        painter.drawRoundedRect(rect(), Theme::kSectionRadius, Theme::kSectionRadius);
    }
};

QLabel *makeLabel(const QString &text, Theme::Face face, int pixels, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setFont(Theme::font(face, pixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

/// The layouts end in a stretch, which keeps what they hold together.
int beforeStretch(const QLayout *layout)
{
    // With only the stretch present this gives 0, the first position; with two items before it, 2.
    // It relies on the stretch having been added first.
    return layout->count() - 1;
}

} // namespace

Sheet::Sheet(IMemAPI &model) : m_model(model), m_sections(new QVBoxLayout(this))
{
    setFont(Theme::namedFont(Theme::kDotFont1));
    m_sections->setSpacing(8);
    m_sections->addStretch(1);
}

void Sheet::section(const QString &title)
{
    auto *card = new Card;
    auto *column = new QVBoxLayout(card);
    column->addWidget(makeLabel(title, Theme::Face::Bold, 12, Theme::kTitle));
    m_row = new QHBoxLayout;
    m_row->setSpacing(18);
    m_row->addStretch();
    column->addLayout(m_row);
    m_sections->insertWidget(beforeStretch(m_sections), card);
}

void Sheet::place(const QString &caption, QWidget *widget, QSize size)
{
    // A widget placed before any section gets a card with an empty title.
    if (!m_row)
        section({});
    // The default QSize is invalid, which leaves the widget's own size alone.
    if (size.isValid())
        widget->setFixedSize(size);
    auto *cell = new QVBoxLayout;
    cell->setSpacing(4);
    // Takes up the spare height above the widget, so captions in a row line up at the bottom when
    // widgets differ in height.
    cell->addStretch();
    cell->addWidget(widget, 0, Qt::AlignHCenter);
    cell->addWidget(makeLabel(caption, Theme::Face::Regular, 10, Theme::kLegendDim), 0,
                    Qt::AlignHCenter);
    m_row->insertLayout(beforeStretch(m_row), cell);
}

} // namespace Gallery
