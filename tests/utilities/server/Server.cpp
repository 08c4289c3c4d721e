// A library for tests to load. It embeds two pictures, and makes streams of any class asked for.

#include "platform/ComObject.h"
#include "platform/DeviceStream.h"
#include "platform/IClassFactory.h"

#include <QBuffer>

namespace {

class Factory : public ComObject<IClassFactory>
{
public:
    Factory() : ComObject("Factory", IID_IClassFactory) {}

    HRESULT CreateInstance(IUnknown *, const IID &iid, void **out) override
    {
        return createDeviceStream(std::make_unique<QBuffer>())->QueryInterface(iid, out);
    }

    HRESULT LockServer(int) override { return S_OK; }
};

} // namespace

extern "C" Q_DECL_EXPORT HRESULT DllGetClassObject(const CLSID &, const IID &iid, void **out)
{
    return makeCom<Factory>()->QueryInterface(iid, out);
}
