#pragma once

#include "memapi/Address.h"
#include "widgets/lists/CListWidge.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Gallery {

/// Stored levels of one fader. Without a model they can be neither stored nor recalled.
struct LevelLibrary
{
    struct Level
    {
        QString name; ///< Empty for an empty slot.
        qint32 value = 0;
        qint32 source = 0;
        bool locked = false;
    };
    struct Slot
    {
        Level level;
        bool preset = false;
        std::optional<Level> undo;
    };

    IMemAPI *model = nullptr;
    TSingleBaseAddress fader;
    std::vector<Slot> contents;
};

/// A row for one slot of a LevelLibrary. A double click edits the name or the level, and a click
/// chooses the source. GUI thread only.
class LevelRow : public QObject, public CListWidgeItem
{
    Q_OBJECT

public:
    enum Field { Number, Name, Level, Source, Lock };

    /// Slots count from 1; any other number makes a dummy row. The row shows the fields from
    /// `first` on.
    LevelRow(int number, CListWidge *list, std::shared_ptr<LevelLibrary> library,
             Field first = Number);

    int compare(const QTreeWidgetItem *other, int column, bool ascending) const override;
    int slotNumber() const override { return getNumber(); }
    QString contentTypeName() override { return QStringLiteral("Level"); }
    IMemAPI *memoryApi() override { return m_library->model; }

    bool isTextCell(int column, bool) override { return m_first + column != Lock; }
    QString cellText(int column, bool) override;
    QPixmap cellPixmap(int, bool selected) override;
    void setCellText(int, const QString &text) override;
    void setCellChoice(int, int rawSelection, int) override { change().source = rawSelection; }
    bool doubleClicked(int column, const QPoint &) override;
    bool clicked(int column, const QPoint &) override;

    bool contentToBytes(QByteArray &out) override;
    void contentFromBytes(const QByteArray &bytes) override;
    QString storeContent() override;
    QString recallContent() override;
    QString clearContent() override;
    QString toggleProtection() override;

    bool isReadOnly() const override { return m_slot.preset; }
    bool isProtected() const override { return m_slot.level.locked; }
    bool hasContent() const override { return !m_slot.level.name.isEmpty(); }
    bool canUndo() const override { return m_slot.undo.has_value(); }
    void undoChange() override;
    void clearUndo() override { m_slot.undo.reset(); }

public slots:
    void acceptNum(double decibels);

private:
    LevelLibrary::Level &change();
    bool isEditable() const { return m_library->model && hasContent() && isWritable(); }
    QRect cellRect(int column) const;

    std::shared_ptr<LevelLibrary> m_library;
    LevelLibrary::Slot m_padding;
    LevelLibrary::Slot &m_slot;
    Field m_first;
};

/// A row for each slot, between `padding` dummy rows above and below.
template<typename Row = LevelRow>
void fillList(CListWidge &list, const std::shared_ptr<LevelLibrary> &library, int padding = 0,
              LevelRow::Field first = LevelRow::Number)
{
    const int count = int(library->contents.size());
    for (int place = 1 - padding; place <= count + padding; ++place) {
        const int number = place < 1 ? Row::kTopDummy : place > count ? Row::kBottomDummy : place;
        list.insertItem(new Row(number, &list, library, first));
    }
}

} // namespace Gallery
