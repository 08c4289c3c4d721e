#include "platform/DeviceStream.h"

#include "platform/ComObject.h"

#include <QIODevice>

#include <algorithm>

namespace {

class DeviceStream : public ComObject<IStream>
{
public:
    DeviceStream(QIODevice *device, std::unique_ptr<QIODevice> owned)
        : ComObject("DeviceStream", IID_IStream), m_device(device), m_owned(std::move(owned))
    {}

    HRESULT Read(void *data, ULONG size, ULONG *bytesRead) override
    {
        const bool possible = m_device->isReadable() && (data || size == 0);
        const qint64 count = possible ? m_device->read(static_cast<char *>(data), size) : -1;
        report(count, bytesRead);
        if (count < 0)
            return E_FAIL;
        return count == size ? S_OK : S_FALSE;
    }

    HRESULT Write(const void *data, ULONG size, ULONG *bytesWritten) override
    {
        const bool possible = m_device->isWritable() && (data || size == 0);
        const qint64 count = possible ? m_device->write(static_cast<const char *>(data), size) : -1;
        report(count, bytesWritten);
        return count == size ? S_OK : E_FAIL;
    }

private:
    static void report(qint64 count, ULONG *out)
    {
        if (out)
            *out = ULONG(std::max<qint64>(count, 0));
    }

    QIODevice *m_device;
    std::unique_ptr<QIODevice> m_owned;
};

} // namespace

ComPtr<IStream> createDeviceStream(QIODevice *device)
{
    return makeCom<DeviceStream>(device, nullptr);
}

ComPtr<IStream> createDeviceStream(std::unique_ptr<QIODevice> device)
{
    QIODevice *const borrowed = device.get();
    return makeCom<DeviceStream>(borrowed, std::move(device));
}
