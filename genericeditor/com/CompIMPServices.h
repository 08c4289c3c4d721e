#pragma once

#include "interfaces/HostComponent.h"
#include "platform/ComObject.h"

class IComponentCore;

/// The part of the component that offers the host total recall and the pictures of its online
/// indicator. Any thread.
class CompIMPServices : public ComObject<IMPServices>
{
public:
    explicit CompIMPServices(IComponentCore &core);

    HRESULT recall(bool toConsole, IMPClientProgressHandler *handler, unsigned option) override;
    HRESULT numberText(int number, char16_t **text) override;
    HRESULT cancelRecall() override;
    HRESULT statusIcons(char16_t **off, char16_t **on) override;
    HRESULT recallOptions(ULONG *a, char16_t **list, ULONG *b, bool *offline, ULONG *c) override;

private:
    IComponentCore &m_core;
};
