/*
 * Loads a small server library to see that its pictures can be found only while it is loaded, and
 * that its class can be created once the registry names its path. The program and the server both
 * have a shared.png, told apart by their widths of 10 and 20.
 */
#include "platform/Registry.h"
#include "tests/utilities/Support.h"
#include "utilities/BasicHelpers.h"
#include "utilities/ImageHelpers.h"

#include <QLibrary>

namespace {

using NS_Utilities::loadPixmap;

constexpr char kServerPath[] = CORVEX2_TEST_DIR "/utilities_test_server.so";

// First, because creating an object leaves the server loaded.
TEST(Server, LendsItsPicturesWhileItIsLoaded)
{
    EXPECT_TRUE(loadPixmap("server.png").isNull());
    // A folder named after a server that is not loaded falls back on the program's own picture.
    EXPECT_EQ(loadPixmap("utilities_test_server/shared.png").width(), 10);

    QLibrary server(kServerPath);
    ASSERT_TRUE(server.load());
    const QPixmap picture = loadPixmap("server.png");
    EXPECT_EQ(picture.width(), 30);
    // Equal cache keys mean the same picture is handed out again, with or without the server's
    // name before it.
    EXPECT_EQ(loadPixmap("server.png").cacheKey(), picture.cacheKey());
    EXPECT_EQ(loadPixmap("utilities_test_server/server.png").cacheKey(), picture.cacheKey());
    EXPECT_EQ(loadPixmap("utilities_test_server/shared.png").width(), 20);
    // The server's name has to match as a whole. Its beginning does not select the server.
    EXPECT_EQ(loadPixmap("utilities_test/shared.png").width(), 10);

    ASSERT_TRUE(server.unload());
    // The picture is still held above, but it must no longer be found once its server is gone.
    EXPECT_TRUE(loadPixmap("server.png").isNull());
    EXPECT_TRUE(loadPixmap("utilities_test_server/server.png").isNull());
    EXPECT_EQ(loadPixmap("shared.png").width(), 10);
}

TEST(Server, MakesObjectsOnceItIsRegistered)
{
    constexpr CLSID classId{"{01234567-89AB-CDEF-0123-456789ABCDEF}"};
    EXPECT_EQ(CreateIUnknown(IID_IStream, classId), nullptr);

    ASSERT_TRUE(Registry::setValue(Registry::Root::ClassesRoot,
                                   "CLSID\\" + classId.toString() + "\\InprocServer32", {},
                                   kServerPath));
    // The class is found now, but it does not offer this interface.
    EXPECT_EQ(CreateIUnknown(classId, classId), nullptr);
    IUnknown *stream = CreateIUnknown(IID_IStream, classId);
    ASSERT_NE(stream, nullptr);
    // A count of zero shows that the caller held the one reference.
    EXPECT_EQ(stream->Release(), 0U);
}

} // namespace
