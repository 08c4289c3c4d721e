#include "interfaces/IPrefsQuery.h"
#include "platform/ComObject.h"
#include "tests/end_to_end/component/ComponentFixture.h"

#include <QtEndian>

#include <cstring>

namespace {

/// Moves no more than `room` bytes in all, and claims that all is well.
class BoastfulStream : public ComObject<IStream>
{
public:
    BoastfulStream(QByteArray content, ULONG room)
        : ComObject("BoastfulStream", IID_IStream), m_content(std::move(content)), m_room(room)
    {}

    HRESULT Read(void *data, ULONG size, ULONG *bytesRead) override
    {
        ++reads;
        const char *source = m_content.constData() + m_position;
        *bytesRead = take(size);
        std::memcpy(data, source, *bytesRead);
        return S_OK;
    }

    HRESULT Write(const void *, ULONG size, ULONG *bytesWritten) override
    {
        *bytesWritten = take(size);
        return S_OK;
    }

    int reads = 0;

private:
    ULONG take(ULONG size)
    {
        size = std::min(size, m_room - m_position);
        m_position += size;
        return size;
    }

    const QByteArray m_content;
    const ULONG m_room;
    ULONG m_position = 0;
};

class Session : public ComponentFixture
{
protected:
    TSingleBaseAddress fadeTime() const { return host->address("kInputFadeTime/kFadeTime", 3); }

    int value() const { return host->api()->readValue(fadeTime()); }
    void edit(int value) { ASSERT_EQ(host->api()->writeValue(fadeTime(), value), S_OK); }
    ComPtr<IPersistStream> persist() { return host->query<IPersistStream>(IID_IPersistStream); }

    QByteArray sessionWith(int value)
    {
        edit(value);
        return host->saveSession();
    }

    static ULONG references(IUnknown &object)
    {
        object.AddRef();
        return object.Release();
    }
};

TEST_F(Session, CarriesValuesWindowsAndColourToANewComponent)
{
    start({{}, {}});
    EXPECT_EQ(persist()->IsDirty(), E_FAIL);
    edit(17);
    EXPECT_EQ(persist()->IsDirty(), S_OK);
    frameOf(host->openEditor(kFirstId, 2))->move(120, 80);
    offThread([this] { host->api()->MAPI_prefs()->setValue(ePrefWorkspaceRed, 10); });
    TestHost::settle();
    EXPECT_EQ(host->workspace()->background().color().red(), 10);

    const QByteArray session = host->saveSession();
    EXPECT_EQ(qFromBigEndian<quint32>(session.data()), session.size() - 4);
    EXPECT_EQ(persist()->IsDirty(), E_FAIL);
    host->api()->MAPI_prefs()->setValue(ePrefWorkspaceRed, 200);

    start({{}, {}}, {}, {.stage = TestHostOptions::Initialised});
    EXPECT_EQ(host->loadSession(session), S_OK);
    host->activate();
    EXPECT_EQ(value(), 17);
    ASSERT_EQ(windowNames(), QStringList({"first 2"}));
    EXPECT_EQ(frameOf(host->editors().first())->pos(), QPoint(120, 80));
    EXPECT_EQ(host->workspace()->background().color().red(), 10);
}

TEST_F(Session, AShortWriteFailsAndLeavesItModified)
{
    start();
    const auto size = ULONG(sessionWith(5).size());
    edit(6);
    for (const ULONG room : {ULONG(2), size - 1}) {
        EXPECT_TRUE(FAILED(persist()->Save(makeCom<BoastfulStream>("", room).get(), true)));
        EXPECT_EQ(persist()->IsDirty(), S_OK);
    }
    EXPECT_EQ(persist()->Save(makeCom<BoastfulStream>("", 2 * size).get(), false), S_OK);
    EXPECT_EQ(persist()->IsDirty(), S_OK);
}

TEST_F(Session, AShortStreamLoadsNothing)
{
    start();
    const QByteArray session = sessionWith(5);
    edit(6);
    for (const QByteArray &bytes :
         {session.left(3), session.chopped(1), "\xFF\xFF\xFF\xFF" + session.mid(4)}) {
        EXPECT_EQ(host->loadSession(bytes), S_FALSE);
        EXPECT_EQ(persist()->Load(makeCom<BoastfulStream>(bytes, ULONG(bytes.size())).get()),
                  S_FALSE);
    }
    EXPECT_EQ(value(), 6);
}

TEST_F(Session, AnEarlyLoadOffTheGuiThreadWaitsForInitialise)
{
    start();
    const ComPtr<IStream> replaced = streamOf(sessionWith(5));
    const ComPtr<IStream> kept = streamOf(sessionWith(6));

    start({}, {}, {.stage = TestHostOptions::Created});
    EXPECT_EQ(persist()->Load(kept.get()), E_FAIL);
    EXPECT_EQ(offThread([&] { return persist()->Load(replaced.get()); }), S_OK);
    EXPECT_EQ(offThread([&] { return persist()->Load(kept.get()); }), S_OK);
    TestHost::settle();
    offThread([this] { host->initialise(); });
    TestHost::settle();
    EXPECT_EQ(value(), 6);
}

TEST_F(Session, AKeptStreamIsLetGoUnreadWhenReplacedOrWhenTheComponentGoes)
{
    start({}, {}, {.stage = TestHostOptions::Created});
    const auto replaced = makeCom<BoastfulStream>(QByteArray(), 0);
    const auto kept = makeCom<BoastfulStream>(QByteArray(), 0);

    EXPECT_EQ(offThread([&] { return persist()->Load(replaced.get()); }), S_OK);
    EXPECT_EQ(offThread([&] { return persist()->Load(kept.get()); }), S_OK);
    TestHost::settle();
    EXPECT_EQ(references(*replaced), 1U);
    EXPECT_EQ(references(*kept), 2U);

    host->releaseComponent();
    EXPECT_EQ(references(*kept), 1U);
    EXPECT_EQ(replaced->reads + kept->reads, 0);
}

} // namespace
