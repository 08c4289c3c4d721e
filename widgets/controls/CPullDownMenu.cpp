/*
 * Shows one of several choices as a row of an image strip or as text, and opens a menu to change
 * it. An item's place in the given list, plus the minimum, is the parameter's value; its menu
 * position differs from that place once the list is sorted, and `buildMenu` fills the maps between
 * the two. Menu picks, values from memory and single steps all end in `setCurrentImage`, which
 * writes the parameter and emits `valueChanged`.
 */
#include "widgets/controls/CPullDownMenu.h"

#include "utilities/ImageHelpers.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/controls/CMenuObject.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

CPullDownMenu::CPullDownMenu(QWidget *parent, const char *)
    : QLabel(parent), m_menu(new CMenuObject(this, "popup"))
{
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
    connect(m_menu, &QMenu::triggered, this,
            [this](const QAction *action) { changedTheMenu(action->data().toInt()); });
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        if (focusPolicy() == Qt::StrongFocus)
            setFocus();
    });
}

CPullDownMenu::~CPullDownMenu()
{
    cutConnections();
    // An open menu reports its end, which must not reach a half-destroyed owner.
    delete m_menu;
}

void CPullDownMenu::setCombinedImage(const QPixmap &strip)
{
    m_strip = strip;
    update();
}

void CPullDownMenu::setnSubImages(int count)
{
    if (std::exchange(m_rows, count) != count)
        updateDimensions();
}

void CPullDownMenu::updateDimensions()
{
    // A strip of 40 by 120 with 4 rows makes the widget 40 by 30. A count of 0 is treated as one
    // row.
    if (!m_strip.isNull())
        setFixedSize(m_strip.width(), m_strip.height() / std::max(m_rows, 1));
}

void CPullDownMenu::setEnableFocusRect(bool on)
{
    m_focusRect = on;
    setFocusPolicy(Qt::StrongFocus);
}

void CPullDownMenu::setWantCheck(bool on)
{
    m_wantCheck = on;
    updateCheck(m_current);
}

void CPullDownMenu::setMenuItemList(const QString &text)
{
    if (text == menuItemList())
        return;
    m_items = text.split(u';', Qt::SkipEmptyParts);
    if (m_items.isEmpty())
        return;
    buildMenu();
    update();

    const TMemSilentHelper silent(silentCount);
    if (connected && isBound())
        showParameter(readParameter());
    else
        changedTheMenu(0);
}

void CPullDownMenu::buildMenu()
{
    m_texts = m_items;
    if (m_sorted) {
        for (QString &text : m_texts)
            text.setNum(text.toInt());
        std::ranges::sort(m_texts, {}, [](const QString &text) { return text.toInt(); });
    }

    // Clearing also deletes the old actions, since the menu owns them.
    m_menu->clear();
    m_menuToValue.clear();
    m_valueToMenu.clear();
    QList<QAction *> actions;
    for (int item = 0; hasItem(item); ++item) {
        // Sorted, "8;4;16" gives the items 0, 1 and 2 the positions 1, 0 and 2.
        const int position = m_sorted ? int(m_texts.indexOf(m_items[item])) : item;
        m_menuToValue.insert(position, item);
        m_valueToMenu.insert(item, position);
        auto *action =
            new QAction(QString(m_items[item]).replace(u'&', QStringLiteral("&&")), m_menu);
        // Picks and check marks go by this position, not by the action's place in the menu.
        action->setData(position);
        action->setCheckable(true);
        actions.append(action);
    }
    // Unsigned, so that what is no number, and has position -1, comes last.
    std::ranges::stable_sort(actions, {},
                             [](const QAction *action) { return uint(action->data().toInt()); });
    m_menu->addActions(actions);
}

int CPullDownMenu::minimum() const
{
    return isBound() ? memAPI->readMinimum(address()) : 0;
}

void CPullDownMenu::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess(this))
        return;
    const int value = valueForOperation(rawData, operation);
    const bool writes = operation == kOpDefault || operation == kOpPaste;
    // Has to be alive during the next call, which can lead to `writeParameter`.
    const TMemSilentHelper silent(silentCount, writes ? operation : kOpNotify);
    showParameter(value);
}

void CPullDownMenu::showParameter(int value)
{
    // With a minimum of 1, the value 3 means item 2. A value without an item, or an item without a
    // position, leaves the display as it is.
    const int item = value - minimum();
    if (hasItem(item) && hasItem(memapiToMenu(item)))
        changedTheMenu(memapiToMenu(item));
}

void CPullDownMenu::changedTheMenu(int position)
{
    if (std::exchange(m_selected, position) != position)
        update();
    // Needed even when the position is unchanged: Qt has already toggled the checkable action that
    // was picked, and this sets its mark again.
    updateCheck(position);
    setCurrentImage(position);
}

void CPullDownMenu::setCurrentImage(int position)
{
    if (position < 0)
        return;
    if (m_strip.isNull()) {
        // Without a strip, the current position still goes through while `m_selected` is -1, as no
        // text is shown yet.
        if (position == m_current && m_selected != -1)
            return;
        m_selected = position;
    } else if (position >= m_rows || position == m_current) {
        return;
    }

    // Set before the write and the signal, so that a call coming back with the same position ends
    // early.
    m_current = position;
    // The reverse of `showParameter`: in the sorted "8;4;16" with a minimum of 0, position 0 is
    // "4" and writes 1.
    writeParameter(minimum() + menuToMemapi(position));
    updateDimensions();
    update();
    emit valueChanged(position);
}

void CPullDownMenu::updateCheck(int position)
{
    for (QAction *action : m_menu->actions())
        action->setChecked(m_wantCheck && position >= 0 && action->data().toInt() == position);
}

void CPullDownMenu::indexChanged(int position)
{
    if (!hasItem(position))
        return;
    updateCheck(position);
    setCurrentImage(position);
}

void CPullDownMenu::incMenu()
{
    // Stops at the last row, where `toggleImage` goes back to 0. Without rows the position is -1,
    // which `setCurrentImage` ignores.
    const int position = std::min(m_current + 1, m_rows - 1);
    if (position >= 0)
        updateCheck(position);
    setCurrentImage(position);
}

void CPullDownMenu::decMenu()
{
    const int position = std::max(m_current - 1, 0);
    if (hasItem(position))
        updateCheck(position);
    setCurrentImage(position);
}

void CPullDownMenu::toggleImage()
{
    setCurrentImage(m_current + 1 < m_rows ? m_current + 1 : 0);
}

void CPullDownMenu::popup()
{
    m_menu->popupBelow(*this);
}

void CPullDownMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        popup();
}

void CPullDownMenu::keyPressEvent(QKeyEvent *event)
{
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return;
    if (opens && hasFocus() && m_focusRect)
        popup();
}

void CPullDownMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_strip.isNull()) {
        NS_Utilities::drawPartialPixmap(painter, {0, m_current}, m_strip, {1, m_rows}, nullptr);
    } else if (hasItem(m_selected)) {
        // `m_selected` is a menu position, and `m_texts` is in that order; `m_items` keeps the
        // order given.
        drawFieldText(painter, rect(), Qt::AlignCenter,
                      isEnabled() ? palette().color(foregroundRole()) : kGreyedText,
                      m_texts[m_selected]);
    }
    if (hasFocus() && m_focusRect)
        drawFocusRect(painter, rect(), palette().color(foregroundRole()));
}
