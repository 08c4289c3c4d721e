/*
 * Suspends notifications once the lock is taken, then resumes them and alerts before m_lock, a
 * member, is released after the destructor's body.
 */
#include "memapi/TBatchWrite.h"

#include "memapi/MemAPITask.h"

TBatchWrite::TBatchWrite(IMemAPI &api, const TSingleBaseAddress &announced)
    : m_api(api), m_lock(&api), m_announced(announced)
{
    m_api.MAPI_suspendNotifications(true);
}

TBatchWrite::~TBatchWrite()
{
    m_api.MAPI_suspendNotifications(false);
    if (MemAPITask *task = m_api.MAPI_memAPITask())
        task->alertProxy(m_announced.element, m_announced.index, m_announced.channel);
}
