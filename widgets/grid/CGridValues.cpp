// The grid's side towards memory: what its cells stand for, and how they are read and changed.

#include "widgets/grid/CGrid.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

#include <QBuffer>
#include <QDataStream>
#include <QPointer>

#include <utility>

namespace {

// How a cell travels in the extra argument of process().
constexpr int kRowShift = 16;
// Row and column share one 32-bit number, so row 2, column 5 travels as 2 << 16 | 5 = 131077.
// Neither may exceed 65535, or it would run into the other half or be cut off.
constexpr quint32 kColumnMask = 0xFFFF;

constexpr int kAllBits = -1;

} // namespace

void CGrid::setValueAsBitMask(bool asBitMask)
{
    m_addressing.valueAsBitMask = asBitMask;
    update();
}

void CGrid::setMultiMode(bool on)
{
    m_addressing.multiMode = on;
    update();
}

void CGrid::setGroupIndexStart(int start)
{
    m_addressing.groupIndexStart = start;
    update();
}

// The new ranges go behind those of earlier calls, which therefore win where they overlap, while
// bitOrder() returns the latest text alone.
void CGrid::setBitOrder(const QString &text)
{
    m_bitOrder = text.simplified().remove(u' ');
    m_addressing.appendBitOrders(m_bitOrder);
    update();
}

void CGrid::setAllFieldIndex(int value)
{
    m_addressing.allFieldIndex = value;
}

// The first address turns the whole grid from a parameter per channel to a parameter per field.
// Without a connected memory the call is dropped, so connect before appending.
void CGrid::appendAddress(short element, short index, short channel, int offset, int altOffset)
{
    if (!memAPI)
        return;
    const TSingleBaseAddress address(element, index, channel);
    m_addressing.appendAddress(address, offset, altOffset);
    memAPI->MAPI_registerObserver(this, address.key());
    update();
}

void CGrid::setAltChannelThreshold(ushort channel)
{
    m_addressing.altChannelThreshold = channel;
    update();
}

int CGrid::lookup_multiAddressModeOffset(short element, int value, bool noAlt) const
{
    return m_addressing.offset(element, value, noAlt);
}

void CGrid::swapChannels(uint channel1, uint value1, uint channel2, uint value2)
{
    m_addressing.swapChannels(int(channel1), int(value1), int(channel2), int(value2));
    update();
}

void CGrid::setRemapParams(uint firstField, uint firstValue, uint count, bool clearFirst)
{
    m_addressing.remapFields(int(firstField), int(firstValue), int(count), clearFirst);
    update();
}

void CGrid::removeFieldRange(int first, int last)
{
    m_addressing.removeFieldRange(first, last);
    update();
}

// The field number becomes a value index here, before the addressing sees it. Callers get nothing
// for a cell outside the grid, for a crossing without a parameter or while no memory is connected.
std::optional<GridCell> CGrid::lookUp(QPoint cell) const
{
    if (!memAPI || !m_geometry.columns.contains(cell.x()) || !m_geometry.rows.contains(cell.y()))
        return std::nullopt;
    return m_addressing.cell(channelOf(cell), m_addressing.fieldToValue(fieldOf(cell)), channels());
}

// When the cell has no parameter, `info` stays as the caller left it, and process() relies on that
// to skip such cells. In multi mode it names the field's own switch instead of the assembled mask:
// with the channel at index 10 and value index 3, that is index 13 with the value 0 or 1. An undo
// record then restores that one switch.
bool CGrid::valueAt(int row, int column, TParamInfo *info) const
{
    const QPoint cell(column, row);
    const std::optional<GridCell> target = lookUp(cell);
    if (!target)
        return false;

    const TSingleBaseAddress &address = target->address;
    const int value = read(address);
    const bool on = target->isOn(value);
    if (info && multiMode())
        *info = {address.withIndex(address.index + m_addressing.fieldToValue(fieldOf(cell))), on};
    else if (info)
        *info = {address, value};
    return on;
}

// The inverse of what GridAddressing::cell() does for appended addresses. The stored number is
// exchanged first and the offset comes off afterwards: with an offset of 100, a stored 103 gives
// 3. Without appended addresses the offset is 0.
int CGrid::getValue(int n, bool noAlt) const
{
    const bool byField = m_addressing.isMultiAddress();
    const auto address =
        byField ? m_addressing.fieldAddress(n) : m_addressing.channelAddress(n, channels());
    if (!memAPI || !address)
        return -1;
    const int offset = byField ? m_addressing.offset(address->element, n, noAlt) : 0;
    return m_addressing.swappedValue(read(*address)) - offset;
}

