#pragma once

#include "memapi/IMemAPI.h"

/// Holds the model's recursive lock for a scope; does nothing for a null model. Any thread.
class TMemLock
{
public:
    [[nodiscard]] explicit TMemLock(const IMemAPI *api) : m_api(api)
    {
        if (m_api)
            m_api->MAPI_lock(true);
    }

    ~TMemLock()
    {
        if (m_api)
            m_api->MAPI_lock(false);
    }

    Q_DISABLE_COPY_MOVE(TMemLock)

private:
    const IMemAPI *m_api;
};
