#pragma once

#include "memapi/Address.h"
#include "memapi/Export.h"
#include "memapi/TMemLock.h"

/// Makes the writes of a scope one change, so that no observer sees half of them: it locks the
/// model and suspends notifications, and at its end alerts the observers of \a announced.
/// Any thread.
class CORVEX2_MEMAPI_EXPORT TBatchWrite
{
public:
    [[nodiscard]] TBatchWrite(IMemAPI &api, const TSingleBaseAddress &announced);
    ~TBatchWrite();
    Q_DISABLE_COPY_MOVE(TBatchWrite)

private:
    IMemAPI &m_api;
    TMemLock m_lock;
    TSingleBaseAddress m_announced;
};
