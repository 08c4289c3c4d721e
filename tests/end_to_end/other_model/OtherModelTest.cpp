// The component on models that answer as the console model never does.

#include "tests/end_to_end/component/ComponentFixture.h"
#include "tests/support/scripted/ScriptedModel.h"

#include <QDataStream>

namespace {

// Each test sets this before start(), because the exported factory at the end calls it and an
// empty function would throw.
std::function<IUnknown *()> makeModel;

// Answers for IUnknown alone, so the component gets an object but finds no model interface on it.
class NoModel : public ComObject<IUnknown>
{
public:
    NoModel() : ComObject("NoModel", IID_IUnknown) {}
};

class ListeningModel : public ScriptedModel
{
public:
    HRESULT MAPI_registerWindowControl(const char *tag, const QUuid &editor, int param) override
    {
        windowTags.append({tag, editor, param});
        return S_OK;
    }

    // Writes three bytes of its own with no framing, and the loader refuses with a code that the
    // test can recognise when the host gets it back.
    HRESULT MAPI_saveIStream(IStream *stream) override { return stream->Write("own", 3, nullptr); }
    HRESULT MAPI_loadIStream(IStream *) override { return E_ABORT; }

    using Tags = QList<std::tuple<QString, QUuid, int>>;
    Tags windowTags;
};

/// Has the component frame its session data.
class FramedModel : public ScriptedModel
{
public:
    HRESULT MAPI_saveViaStream(QDataStream &stream) override
    {
        stream << QVariant(7U);
        return S_OK;
    }

    HRESULT MAPI_loadViaStream(QDataStream &stream) override
    {
        stream >> loaded;
        // The stream's status is what tells a short or damaged session from a whole one, since
        // reading itself returns no error.
        return stream.status() == QDataStream::Ok ? S_OK : E_FAIL;
    }

    QVariant loaded;
};

using OtherModel = ComponentFixture;

TEST_F(OtherModel, WithoutOneTheComponentRefusesAndStillEndsInOrder)
{
    const std::pair<std::function<IUnknown *()>, HRESULT> cases[] = {
        {[] { return nullptr; }, E_UNEXPECTED},
        {[] { return new NoModel; }, E_NOINTERFACE},
    };
    for (const auto &[factory, refusal] : cases) {
        SCOPED_TRACE(refusal);
        makeModel = factory;
        // Stops short of initialising, so that the test can make that call itself and see what it
        // returns.
        start({{.path = "&Windows[/]One", .windowTag = "ONE"}}, {},
              {.stage = TestHostOptions::Created});
        quint32 flags = kMPMidiInputFlag;
        EXPECT_EQ(host->component()->Initialise(host->site().unknown(), host->site().client(),
                                                nullptr, nullptr, &flags),
                  refusal);
        EXPECT_EQ(host->query<IMPEventFilter>(IID_IMPEventFilter)->filterEvents(nullptr, nullptr),
                  E_FAIL);
        EXPECT_EQ(host->query<IMPServices>(IID_IMPServices)->recall(true, nullptr, 0),
                  E_UNEXPECTED);
        EXPECT_EQ(host->loadSession({}), E_FAIL);

        // After the refusal the page can still be activated and the menu used. The pick opens no
        // editor, and the add-on isn't connected.
        host->activate();
        host->pick("Windows/One");
        EXPECT_TRUE(host->editors().isEmpty());
        EXPECT_TRUE(script.takeCalls("connect").isEmpty());
    }
}

TEST_F(OtherModel, IsToldTheWindowTags)
{
    makeModel = [] { return new ListeningModel; };
    start({{.path = "&Windows[/]Plain"}, {.path = "&Windows[/]Tagged", .windowTag = "EIGHTCHR"}},
          {{.windowTag = "NOITEM"}});
    // An entry holds the tag, the add-on and the view's index. The plain view has no tag and is
    // left out, so EIGHTCHR comes with 2. NOITEM is reported although its view has no menu path.
    EXPECT_EQ(static_cast<ListeningModel *>(host->api())->windowTags,
              ListeningModel::Tags({{"EIGHTCHR", kFirstId, 2}, {"NOITEM", kSecondId, 1}}));
}

TEST_F(OtherModel, MayKeepTheHostsStreamToItself)
{
    makeModel = [] { return new ListeningModel; };
    start();
    EXPECT_EQ(host->saveSession(), "own");
    EXPECT_EQ(host->loadSession("own"), E_ABORT);
}

TEST_F(OtherModel, HasItsSessionFramedInTheSerialisationOfQt3)
{
    makeModel = [] { return new FramedModel; };
    start();
    // The first word, 8, equals the number of bytes after it, and the last word is the 7 that
    // FramedModel writes.
    const QByteArray session = QByteArray::fromHex("00000008 00000011 00000007");
    EXPECT_EQ(host->saveSession(), session);
    EXPECT_EQ(host->loadSession(session), S_OK);
    EXPECT_EQ(static_cast<FramedModel *>(host->api())->loaded, QVariant(7U));
}

} // namespace

// C linkage keeps the name unmangled, so it can be looked up by that name. Every call makes a new
// model through the current test's factory.
extern "C" Q_DECL_EXPORT IUnknown *MemAPI_Factory()
{
    return makeModel();
}
