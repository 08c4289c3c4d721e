#pragma once

#include "transport/Export.h"
#include "transport/UniIMIDIPortAccessor.h"

/// What ends the name of an input and of an output.
inline constexpr char kInputPortSuffix[] = "<[Inp]>";
inline constexpr char kOutputPortSuffix[] = "<[Out]>";

/// The accessor of the ports that the platform layer lists. Threads as for its base.
class CORVEX2_TRANSPORT_EXPORT WinIMIDIPortAccessor : public UniIMIDIPortAccessor
{
public:
    using UniIMIDIPortAccessor::UniIMIDIPortAccessor;

protected:
    QString deviceName(int device, bool output) override;
    int deviceCount(bool output) override;
};

/// Lists the machine's ports as they are now. The caller ends the accessor with Release(), which
/// is also when the identities of new ports are stored.
CORVEX2_TRANSPORT_EXPORT IMIDIPortAccessor *MIDIPortAccessor(const QString &domain,
                                                             const QString &product);
