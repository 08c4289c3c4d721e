/*
 * Shows the chosen label of a list on a button and opens a grid of the labels when pressed.
 * m_selection is the label's position and m_rawSelection its value. A choice runs from position to
 * value to parameter in setSelection, and an incoming parameter runs back through process and
 * showParameter. Labels may come from a string table, which createDynamicStringList fetches when
 * they are first needed.
 */
#include "widgets/controls/CPopup.h"

#include "utilities/IConfirmUserAction.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/controls/CPopupItem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <utility>

namespace {

// Takes the hue of the tint and the brightness of the colour, and scales the saturation into the
// range from the tint's up to 255: 102 with a tint of 55 gives 55 + 200 * 102 / 255 = 135.
QColor tinted(const QColor &colour, const QColor &tint)
{
    const int base = tint.hsvSaturation();
    return QColor::fromHsv(tint.hsvHue(), base + (255 - base) * colour.hsvSaturation() / 255,
                           colour.value());
}

} // namespace

CPopup::CPopup(QWidget *parent, const char *) : COnOffButton(parent)
{
    // The popup writes its parameter in setSelection; its check state must not be written as well.
    disconnectAutomaticObserver();
    connect(this, &CPopup::pressed, this, &CPopup::dynamicPopup);
    setFocusPolicy(Qt::NoFocus);

    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    QPalette face;
    face.setColor(QPalette::Window, Theme::kWell);
    setPalette(face);
}

CPopup::~CPopup()
{
    cutConnections();
    if (m_grid) {
        // Detached first, so that a grid still open does not call back into a popup that is going
        // away.
        m_grid->setPopupParent(nullptr);
        m_grid->cancelClose();
    }
}

void CPopup::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CPopup::setFocusColor(const QColor &color)
{
    m_focusColor = color;
    // The constructor turned focus off, and the colour shows only while the popup has it.
    setFocusPolicy(Qt::StrongFocus);
}

void CPopup::setEnableFocusRect(bool on)
{
    m_focusRect = on;
    setFocusPolicy(Qt::StrongFocus);
}

void CPopup::setButtonTextColor(const QColor &color)
{
    if (std::exchange(m_textColor, color) != color)
        update();
}

void CPopup::setLabels(const QString &text)
{
    if (text == labels())
        return;
    m_labels = text.split(u';', Qt::SkipEmptyParts);
    updateLabelSize();
}

void CPopup::setLabelSizeToContents(bool on)
{
    m_labelSizeToContents = on;
    updateLabelSize();
}

