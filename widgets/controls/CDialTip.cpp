#include "widgets/controls/CDialTip.h"

namespace {

constexpr QColor kBackground{255, 255, 60};
constexpr QSize kMargins{2, 2};

} // namespace

CDialTip::CDialTip(QWidget &dial)
    : QLabel(dial.isWindow() ? nullptr : dial.parentWidget(),
             dial.isWindow() ? Qt::ToolTip : Qt::Widget),
      m_dial(dial)
{
    QPalette colours = palette();
    colours.setColor(backgroundRole(), kBackground);
    colours.setColor(foregroundRole(), Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setGeometry({dial.geometry().bottomLeft(), QSize(0, 0)});
    hide();
}

void CDialTip::setValueText(const QString &text)
{
    resize(QSize(fontMetrics().horizontalAdvance(text), fontMetrics().height()) + kMargins);
    setText(text);
}

void CDialTip::showUnderDial()
{
    // The dial may have been given its place after its tip.
    if (!m_dial.isWindow() && parentWidget() != m_dial.parentWidget()) {
        setParent(m_dial.parentWidget());
        setValueText(text());
    }
    move(m_dial.geometry().bottomLeft());
    show();
    raise();
}
