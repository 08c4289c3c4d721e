#pragma once

#include "interfaces/IPersistStream.h"
#include "platform/ComObject.h"
#include "platform/ComPtr.h"

#include <QMutex>

class CompIMPInitialise;

/// The part of the component that saves the console model in the host's session and loads it from
/// there. A model that does not write the host's stream itself has its data framed with a length.
/// Any thread.
class CompIPersistStream : public ComObject<IPersistStream>
{
public:
    explicit CompIPersistStream(CompIMPInitialise &core);

    HRESULT GetClassID(CLSID *classId) override;
    HRESULT IsDirty() override;
    /// Off the GUI thread, a stream that comes before the model is held is kept for later.
    HRESULT Load(IStream *stream) override;
    HRESULT Save(IStream *stream, bool clearDirty) override;
    HRESULT GetSizeMax(quint64 *size) override;

    /// Loads the kept stream, if there is one, on the GUI thread.
    void loadKeptStream();
    void dropKeptStream() { takeKeptStream(); }

private:
    ComPtr<IStream> takeKeptStream();

    CompIMPInitialise &m_core;
    QMutex m_mutex;
    ComPtr<IStream> m_keptStream;
};
