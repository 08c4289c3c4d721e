#pragma once

#include "console/link/Protocol.h"
#include "platform/Com.h"

#include <set>

class IMPClientProgressHandler;

namespace Console {

class ParameterMemory;

/// One total recall, block by block, each asked for again until it is answered. It runs on the
/// thread that calls it, which must not hold the model's lock. The receiving side changes only
/// when everything has arrived.
class TotalRecall
{
public:
    TotalRecall(ParameterMemory &memory, int transfer, IMPClientProgressHandler *progress);

    HRESULT toConsole();
    HRESULT fromConsole();
    /// False when it is too late: the console may already have applied what it was sent. Under the
    /// model's lock.
    bool cancel();

    /// Parameters that have changed on either side since the recall began, and whose values are
    /// newer than those it carries. Under the model's lock.
    std::set<Address> overtaken;

private:
    HRESULT exchange(const Protocol::Body &question, Protocol::BlockId id, Protocol::Body &answer);
    HRESULT adopt(std::vector<Assignment> values);
    void report(int done, int total) const;

    ParameterMemory &m_memory;
    const int m_transfer;
    IMPClientProgressHandler *const m_progress;

    // Under the model's lock.
    bool m_cancelled = false;
    bool m_lastBlockSent = false;
};

/// Whether these are the values of all kept parameters, in order and each within its range.
CORVEX2_CONSOLE_EXPORT bool isWholeRecall(const std::vector<Assignment> &values);

} // namespace Console