int CGrid::getBitParam(short element, short index, short channel) const
{
    return read({element, index, channel});
}

HRESULT CGrid::setBitParam(short element, short index, short channel, int value)
{
    return write({element, index, channel}, value);
}

// In multi mode the value is put together from one switch per field, without going through the
// buffer of m_parameters. A grid without memory reads as 0.
int CGrid::read(const TSingleBaseAddress &address) const
{
    if (!memAPI)
        return 0;
    return multiMode() ? GridParameters::readSwitches(*memAPI, address, fields())
                       : m_parameters.read(*memAPI, address);
}

HRESULT CGrid::write(const TSingleBaseAddress &address, int value)
{
    if (!memAPI)
        return E_FAIL;
    // The hook gets the value held now beside the proposed one, and what it returns is written in
    // place of the proposal.
    if (m_preprocess) {
        value = m_preprocess->preprocess(address.element, address.index, address.channel,
                                         read(address), value);
    }
    return multiMode() ? GridParameters::writeSwitches(*memAPI, address, fields(), value)
                       : m_parameters.write(*memAPI, address, value);
}

void CGrid::setPreprocessSetBitParam(PreprocessSetBitParam *preprocess)
{
    // Resetting to the pointer already held would delete the object and keep pointing at it.
    if (preprocess != m_preprocess.get())
        m_preprocess.reset(preprocess);
}

void CGrid::setUseParamBuffer(bool use)
{
    m_parameters.buffered = use;
    update();
}

void CGrid::flushParamBuffer()
{
    if (memAPI)
        m_parameters.flush(*memAPI);
}

bool CGrid::canWrite() const
{
    return memAPI && NS_Utilities::mainThreadRunning();
}

// Call this before writing, since the record has to hold the old values, and only after
// canWrite(), since memAPI is used unchecked. If no undo object is available, the change goes
// ahead without a record.
void CGrid::pushUndo(const QList<QPoint> &cells)
{
    QBuffer *buffer = memAPI->MAPI_createUndoObject();
    if (!buffer)
        return;
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer);
    for (const QPoint cell : cells)
        copyParameters(stream, uint(cell.y()) << kRowShift | uint(cell.x()));
    buffer->close();
    memAPI->MAPI_pushUndoObject(buffer);
}

void CGrid::connectionChange(QPoint cell, bool undo)
{
    const std::optional<GridCell> target = canWrite() ? lookUp(cell) : std::nullopt;
    if (!target || isDisabled(cell))
        return;
    // Read before anything is written, because patchUpdated() reports the state from before the
    // change.
    const int current = read(target->address);
    const int proposed = target->toggled(current);

    // A receiver may ask a question, and the window may close while it is open.
    const QPointer guard(this);
    emit aboutToChangeValue(this, channelOf(cell), m_addressing.fieldToValue(fieldOf(cell)),
                            proposed);
    // The order matters: if a receiver has deleted the grid, no member may be touched, so the
    // guard is tested first. The exchange resets the veto, which thus stops this one change and
    // not the next. Memory is tested again because it may have been disconnected meanwhile.
    if (!guard || std::exchange(m_changeCancelled, false) || !memAPI)
        return;

    // Placed after the veto, so that a refused change leaves no undo record, and before the write,
    // so that the record holds the old value.
    if (undo)
        pushUndo({cell});
    if (FAILED(write(target->address, proposed)))
        return;
    updateChangedCells();
    emit patchUpdated(cell.y(), cell.x(), !target->isTaken(current));
}

void CGrid::clearRow(int row)
{
    if (!canWrite() || !m_geometry.rows.contains(row))
        return;
    QList<QPoint> cells;
    for (int column = 0; column < verCount(); ++column)
        cells.append({column, row});
    // One record covers the whole row, which is why connectionChange() is told below not to push
    // its own.
    pushUndo(cells);

    const QPointer guard(this);
    // connectionChange() toggles, so a cell that is off must not reach it. The state is read
    // afresh for each cell because an earlier change may have switched this one off too. The guard
    // is needed as receivers run on each pass and may delete the grid.
    for (const QPoint cell : std::as_const(cells)) {
        if (guard && valueAt(row, cell.x()))
            connectionChange(cell, false);
    }
}

