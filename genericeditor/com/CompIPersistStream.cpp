/*
 * Moves the console model's data to and from the host's stream. Load() and Save() first let the
 * model use the stream itself; if it answers E_NOTIMPL, the data passes through a QDataStream in
 * memory and is stored as a four-byte length followed by that many bytes. A stream that arrives
 * too early is kept under the mutex until loadKeptStream() takes it.
 */
#include "genericeditor/com/CompIPersistStream.h"

#include "genericeditor/StoredVariant.h"
#include "genericeditor/com/CompIMPInitialise.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

constexpr quint64 kLargestSize = 0x1000000;
constexpr quint32 kPieceSize = 0x10000;

HRESULT writeAll(IStream &stream, const void *data, ULONG size)
{
    ULONG written = 0;
    const HRESULT result = stream.Write(data, size, &written);
    if (FAILED(result))
        return result;
    return result == S_OK && written == size ? S_OK : E_FAIL;
}

HRESULT readAll(IStream &stream, void *data, ULONG size)
{
    ULONG read = 0;
    const HRESULT result = stream.Read(data, size, &read);
    // A stream that ends early becomes S_FALSE, which stops the loop in readFramed().
    return result == S_OK && read != size ? S_FALSE : result;
}

HRESULT writeFramed(IStream &stream, const QByteArray &data)
{
    // Big-endian on every machine: 300 bytes of data are preceded by 00 00 01 2C.
    const quint32_be length(quint32(data.size()));
    const HRESULT result = writeAll(stream, &length, sizeof(length));
    return result == S_OK ? writeAll(stream, data.constData(), length) : result;
}

HRESULT readFramed(IStream &stream, QByteArray &data)
{
    quint32_be length(0);
    HRESULT result = readAll(stream, &length, sizeof(length));
    // The length is only a claim: memory is taken as the bytes arrive.
    for (quint32 left = length; result == S_OK && left > 0;) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes. A false length stops at the
        // first short read, with at most one piece too many added.
        const quint32 piece = std::min(left, kPieceSize);
        data.append(piece, '\0');
        result = readAll(stream, data.end() - piece, piece);
        left -= piece;
    }
    return result;
}

} // namespace

CompIPersistStream::CompIPersistStream(CompIMPInitialise &core)
    : ComObject("CompIPersistStream", IID_IPersistStream, core.component()), m_core(core)
{}

HRESULT CompIPersistStream::GetClassID(CLSID *classId)
{
    if (!classId)
        return E_FAIL;
    *classId = CLSID_EditorComponent;
    return S_OK;
}

HRESULT CompIPersistStream::IsDirty()
{
    return m_core.isModified() ? S_OK : E_FAIL;
}

HRESULT CompIPersistStream::Load(IStream *stream)
{
    if (!stream || !m_core.uiServer())
        return E_FAIL;

    // The model is looked for and the stream kept under one lock. So either this call sees the
    // model, or loadKeptStream(), which runs after the model is set, finds the stream.
    QMutexLocker lock(&m_mutex);
    IMemAPI *api = m_core.memApi();
    const bool keep = !api && !NS_Utilities::mainThreadRunning();
    m_keptStream = ComPtr(keep ? stream : nullptr);
    lock.unlock();
    if (!api)
        return keep ? S_OK : E_FAIL;

    if (const HRESULT result = api->MAPI_loadIStream(stream); result != E_NOTIMPL)
        return result;
    QByteArray data;
    if (const HRESULT result = readFramed(*stream, data); result != S_OK)
        return result;
    QDataStream in(data);
    // Must be the version that Save() writes with.
    in.setVersion(kOwnStreamVersion);
    return api->MAPI_loadViaStream(in);
}

HRESULT CompIPersistStream::Save(IStream *stream, bool clearDirty)
{
    IMemAPI *api = m_core.memApi();
    if (!stream || !api || !m_core.uiServer())
        return E_FAIL;
    if (const HRESULT result = api->MAPI_saveIStream(stream); result != E_NOTIMPL)
        return result;

    // Collected in memory because the length goes first; if the model fails, no part of the frame
    // has reached the host's stream.
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(kOwnStreamVersion);
    HRESULT result = api->MAPI_saveViaStream(out);
    if (result == S_OK)
        result = writeFramed(*stream, data);
    if (result == S_OK && clearDirty)
        m_core.setModified(false);
    return result;
}

HRESULT CompIPersistStream::GetSizeMax(quint64 *size)
{
    if (!size)
        return E_FAIL;
    *size = kLargestSize;
    return S_OK;
}

void CompIPersistStream::loadKeptStream()
{
    if (!NS_Utilities::mainThreadRunning()) {
        // The server goes before this object does.
        m_core.uiServer()->post([this](CUserInterfaceServer &) { loadKeptStream(); });
    } else if (const ComPtr<IStream> stream = takeKeptStream()) {
        Load(stream.get());
    }
}

ComPtr<IStream> CompIPersistStream::takeKeptStream()
{
    const QMutexLocker lock(&m_mutex);
    // Emptied as it is read, so that a kept stream is loaded at most once.
    return std::exchange(m_keptStream, nullptr);
}
