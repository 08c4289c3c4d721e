/*
 * Carries all kept parameters to or from the console as a series of numbered blocks, one exchange
 * at a time. toConsole() sends a snapshot and waits for a receipt for each block; fromConsole()
 * requests blocks, collects them and hands them to adopt() once they prove complete. Both go
 * through exchange(), which repeats a question until a BlockAnswer matches or the attempts run
 * out. The model's lock is taken for short steps and released while waiting, so cancel() can get
 * in between.
 */
#include "console/link/TotalRecall.h"

#include "console/Errors.h"
#include "console/ParameterMemory.h"
#include "interfaces/HostComponent.h"
#include "memapi/TMemLock.h"
#include "memapi/TResponseHandler.h"

namespace Console {

namespace {

using namespace Protocol;

// A full block takes a third of a second on a cable.
constexpr int kAnswerTimeoutMs = 700;
constexpr int kAttempts = 5;

/// Waits for the console's block, or its receipt of ours.
class BlockAnswer : public TResponseHandler
{
public:
    BlockAnswer(IMemAPI &api, BlockId id, Body &answer)
        : TResponseHandler(api), m_id(id), m_answer(answer)
    {}

    using TResponseHandler::match;
    // Messages that do not decode, or that carry another transfer or block number, are passed
    // over, so a late answer to an earlier block cannot be mistaken for this one. The answer is
    // stored before msgReceived() reports the result.
    void match(const quint8 *bytes, int length) override
    {
        std::optional<Message> message = decode(QByteArrayView(bytes, length));
        if (!message)
            return;
        const auto *block = std::get_if<Block>(&message->body);
        const auto *receipt = std::get_if<BlockReceipt>(&message->body);
        if ((block && block->id == m_id) || (receipt && receipt->id == m_id)) {
            const bool refused = receipt && !receipt->accepted;
            m_answer = std::move(message->body);
            msgReceived(refused ? kRecallRefused : S_OK);
        }
    }

private:
    const BlockId m_id;
    Body &m_answer;
};

} // namespace

TotalRecall::TotalRecall(ParameterMemory &memory, int transfer, IMPClientProgressHandler *progress)
    : m_memory(memory), m_transfer(transfer), m_progress(progress)
{}

HRESULT TotalRecall::toConsole()
{
    std::vector<Block> blocks;
    {
        // All blocks are cut from one snapshot, so a change made while they are being sent does
        // not mix two states.
        const TMemLock lock(&m_memory);
        blocks = cutIntoBlocks(m_transfer, m_memory.state().keptValues());
    }
    report(0, int(blocks.size()));
    for (const Block &block : blocks) {
        Body receipt;
        if (const HRESULT result = exchange(block, block.id, receipt); result != S_OK)
            return result;
        report(block.id.number + 1, block.count);
    }
    return S_OK;
}

HRESULT TotalRecall::fromConsole()
{
    std::vector<Assignment> values;
    // The count of 1 only gets the first block requested; from then on the console's own count
    // decides.
    for (int number = 0, count = 1; number < count; ++number) {
        const BlockId id = {m_transfer, number};
        Body answer;
        if (const HRESULT result = exchange(BlockRequest{id}, id, answer); result != S_OK)
            return result;
        // An accepting receipt with this id also ends the wait with S_OK, but it carries no
        // values.
        const auto *block = std::get_if<Block>(&answer);
        if (!block)
            return kRecallRefused;
        count = block->count;
        values.insert(values.end(), block->values.begin(), block->values.end());
        report(number + 1, count);
    }
    return isWholeRecall(values) ? adopt(std::move(values)) : kRecallRefused;
}

// While receiving, no last block is ever marked as sent, so a cancel is accepted and adopt() then
// finds the flag. A wait in progress is not cut short: exchange() looks at the flag before its
// next attempt.
bool TotalRecall::cancel()
{
    m_cancelled = !m_lastBlockSent;
    return m_cancelled;
}

HRESULT TotalRecall::adopt(std::vector<Assignment> values)
{
    const TMemLock lock(&m_memory);
    if (m_cancelled)
        return E_ABORT;
    // The newer values have to be read before replaceAll() overwrites them, and written back after
    // it.
    std::vector<Assignment> newer;
    for (const Assignment &carried : values) {
        if (overtaken.contains(carried.address) || m_memory.awaitsTransmission(carried.address))
            newer.push_back({carried.address, m_memory.state().value(carried.address)});
    }
    m_memory.replaceAll(std::move(values), Origin::Console);
    m_memory.write(std::move(newer), Origin::Console);
    return S_OK;
}

HRESULT TotalRecall::exchange(const Body &question, BlockId id, Body &answer)
{
    const QByteArray bytes =
        encode({.device = m_memory.midiCommunicationChannel(), .body = question});
    // Five attempts of 700 ms give up after about 3.5 seconds. Each repeats the same bytes with a
    // new handler; any result but a timeout ends the exchange.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        BlockAnswer *handler = nullptr;
        {
            // The handler is offered messages from the moment its base is constructed.
            const TMemLock lock(&m_memory);
            if (m_cancelled)
                return E_ABORT;
            if (!m_memory.isFullyOnline())
                break;
            // Set before the block goes out, since from then on the console may have the whole
            // recall. Of three blocks, it is number 2 that sets it.
            if (const auto *block = std::get_if<Block>(&question))
                m_lastBlockSent = id.number + 1 == block->count;
            handler = new BlockAnswer(m_memory, id, answer);
        }
        const HRESULT result = handler->wait(bytes.data(), int(bytes.size()), kAnswerTimeoutMs);
        if (result != ERROR_TIMEOUT)
            return result;
    }
    return kConsoleSilent;
}

void TotalRecall::report(int done, int total) const
{
    if (m_progress)
        m_progress->progress(quint32(done), quint32(total));
}

// Writes the values into a fresh state and reads them back. A missing, repeated or misplaced
// parameter makes the lists differ, and so do values that contradict each other, such as two
// sources for one destination, where the later write clears the earlier.
bool isWholeRecall(const std::vector<Assignment> &values)
{
    ConsoleState state;
    Changes ignored;
    return state.writeAll(values, ignored) && state.keptValues() == values;
}

} // namespace Console
