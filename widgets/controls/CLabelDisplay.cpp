#include "widgets/controls/CLabelDisplay.h"

#include "utilities/BasicHelpers.h"
#include "utilities/CNumEdit.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/NumberText.h"
#include "widgets/binding/WidgetSupport.h"

#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace {
constexpr QColor kDisabledFill{52, 54, 63};
constexpr int kAltDisplayLingerMs = 700;
constexpr int kUnitLength = 2;
} // namespace

CLabelDisplay::CLabelDisplay(QWidget *parent, const char *name) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::ClickFocus);
    setTextFormat(Qt::PlainText);
}

void CLabelDisplay::setEditTextPreprocessor(CEditTextPreprocessor *preprocessor)
{
    if (preprocessor != m_preprocessor.get())
        m_preprocessor.reset(preprocessor);
}

void CLabelDisplay::setFocusColor(const QColor &)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CLabelDisplay::setText(const QString &text)
{
    textOfMode() = text;
    // For a label that takes the focus, the base would build a whole text document, never drawn.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    // The base passes over the text that it shows already.
    QLabel::setText(text);
    setFocusPolicy(policy);
}

void CLabelDisplay::setTextNoUnit(const QString &text)
{
    setText(text.size() < kUnitLength ? text : text.chopped(kUnitLength));
}

void CLabelDisplay::altDisplayBegin()
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    // The shown text may have been set or cleared through the base.
    textOfMode() = text();
    ++m_altDisplays;
    setText(QString(textOfMode()));
}

void CLabelDisplay::altDisplayEnd()
{
    if (NS_Utilities::mainThreadRunning() && m_altDisplays > 0)
        QTimer::singleShot(kAltDisplayLingerMs, this, &CLabelDisplay::handle_altDisplayEnd);
}

void CLabelDisplay::handle_altDisplayEnd()
{
    if (m_altDisplays == 0)
        return;
    --m_altDisplays;
    setText(QString(textOfMode()));
}

void CLabelDisplay::acceptNum(double number)
{
    setFocus();
    emit valueChanged(number);
}

void CLabelDisplay::mouseDoubleClickEvent(QMouseEvent *)
{
    if (!m_editable)
        return;
    if (!m_numberEditor) {
        m_numberEditor = new NS_Utilities::CNumEdit(this, nullptr);
        connect(m_numberEditor, &NS_Utilities::CNumEdit::numberProposed, this,
                &CLabelDisplay::acceptNum);
    }
    QString shown = text();
    QString format = m_editFormat;
    if (m_preprocessor)
        m_preprocessor->preprocess(shown, format);
    openNumberEditor(*m_numberEditor, shown, format);
}

void CLabelDisplay::repaintScreenPrimitive(QPainter &painter)
{
    const bool enabled = isEnabled();
    if (!m_strip.isNull() && (enabled || m_rows > 1)) {
        NS_Utilities::drawPartialPixmap(painter, {0, enabled ? 0 : m_rows - 1}, m_strip,
                                        {1, m_rows}, nullptr);
    } else {
        painter.fillRect(rect(), enabled ? palette().color(backgroundRole()) : kDisabledFill);
    }
    if (!enabled && !m_greyOnDisable)
        return;

    const QRect field = contentsRect().marginsRemoved(QMargins() + margin());
    if (const QPixmap picture = pixmap(); !picture.isNull()) {
        style()->drawItemPixmap(&painter, field, int(alignment()), picture);
    } else {
        drawFieldText(painter, field, alignment(),
                      enabled ? palette().color(foregroundRole()) : kGreyedText, text());
    }
}

void CLabelDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
    drawFrame(&painter);
}
