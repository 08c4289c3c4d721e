#pragma once

#include "interfaces/HostMessages.h"
#include "platform/ComObject.h"

class CompIMPInitialise;

/// The part of the component that receives the host's notifications. It follows changes of the
/// ports itself, and passes everything else to the console model. Any thread.
class CompIMPNotificationSink : public ComObject<IMPNotificationSink>
{
public:
    explicit CompIMPNotificationSink(CompIMPInitialise &core);

    HRESULT Notify(const tagMPMSG *message) override;

private:
    CompIMPInitialise &m_core;
};