void CPopup::updateLabelSize()
{
    if (!m_labelSizeToContents || m_labels.isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    QRect bounds;
    for (const QString &label : std::as_const(m_labels))
        bounds |= metrics.boundingRect(label);
    m_labelSize = bounds.size() + smallBorder;
}

void CPopup::setGroupOverride(const QString &sizes)
{
    if (sizes.isEmpty())
        return;
    m_groupSizes.clear();
    for (const QString &size : sizes.split(u';', Qt::SkipEmptyParts))
        m_groupSizes.append(quint16(size.toInt()));
}

// Lasts for one opening: dynamicPopup clears these marks just before aboutToShow, whose slots are
// the place to set them.
void CPopup::setItemEnabled(int first, bool enabled, int count, bool clear)
{
    if (clear)
        m_itemEnables.clear();
    for (int i = 0; i < count; ++i)
        m_itemEnables.insert(first + i, enabled);
}

void CPopup::createDynamicStringList()
{
    // Without a model the table stays unfetched, and a slot that prunes the list would come back
    // here without end.
    if (m_creatingList)
        return;
    emit updateTableId(m_tableId);
    if (m_tableId < 1)
        return;

    mappingsDelete();
    if (memAPI) {
        m_labels.clear();
        memAPI->MAPI_stringList(m_tableId, &m_labels);
        // The complement marks the table as fetched and keeps its id: 7 becomes -8, which the test
        // above turns away, and ~(-8) is 7 again.
        m_tableId = ~m_tableId;
        updateLabelSize();
    }
    const QScopedValueRollback creating(m_creatingList, true);
    emit dynamicListCreated(this);
}

void CPopup::forceDynamicListRecreation(int)
{
    // An open grid would still show the old labels.
    cancel();
    if (m_tableId < 0)
        m_tableId = ~m_tableId;
    createDynamicStringList();

    // The value is kept and its position looked up again, since the new list may have it elsewhere
    // or not at all.
    const int previous = std::exchange(m_selection, indexOfValue(m_rawSelection));
    if (m_rawSelection < 0 || !takesSelection())
        return;
    setFace(selectionText());
    if (m_selection >= 0 || previous >= 0)
        announceSelection();
}

void CPopup::removeMenuRange(int first, int last)
{
    // Goes backwards because a removal moves the later entries down: taking 2 and 3 out upwards
    // would drop entries 2 and 4.
    for (int position = last; position >= first; --position)
        removeMenuEntry(position);
    process(nullptr, kOpNotify, 1);
}

void CPopup::removeMenuEntry(int position)
{
    createDynamicStringList();
    if (!hasLabel(position))
        return;
    if (!m_values)
        m_values.emplace();
    // The remaining labels must keep their values. Removing position 1 from three labels without a
    // value list leaves the values 0 and 2.
    while (m_values->size() < m_labels.size())
        m_values->append(int(m_values->size()));
    m_values->removeAt(position);
    m_labels.removeAt(position);
}

int CPopup::calculateValueFromIndex(int index) const
{
    // A position without a label counts as the first one, so callers that need to know of a miss
    // must test for it themselves.
    if (!hasLabel(index))
        index = 0;
    return m_values ? m_values->value(index, index) : index;
}

int CPopup::indexOfValue(int value) const
{
    for (int index = 0; hasLabel(index); ++index) {
        if (calculateValueFromIndex(index) == value)
            return index;
    }
    return -1;
}

void CPopup::setRemapParams(uint from, uint to, uint count, bool clear)
{
    if (clear) {
        m_forwardRemap.clear();
        m_reverseRemap.clear();
    }
    for (uint i = 0; i < count; ++i) {
        m_forwardRemap.insert(from + i, to + i);
        m_reverseRemap.insert(to + i, from + i);
    }
}

uint CPopup::remapParams(uint value, bool reverse) const
{
    return (reverse ? m_reverseRemap : m_forwardRemap).value(value, value);
}

int CPopup::labelValue(int parameterValue) const
{
    // The counterpart of the sum in setSelection: with a minimum of 5 and no remapping, a
    // parameter of 7 is label value 2, and choosing that label writes 7.
    return int(remapParams(uint(parameterValue - m_minimum), true));
}

// Reads the whole table afresh, so a value whose label has been removed from the list still has a
// text.
QString CPopup::tableText(int value) const
{
    QStringList table;
    if (memAPI)
        memAPI->MAPI_stringList(m_tableId < 0 ? ~m_tableId : m_tableId, &table);
    return table.value(value);
}

QString CPopup::selectionText() const
{
    if (m_selection < 0 && m_rawSelection >= 0)
        return tableText(m_rawSelection);
    return m_labels.value(hasLabel(m_selection) ? m_selection : 0);
}

void CPopup::setFace(const QString &text)
{
    if (nSubImages() > 0)
        return;
    setText(text);
    // An ampersand in a label is text, not a mnemonic.
    setShortcut({});
}

void CPopup::announceSelection()
{
    // A slot may delete the popup, so this is checked again before the next signal.
    const QPointer<CPopup> alive(this);
    emit selectionChanged(m_selection);
    if (alive)
        emit selectionChanged(m_selection, this);
    if (alive)
        emit rawSelectionChanged(m_rawSelection);
    if (alive)
        emit rawSelectionChanged(m_rawSelection, this);
}

void CPopup::setSelection(int index)
{
    createDynamicStringList();
    if (!hasLabel(index) || !takesSelection())
        return;
    const int value = calculateValueFromIndex(index);
    // A repeat is neither written nor announced unless m_alwaysEmit is set.
    if (index == m_selection && value == m_rawSelection && !m_alwaysEmit)
        return;

    // Stored before the write, so that a notice which the write brings back through process finds
    // the new selection in place.
    m_selection = index;
    m_rawSelection = value;
    setFace(m_labels[index]);
    if (isBound())
        m_minimum = memAPI->readMinimum(address());
    writeParameter(int(remapParams(uint(value + m_minimum), false)));
    announceSelection();
}

void CPopup::setRawSelection(int value)
{
    createDynamicStringList();
    // A value with a label takes the path of setSelection, write included; one without is only
    // shown and announced.
    if (const int position = indexOfValue(value); position >= 0) {
        setSelection(position);
        return;
    }
    m_selection = -1;
    m_rawSelection = value;
    setFace(tableText(value));
    announceSelection();
}

// Changes what is shown without writing or announcing it. If no label fits, m_selection keeps the
// position that missed, while the value and the text are those of the first label.
void CPopup::setSelectText(int value, bool raw)
{
    if (!takesSelection())
        return;
    createDynamicStringList();
    m_selection = raw && m_values ? indexOfValue(value) : value;
    m_rawSelection = calculateValueFromIndex(m_selection);
    setFace(m_labels.value(hasLabel(m_selection) ? m_selection : 0));
}

void CPopup::setSelectionConfirm(int index)
{
    // Choosing the shown label again does not even ask.
    if (index == m_selection)
        return;
    if (m_confirm) {
        // Without a value list the question names label positions, and no label is chosen.
        int current = m_selection;
        if (m_values)
            current = hasLabel(m_selection) ? calculateValueFromIndex(m_selection) : m_rawSelection;
        if (current == -1 || !hasLabel(index))
            return;
        // The window may close while the question is open.
        const QPointer<CPopup> alive(this);
        if (m_confirm->confirm(this, current, calculateValueFromIndex(index)) != S_OK || !alive)
            return;
    }
    setSelection(index);
}

void CPopup::chooseCell(int index)
{
    // Read and cleared by the next mouse release, which tells closePopup whether a cell was
    // chosen.
    m_cellChosen = true;
    setSelectionConfirm(index);
}

void CPopup::process(const quint8 *rawData, int operation, quint32)
{
    if (beginProcess(this))
        showParameter(valueForOperation(rawData, operation), operation);
}

// Needs memAPI and a bound address. Only a default or a pasted value is taken from the argument
// and goes on to be written; other operations show what the parameter holds now.
void CPopup::showParameter(int value, int operation)
{
    createDynamicStringList();
    m_minimum = memAPI->readMinimum(address());
    // A default or a pasted value that no label stands for is not written, so it is not shown.
    const bool writes =
        (operation == kOpDefault || operation == kOpPaste) && indexOfValue(labelValue(value)) >= 0;
    const int shown = labelValue(writes ? value : readParameter());

    const QPointer<CPopup> alive(this);
    TMemSilentHelper silent(silentCount, writes ? operation : kOpNotify);
    setRawSelection(shown);
    if (!alive)
        silent.dismiss();
    else if (CPopupItem *grid = PopupItem())
        grid->updateSelected(indexOfValue(shown));
}

CPopupItem *CPopup::PopupItem() const
{
    return m_grid && m_grid->isVisible() ? m_grid.data() : nullptr;
}

void CPopup::dynamicPopup()
{
    delete m_grid;
    createDynamicStringList();
    m_itemEnables.clear();
    emit aboutToShow();
    // The labels are read after aboutToShow, so its slots can still change them.
    m_grid = new CPopupItem(this, m_labels, parentWidget());
    m_grid->popup();
}

bool CPopup::cancel()
{
    CPopupItem *grid = PopupItem();
    if (grid)
        grid->cancelClose();
    return grid != nullptr;
}

void CPopup::mousePressEvent(QMouseEvent *event)
{
    if (m_labelEditArea.contains(event->pos())) {
        emit hideLabel();
        emit labelEdit();
    } else if (!m_rightPopup) {
        COnOffButton::mousePressEvent(event);
    } else if (event->button() == Qt::RightButton) {
        // The base class acts on the left button only, so the right press is passed on as a left
        // one.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                          Qt::LeftButton, Qt::LeftButton, event->modifiers());
        COnOffButton::mousePressEvent(&press);
    }
}

void CPopup::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<CPopup> alive(this);
    if (isEnabled()) {
        const bool chosen = std::exchange(m_cellChosen, false);
        emit closePopup();
        if (alive)
            emit closePopup(chosen);
    }
    if (alive)
        COnOffButton::mouseReleaseEvent(event);
    event->accept();
}

void CPopup::changeEvent(QEvent *event)
{
    COnOffButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    setFace(takesSelection() ? selectionText() : QStringLiteral("---"));
    // Values that arrived while the popup was disabled have been dropped.
    if (isEnabled() && connected && isBound())
        showParameter(readParameter(), kOpNotify);
}

void CPopup::repaintScreenPrimitive(QPainter &painter)
{
    if (nSubImages() > 0)
        COnOffButton::repaintScreenPrimitive(painter);
    else
        drawAll(&painter);
}

void CPopup::drawAll(QPainter *painter)
{
    if (!painter)
        return;
    // From the active group, so the face keeps its colour while the window is inactive or the
    // popup disabled.
    QColor face = palette().color(QPalette::Active, backgroundRole());
    QColor ink = isEnabled() ? m_textColor : kGreyedText;
    if (hasFocus() && m_focusColor.isValid()) {
        face = tinted(face, m_focusColor);
        ink = tinted(ink, m_focusColor);
    }

    painter->fillRect(rect(), face);
    if (takesSelection())
        drawFieldText(*painter, rect(), m_alignment, ink, text());
    if (hasFocus() && m_focusRect)
        drawFocusRect(*painter, rect(), palette().color(foregroundRole()));
}
