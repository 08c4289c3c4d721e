/*
 * Shows one slot of a level library as a list row and carries out its edits, copying, storing and
 * recalling. Edits go through change(), which keeps the earlier level for undo, and work directly
 * on the shared slot, so rows for the same slot see the same data. Console values and their texts
 * come from the library's model, which may be absent.
 */
#include "tools/gallery/library/LevelRow.h"

#include "memapi/IMemAPI.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/NumberText.h"

#include <QDataStream>

#include <utility>

using namespace Qt::StringLiterals;

namespace Gallery {
namespace {

constexpr int kFaderTable = 5;
constexpr int kSourceTable = 23;
constexpr int kNameLength = 16;
constexpr QSize kSourceLabel{52, 15};

bool isSlotOf(const LevelLibrary &library, int number)
{
    // With three slots, 1 to 3 pass while 0 and 4 do not. std::ssize is signed, so a negative
    // number compares correctly.
    return number >= 1 && number <= std::ssize(library.contents);
}

} // namespace

LevelRow::LevelRow(int number, CListWidge *list, std::shared_ptr<LevelLibrary> library, Field first)
    : CListWidgeItem(number, list), m_library(std::move(library)),
      m_slot(isSlotOf(*m_library, number) ? m_library->contents[number - 1] : m_padding),
      m_first(first)
{
    setDummyItem(!isSlotOf(*m_library, number));
    setDragEnabled(true);
}

int LevelRow::compare(const QTreeWidgetItem *other, int, bool) const
{
    // Orders by slot number whatever the column or direction; negative means this row comes first.
    return slotNumber() - static_cast<const LevelRow *>(other)->slotNumber();
}

QString LevelRow::cellText(int column, bool)
{
    // A list that starts at Name shows Level in column 1, as 1 + 1 is 2.
    const int field = m_first + column;
    if (field == Number)
        return QString::asprintf("%03d", slotNumber());
    if (field == Name)
        return m_slot.level.name;
    if (!hasContent() || !memoryApi())
        return {};
    return field == Level ? memoryApi()->valueText(0, kFaderTable, m_slot.level.value)
                          : memoryApi()->valueText(0, kSourceTable, m_slot.level.source);
}

QPixmap LevelRow::cellPixmap(int, bool selected)
{
    if (isWritable())
        return {};
    // The preset picture wins over the lock; a selected row that is locked but no preset gets
    // slot_lock_selected.png.
    return NS_Utilities::loadPixmap(u"slot_%1%2.png"_s.arg(isReadOnly() ? u"preset"_s : u"lock"_s,
                                                           selected ? u"_selected"_s : QString()));
}

QRect LevelRow::cellRect(int column) const
{
    const QPoint corner(list()->columnViewportPosition(column), list()->visualItemRect(this).top());
    // Item positions are relative to the viewport and are mapped to the list, which also contains
    // the header.
    return {list()->viewport()->mapToParent(corner), QSize(list()->columnWidth(column), height())};
}

bool LevelRow::doubleClicked(int column, const QPoint &)
{
    const QString text = cellText(column, false);
    if (isEditable() && m_first + column == Name)
        list()->doEditBox(this, column, text, cellRect(column), kNameLength);
    else if (isEditable() && m_first + column == Level)
        list()->doNumEditBox(this, this, text, {}, cellRect(column));
    return false;
}

bool LevelRow::clicked(int column, const QPoint &)
{
    if (isEditable() && m_first + column == Source) {
        list()->doPopup(this, column, m_slot.level.source, cellRect(column), kSourceTable,
                        memoryApi(), 0, kSourceLabel);
    }
    return false;
}

LevelLibrary::Level &LevelRow::change()
{
    // Only the first change is remembered: going from 100 to 200 to 300 keeps 100 for undo, until
    // the undo is used or cleared.
    if (!m_slot.undo)
        m_slot.undo = m_slot.level;
    return m_slot.level;
}

void LevelRow::undoChange()
{
    // Takes the saved level and empties the undo in one step; with nothing saved, the level stays
    // as it is.
    m_slot.level = std::exchange(m_slot.undo, {}).value_or(m_slot.level);
}

void LevelRow::setCellText(int, const QString &text)
{
    // An empty name marks an empty slot, so empty text is ignored rather than wiping the content.
    if (!text.isEmpty())
        change().name = text;
}

void LevelRow::acceptNum(double decibels)
{
    // A number without a matching value leaves the slot and its undo untouched. The model must be
    // present here.
    if (const std::optional<int> value = valueForNumber(*memoryApi(), kFaderTable, decibels))
        change().value = *value;
}

bool LevelRow::contentToBytes(QByteArray &out)
{
    const auto &[name, value, source, locked] = m_slot.level;
    // The reading side must use this same order: locked, name, value, source.
    QDataStream(&out, QIODevice::WriteOnly) << locked << name << value << source;
    return true;
}

void LevelRow::contentFromBytes(const QByteArray &bytes)
{
    auto &[name, value, source, locked] = change();
    QDataStream(bytes) >> locked >> name >> value >> source;
}

QString LevelRow::storeContent()
{
    if (!memoryApi())
        return u"There is no console to store from."_s;
    change().value = memoryApi()->readValue(m_library->fader);
    // Without a name the slot would still count as empty; an existing name is kept.
    if (!hasContent())
        change().name = u"New level"_s;
    return {};
}

QString LevelRow::recallContent()
{
    if (!memoryApi() || !hasContent())
        return u"There is nothing to recall."_s;
    // Only the value is sent to the fader; the slot itself does not change, so no undo is
    // recorded.
    memoryApi()->writeValue(m_library->fader, m_slot.level.value);
    return {};
}

QString LevelRow::clearContent()
{
    // Resets name, value, source and lock together; the preset flag and the saved undo belong to
    // the slot and remain.
    change() = {};
    return {};
}

QString LevelRow::toggleProtection()
{
    change().locked = !isProtected();
    return {};
}

} // namespace Gallery