void CGrid::setAllChannelsForField(int field, bool on)
{
    if (!canWrite() || field < 0 || field >= fields())
        return;
    update();
    QList<QPoint> cells;
    for (int channel = 0; channel < channels(); ++channel) {
        if (const QPoint cell = cellOf(channel, field); !isDisabled(cell))
            cells.append(cell);
    }
    pushUndo(cells);

    for (const QPoint cell : std::as_const(cells)) {
        // The field is treated as a bit of the channel's parameter even if the grid is in another
        // mode. Other bits survive: with a current value of 5, setting code 2 gives 7, and
        // clearing code 4 gives 1. The field that excludes the others gets no special handling
        // here, since keptBits is not applied.
        const auto target = m_addressing.maskCell(channelOf(cell), field, channels());
        if (!target)
            continue;
        const int current = read(target->address);
        if (SUCCEEDED(
                write(target->address, on ? current | target->code : current & ~target->code)))
            emit patchUpdated(cell.y(), cell.x(), on);
    }
}

void CGrid::setAllFieldsForChannel(int channel, int on)
{
    if (!NS_Utilities::mainThreadRunning() || channel < 0 || channel >= channels())
        return;
    if (const auto address = m_addressing.channelAddress(channel, channels()); address && memAPI) {
        // The model refuses a mask with more bits than the parameter has.
        const bool takesAllBits = multiMode() || memAPI->readMinimum(*address) <= kAllBits;
        // A parameter whose minimum is -1 or lower takes -1, which has all bits set. One that
        // ranges from 0 to 255 gets 255 instead. In multi mode the value is spread over the
        // switches, so the range of a single parameter does not matter.
        const int allFields = takesAllBits ? kAllBits : memAPI->readMaximum(*address);
        if (FAILED(write(*address, on ? allFields : 0)))
            return;
    }
    update();
    for (int field = 0; field < fields(); ++field) {
        const QPoint cell = cellOf(channel, field);
        emit patchUpdated(cell.y(), cell.x(), on != 0);
    }
}

void CGrid::clearAll()
{
    for (int channel = 0; channel < channels(); ++channel)
        setAllFieldsForChannel(channel, 0);
}

void CGrid::connectMemAPI()
{
    const TMemSilentHelper silent(silentCount);
    observeParameter();
    // The exchange comes last, so the flag is set only when the notifiers are really about to be
    // created. Connecting again then does not create a second set.
    if (m_autoUpdates && memAPI && !std::exchange(m_hasNotifiers, true))
        setupAutoUpdate();
    initGridArea();
}

// Runs once per grid and uses the counts and modes of that moment, so set them before connecting.
// In multi mode a channel with 8 fields gets 8 notifiers, at its own index and the 7 after it.
// Channels without a parameter are passed over.
void CGrid::setupAutoUpdate()
{
    const int parametersPerChannel = multiMode() ? fields() : 1;
    for (int gridChannel = 0; gridChannel < channels(); ++gridChannel) {
        const auto first = m_addressing.channelAddress(gridChannel, channels());
        for (int k = 0; first && k < parametersPerChannel; ++k) {
            const TSingleAddress watched(first->element, first->index + k, first->channel);
            CSimpleNotifier::Create(*memAPI, this, &watched, 0, &CGrid::onAutoUpdate);
        }
    }
}

void CGrid::process(const quint8 *rawData, int operation, quint32 extra)
{
    if (!beginProcess() || !connected)
        return;

    if (operation == kOpNotify) {
        updateChangedCells();
    } else if (operation == kOpCopy && !isUseParamBuffer()) {
        // Stays unready if the cell has no parameter, and then nothing is added to the record.
        TParamInfo info;
        valueAt(int(extra >> kRowShift), int(extra & kColumnMask), &info);
        if (info.isReady())
            TParamInfoWriter(info, streamFromRawData(rawData));
    } else if (operation == kOpPaste) {
        // The record names its own parameter, whichever cell it was meant for.
        if (const TParamInfoReader record(streamFromRawData(rawData)); record.isComplete())
            m_parameters.write(*memAPI, record, record.value);
        updateChangedCells();
    }
}
